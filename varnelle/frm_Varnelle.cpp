#include "frm_Varnelle.h"

#include "canvas.h"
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

constexpr MenuEntry Menue[] = {
    {"mnu_Spiel", QT_TRANSLATE_NOOP("brenk", "&Spiel"), nullptr, Command::submenu},
    standard(Command::newGame, "mnu_Spiel"),
    standard(Command::quit, "mnu_Spiel").named("mnu_beenden").startingAs("&beenden"),
    standard(Command::rules),
    standard(Command::dice),
    {"mnu_Erwartungswerte", QT_TRANSLATE_NOOP("brenk", "&Erwartungswerte")},
    {"mnu_Werbung", "&Varnelle"},
    Tischsprache,
};

const Tischsteuerung Steuerung{
    .wuerfeln = {"cmd_Wuerfeln", QT_TRANSLATE_NOOP("brenk", "Würfeln"), 7800, 5880, 1335, 615,
                 std::nullopt, 12, true, true},
    .loeschen = {"cmd_Loesch", QT_TRANSLATE_NOOP("brenk", "Löschen"), 7800, 6720, 1335, 375, Gruen},
    .oben = {7800, 360, 1335, 495, Fensterfarbe, Rot, 7, true},
    .werte = {240, 6120, 375, 375, Fensterfarbe, Schwarz, 13.5, true},
    .werte_abstand = 480,
    .skala = {240, 5640, 1335, 255, Fensterfarbe, Gelb, 8.25},
    .skalatext = "  1 2 3 4 5 6 7 8 9",
    .skala_erstes = 2,
    .skala_schritt = 2,
};

constexpr Seitenfenster Seitenfenster_[] = {
    {"mnu_Erwartungswerte", seitenfenster<frm_Erwart>},
    {"mnu_Werbung", seitenfenster<frm_Werbung>},
};

// The grid's neighbours: columns from the left, rows from the bottom as the screen shows them.
int nachbar(int feld, Richtung r) {
    int c = VarnelleRegeln::spalte(feld), z = VarnelleRegeln::reihe(feld);
    switch (r) {
        case Richtung::links:
            --c;
            break;
        case Richtung::rechts:
            ++c;
            break;
        case Richtung::hoch:
            ++z;
            break;
        case Richtung::runter:
            --z;
            break;
    }
    return c < 1 || c > 9 || z < 1 || z > 9 ? -1 : VarnelleRegeln::index(c, z);
}

const Tischparameter Varnelle_Tisch{
    .name = "frm_Varnelle",
    .titel = "Varnelle",
    .breite = 9480,
    .hoehe = 7365,
    .hintergrund = Fensterfarbe,
    .spiel = beschreibung,
    .menue = Menue,
    .bild = Varnelle_Bild,
    .diagramm = Varnelle_Diagramm,
    .steuerung = Steuerung,
    .endfarbe = Feldfarbe,
    .regeln = Regeltext_deutsch,
    .regeltext = [](std::string_view text) { return varnelle_regeltext(text); },
    .seitenfenster = Seitenfenster_,
    .fokus_zum_wurf = true,
    .nachbar = nachbar,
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

    starten();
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
