#include "tischknopf.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "controls.h"
#include "units.h"

void Tischknopf::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rechtsGedrueckt();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void Tischknopf::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

Tischknopf* makeTischknopf(QWidget* parent, const QString& name, const QString& caption,
                           double left, double top, double width, double height) {
    auto* b = new Tischknopf(caption, parent);
    b->setObjectName(name);
    b->setGeometry(unitRect(left, top, width, height));
    knopf_faerben(b, knopfflaeche());
    return b;
}

Rgb knopfflaeche() {
    return fromQColor(QApplication::palette("QPushButton").color(QPalette::Button));
}

void knopf_faerben(QPushButton* knopf, Rgb farbe) {
    setColours(knopf, farbe);
}

Rgb knopffarbe(const QPushButton* knopf) {
    return fromQColor(knopf->palette().color(QPalette::Button));
}
