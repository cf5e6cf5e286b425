#include "frm_Varnelle.h"

#include "canvas.h"
#include "common/toolkit/qt_language.h"
#include "controls.h"
#include "frm_Erwart.h"
#include "frm_Werbung.h"
#include "units.h"
#include "varnelle_beschreibung.h"
#include "varnelle_farben.h"
#include "varnelle_regeltext.h"
#include "varnelle_tischbild.h"

namespace varnelle {

using namespace kit;

namespace {

constexpr const char* Skalatext = "  1 2 3 4 5 6 7 8 9";

constexpr MenuEntry Menue[] = {
    {"mnu_Spiel", QT_TRANSLATE_NOOP("brenk", "&Spiel"), nullptr, Command::submenu},
    standard(Command::newGame, "mnu_Spiel"),
    standard(Command::quit, "mnu_Spiel").named("mnu_beenden").startingAs("&beenden"),
    standard(Command::rules),
    standard(Command::dice),
    {"mnu_Erwartungswerte", QT_TRANSLATE_NOOP("brenk", "&Erwartungswerte")},
    {"mnu_Werbung", "&Varnelle"},
    standard(Command::language),
};

const Tischparameter Varnelle_Tisch{
    .name = "frm_Varnelle",
    .titel = "Varnelle",
    .breite = 9480,
    .hoehe = 7365,
    .hintergrund = Fensterfarbe,
    .info = info,
    .menue = Menue,
    .bild = Varnelle_Bild,
    .diagramm = Varnelle_Diagramm,
    .skalatext = Skalatext,
    .endfarbe = Feldfarbe,
    .erwartung = seitenfenster<frm_Erwart>,
    .werbung = seitenfenster<frm_Werbung>,
    .erwartung_befehl = "mnu_Erwartungswerte",
    .werbung_befehl = "mnu_Werbung",
    .regeln = Regeltext_deutsch,
    .regeltext = [](std::string_view text) { return varnelle_regeltext(text); },
    .fokus_zum_wurf = true,
};

const VarnelleRegeln Regeln;

// A label on the table: opaque, so that its repaints never reach the drawing layer below.
QLabel* tischlabel(QWidget* client, const QString& name, const QString& text, double left,
                   double top, double width, double height, Rgb schrift, double punkte, bool fett,
                   Qt::Alignment ausrichtung) {
    QLabel* l = makeTischlabel(client, name, text, left, top, width, height, Fensterfarbe, schrift);
    setFontSize(l, punkte, fett);
    l->setAlignment(ausrichtung);
    return l;
}

}  // namespace

frm_Varnelle::frm_Varnelle(RandomSource& zufall, Clock& uhr, QWidget* owner)
    : Tischfenster(Varnelle_Tisch, Regeln, zufall, uhr, owner) {
    geld_anlegen();
    liste_anlegen();

    Canvas& bild = canvas();
    bild.fillBox(2040, 360, 2040 + 5415 - unitsPerPixel, 360 + 5415 - unitsPerPixel, Schwarz);

    for (int i = 0; i < VarnelleRegeln::Feldanzahl; ++i) {
        const int c = VarnelleRegeln::spalte(i), r = VarnelleRegeln::reihe(i);
        FlatButton* b = feld_anlegen(i, QStringLiteral("cmd_Feld(%1)").arg(i), QString(),
                                     Feld_links(c), Feld_oben(r), Feldgroesse, Feldgroesse);
        const Rgb farbe = Feldfarbe(i);
        setButtonColour(b, farbe);
        // Captions stay readable on the dark fields.
        setColours(b, std::nullopt, farbe == Rot || farbe == Blau ? Weiss : Schwarz);
        setFontSize(b, 8.25, true);
        // The caption shows the stake; the name is the field's pair of numbers.
        b->setAccessibleName(QStringLiteral("%1-%2").arg(c).arg(r));
    }
    for (int k = 0; k < 9; ++k) {
        const QString zahl = QString::number(k + 1);
        tischlabel(client(), QStringLiteral("lbl_Reihe(%1)").arg(k), zahl, 1680, 5280 - 600 * k,
                   255, 375, Gruen, 13.5, true, Qt::AlignRight | Qt::AlignVCenter);
        tischlabel(client(), QStringLiteral("lbl_Spalte(%1)").arg(k), zahl, 2160 + 600 * k, 5760,
                   255, 375, Gruen, 13.5, true, Qt::AlignRight | Qt::AlignVCenter);
    }

    lbl_oben_ = tischlabel(client(), "lbl_oben", QString(), 7800, 360, 1335, 495, Rot, 7, true,
                           Qt::AlignCenter);
    lbl_oben_->setWordWrap(true);

    cmd_Wuerfeln_ = makeFlatButton(client(), "cmd_Wuerfeln", QString(), 7800, 5880, 1335, 615);
    QFont f = cmd_Wuerfeln_->font();
    f.setPointSizeF(12);
    f.setBold(true);
    f.setItalic(true);
    cmd_Wuerfeln_->setFont(f);

    cmd_Loesch_ = makeFlatButton(client(), "cmd_Loesch", QString(), 7800, 6720, 1335, 375);
    setButtonColour(cmd_Loesch_, Gruen);

    for (int k = 0; k < 3; ++k)
        lbl_w_[static_cast<size_t>(k)] =
            tischlabel(client(), QStringLiteral("lbl_w%1").arg(k + 1), QString(), 240 + 480 * k,
                       6120, 375, 375, Schwarz, 13.5, true, Qt::AlignCenter);

    lbl_scala_ = tischlabel(client(), "lbl_scala", Skalatext, 240, 5640, 1335, 255, Gelb, 8.25,
                            false, Qt::AlignLeft | Qt::AlignVCenter);
    skala_ausrichten(lbl_scala_, 240, diagramm_, 2, 2);
    lbl_scala_->clear();

    starten();
}

void frm_Varnelle::texte_setzen() {
    const QString wurf = translated(QT_TRANSLATE_NOOP("brenk", "Würfeln"));
    cmd_Wuerfeln_->setText(wurf);
    setAccessibleCaption(cmd_Wuerfeln_, wurf);
    const QString loesch = translated(QT_TRANSLATE_NOOP("brenk", "Löschen"));
    cmd_Loesch_->setText(loesch);
    setAccessibleCaption(cmd_Loesch_, loesch);
}

void frm_Varnelle::feld_zeigen(int nr) {
    const int einsatz = tisch().Feldeinsatz(nr);
    feld(nr)->setText(einsatz > 0 ? QString::number(einsatz) : QString());
    einsatz_beschreiben(feld(nr), einsatz);
}

void frm_Varnelle::nach_neuem_spiel() {
    diagramm_.zuruecksetzen(canvas());
    emblem_ausbessern();
}

void frm_Varnelle::nach_gezaehltem_wurf() {
    emblem_ausbessern();
}

void frm_Varnelle::emblem_ausbessern() {
    // The wipes of the chart's bars reach up into the emblem; it is drawn again over the gaps.
    const Emblemplatz& e = Varnelle_Bild.emblem;
    emblem_zeichnen(canvas(), e.variante, e.x, e.y, e.groesse, e.farbe);
}

}  // namespace varnelle
