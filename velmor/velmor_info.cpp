/*
 * Builds Velmor's dice information window and its rules window, each with a fixed title and outer
 * size given in units.
 */
#include "velmor_info.h"

#include <QPlainTextEdit>

#include "canvas.h"
#include "units.h"
#include "velmor_seitenfenster.h"

VelmorBrk::VelmorBrk(QWidget* owner) : Form(owner) {
    setObjectName("frm_brk");
    setWindowTitle("Die Brenk'schen Würfel");
    setBackground(rgb(128, 255, 255));
    addCommand(nullptr, "mnu_Deutsch", "&Deutsch", [] {});
    addCommand(nullptr, "mnu_English", "&English", [] {});
    setOuterSize(6810, 5460);
}

VelmorRegelfenster::VelmorRegelfenster(QWidget* owner) : Form(owner) {
    setObjectName("frm_Regeln");
    setWindowTitle("Regeln");
    setOuterSize(6960, 6255);
    // Being a child of client(), the text box is deleted by Qt along with it.
    text_ = new QPlainTextEdit(client());
    text_->setObjectName("txt_Regeln");
    text_->setReadOnly(true);
    text_->setGeometry(unitRect(120, 120, 6735, 6015));
}

void VelmorRegelfenster::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Filled on each show event, so the box stays empty until the window is first shown.
    text_->setPlainText(velmor_regeltext());
}
