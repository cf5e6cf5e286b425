#include <QAction>
#include <QCloseEvent>

#include "canvas.h"
#include "command_menu.h"
#include "common/toolkit/qtext.h"
#include "info_fenster.h"
#include "units.h"

namespace kit {

namespace {

constexpr Text BRK_Titel{"Brenk'sche Würfel", "Brenk'ian Dice"};

void drucken(Form& fenster, Wuerfeltext text) {
    Canvas& c = fenster.canvas();
    wuerfeltext_drucken(c, text, units(c.width()), units(c.height()), fenster.font().pointSizeF());
}

}  // namespace

frm_BRK::frm_BRK(const bool& Tysk, QWidget* owner) : Form(owner), Tysk_(Tysk) {
    setObjectName("frm_BRK");
    setOuterSize(6555, 5550);
    Canvas& c = canvas();
    c.setTextColour(fromQColor(palette().color(QPalette::WindowText)));
    connect(&c, &Canvas::paintRequested, this, &frm_BRK::malen);
    sprache_anwenden();
}

void frm_BRK::sprache_anwenden() {
    setWindowTitle(qtext(BRK_Titel, Tysk_));
}

void frm_BRK::malen() {
    drucken(*this, Tysk_ ? Wuerfeltext::Deutsch : Wuerfeltext::Englisch_BRK);
}

frm_brk::frm_brk(const Brkform& v, QWidget* owner) : Form(owner) {
    setObjectName("frm_brk");
    setWindowTitle(QString::fromUtf8(v.titel));
    // Its own two entries, made as every menu of the programs is.
    const MenuEntry sprachen[] = {{v.deutsch_name, {v.deutsch_text, {}}},
                                  {v.englisch_name, {v.englisch_text, {}}}};
    const auto befehle = buildMenu(*this, sprachen, [this, &v](const MenuEntry& e) {
        sprache_waehlen(e.name == v.deutsch_name ? Deutsch : Englisch);
    });
    deutsch_ = befehle.value(QString::fromUtf8(v.deutsch_name));
    englisch_ = befehle.value(QString::fromUtf8(v.englisch_name));
    // The menu bar is part of the designed outer size, so it must exist before the size is set.
    setOuterSize(v.breite, v.hoehe);
    setBackground(v.hintergrund);
    connect(&canvas(), &Canvas::paintRequested, this, &frm_brk::malen);
}

void frm_brk::sprache_waehlen(int sprache) {
    sprache_ = sprache;
    malen();
}

void frm_brk::malen() {
    drucken(*this, sprache_ == Englisch ? Wuerfeltext::Englisch_brk : Wuerfeltext::Deutsch);
}

void frm_brk::closeEvent(QCloseEvent* event) {
    // Closing unloads the window for the player: the next showing starts in German again.
    Form::closeEvent(event);
    sprache_ = Deutsch;
    malen();  // so the next showing does not flash the old language
}

}  // namespace kit
