/*
 * Lays out Velmor's table and supplies what sets it apart from the shared table window: areas,
 * fields, tooltips, colours and a gag button. The constant tables feed Velmor_Tisch, which the
 * constructor passes to Tischfenster before it builds the controls and calls starten. A flat field
 * number from 0 to 34 ties button, stake label and stake together; VelmorRegeln::feld turns it
 * into an area and an index from 1, from which place, name and texts follow. The overrides show
 * stakes, set texts and stop the gag's flash ahead of a throw.
 */
#include "frm_Velmor.h"

#include <algorithm>

#include "canvas.h"
#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"
#include "controls.h"
#include "units.h"
#include "velmor_beschreibung.h"
#include "velmor_regeltext.h"
#include "velmor_seitenfenster.h"

namespace velmor {

using namespace kit;

namespace {

constexpr Rgb Gesetzt = rgb(149, 0, 149);
constexpr Rgb Wurfknopf = rgb(128, 128, 255);
constexpr Rgb Loeschknopf = Rot;

struct Flaeche {
    double links, oben, breite, hoehe;
    Rgb farbe;
};

// The table and its seven areas, drawn under the buttons.
constexpr Flaeche Tischflaechen[] = {
    {120, 120, 8415, 6015, rgb(128, 255, 255)},  // table
    {360, 360, 3495, 735, rgb(255, 0, 255)},     // 2W_10
    {4800, 360, 3495, 735, rgb(255, 0, 255)},    // 2W_5
    {360, 1320, 2895, 2655, rgb(192, 0, 0)},     // MQ_1
    {3480, 1320, 1695, 2655, Schwarz},           // 3W
    {5400, 1320, 2895, 2655, rgb(128, 0, 0)},    // MQ_2
    {360, 4200, 7935, 735, Gelb},                // Seq
    {360, 5160, 7935, 735, rgb(64, 0, 64)},      // Tinn
};

// The label name is stored, not built from Velmorbereiche, whose "Seq" differs in case from
// "lbl_seq" here.
struct Bereichsaussehen {
    const char* label;  // name of the stake label array
    Rgb hintergrund, schrift;
};

// By Bereich: the stake labels carry their area's colour.
constexpr Bereichsaussehen Aussehen[] = {
    {"lbl_2W_10", rgb(255, 0, 255), Schwarz},
    {"lbl_2W_5", rgb(255, 0, 255), Schwarz},
    {"lbl_MQ_1", rgb(192, 0, 0), Schwarz},
    {"lbl_MQ_2", rgb(128, 0, 0), Schwarz},
    {"lbl_3W", Schwarz, Weiss},
    {"lbl_seq", Gelb, Schwarz},
    {"lbl_Tinn", rgb(64, 0, 64), Weiss},
};

struct Platz {
    double links, oben, breite, hoehe;
};

// Position 0 to 8 of n, row by row: 9 gives 5, the right end of the middle row. An n outside 1 to
// 9 gives 9, one past the square.
int stelle_im_quadrat(int n) {
    return static_cast<int>(std::find(Magisches_Quadrat.begin(), Magisches_Quadrat.end(), n) -
                            Magisches_Quadrat.begin());
}

// Place of a field's button, in units. The magic square areas go by the position of the number,
// not by the number: MQ_1 with index 9 has s = 5, so column 2 and row 1, which gives 720 + 840 * 2
// = 2400 across and 2400 down. The index must lie within its area, as it subscripts the local
// arrays.
Platz feldplatz(Velmorfeld f) {
    const int i = f.index - 1;
    constexpr double reihen[3] = {1560, 2400, 3240};
    switch (f.bereich) {
        case Bereich::zweiW_10:
            return {i == 0 ? 720.0 : 2280.0, 480, 1215, 495};
        case Bereich::zweiW_5:
            return {i == 0 ? 5160.0 : 6720.0, 480, 1215, 495};
        case Bereich::MQ_1:
        case Bereich::MQ_2: {
            const int s = stelle_im_quadrat(f.index);
            const double links0 = f.bereich == Bereich::MQ_1 ? 720 : 5760;
            return {links0 + 840 * (s % 3), reihen[s / 3], 495, 495};
        }
        case Bereich::dreiW:
            return {3840, reihen[i], 975, 495};
        case Bereich::Seq:
            return {720.0 + 1080 * i, 4320, 735, 495};
        case Bereich::Tinn: {
            constexpr double links[3] = {720, 3480, 6240};
            return {links[i], 5280, 1695, 495};
        }
    }
    return {};
}

QString tooltip(Velmorfeld f) {
    const QString b = qtext(VelmorRegeln::beschriftung(f));
    const QString gewinn = translated(QT_TRANSLATE_NOOP("brenk", ": Gewinn = %1 * Einsatz"))
                               .arg(VelmorRegeln::multiplikator(f));
    switch (f.bereich) {
        case Bereich::zweiW_10:
        case Bereich::zweiW_5:
            return translated(QT_TRANSLATE_NOOP("brenk", "Summe zweier Würfel %1")).arg(b) + gewinn;
        case Bereich::MQ_1:
            return translated(QT_TRANSLATE_NOOP("brenk", "Ein Würfel = %1")).arg(f.index) + gewinn;
        case Bereich::MQ_2:
            return translated(QT_TRANSLATE_NOOP("brenk", "%1er Pasch")).arg(f.index) + gewinn;
        case Bereich::dreiW:
            return translated(QT_TRANSLATE_NOOP("brenk", "Summe dreier Würfel %1")).arg(b) + gewinn;
        case Bereich::Seq:
            return translated(QT_TRANSLATE_NOOP("brenk", "Straße(%1)")).arg(b) + gewinn;
        case Bereich::Tinn:
            return translated(QT_TRANSLATE_NOOP("brenk", "%1er Tinn")).arg(b) + gewinn;
    }
    return {};
}

// Uses the index from 1 within the area, not the flat number: the third sequence button is
// cmd_Seq(3).
QString feldname(const char* prefix, Velmorfeld f) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(prefix)).arg(f.index);
}

constexpr MenuEntry Menue[] = {
    {"mnu_Datei", QT_TRANSLATE_NOOP("brenk", "&Datei"), nullptr, Command::submenu},
    standard(Command::newGame, "mnu_Datei"),
    standard(Command::quit, "mnu_Datei").named("mnu_Beenden"),
    standard(Command::rules),
    standard(Command::dice).named("mnu_brk"),
    {"mnu_Erwartungswerte", QT_TRANSLATE_NOOP("brenk", "&Erwartungswerte")},
    {"mnu_Velmor", "&Velmor"},
    Tischsprache,
};

const Tischsteuerung Steuerung{
    .wuerfeln = {"cmd_Wuerfeln", QT_TRANSLATE_NOOP("brenk", "Würfeln"), 8760, 5400, 2295, 735,
                 Wurfknopf, 13.5, true, true},
    .loeschen = {"cmd_loesch", QT_TRANSLATE_NOOP("brenk", "Einsätze löschen"), 8760, 6480, 1455,
                 495, Loeschknopf},
    .oben = {8760, 240, 2295, 975, Filz, Schwarz, 13.5},
    .werte = {8880, 4080, 375, 615, Filz, Schwarz, 24},
    .werte_abstand = 840,
    .skala = {8760, 3840, 855, 255, Filz, Schwarz, 7},
    .skalatext = "123456789",
};

// The position counts: erwart() takes entry 0 and werbung() entry 1. The names repeat those in
// Menue, so renaming a menu entry means renaming it here too.
constexpr Seitenfenster Seitenfenster_[] = {
    {"mnu_Erwartungswerte", seitenfenster<frm_Erwart>},
    {"mnu_Velmor", seitenfenster<frm_Werbung>},
};

const Tischparameter Velmor_Tisch{
    .name = "frm_Velmor",
    .titel = "Velmor",
    .breite = 11250,
    .hoehe = 7305,
    .hintergrund = Filz,
    .spiel = beschreibung,
    .menue = Menue,
    .bild = Velmor_Bild,
    .diagramm = Velmor_Diagramm,
    .steuerung = Steuerung,
    .endfarbe = [](int) { return Gesetzt; },
    .regeln = Regeltext_deutsch,
    .regeltext = [](std::string_view text) { return velmor_regeltext(text); },
    .seitenfenster = Seitenfenster_,
    .gewinn_null = true,
};

const VelmorRegeln Regeln;

}  // namespace

// starten has to follow the three building steps, because texte_setzen, feld_zeigen and
// vor_dem_wurf use labels and buttons that do not exist before them. Virtual calls made from this
// body reach the overrides of this class; calls from the base constructor would not.
frm_Velmor::frm_Velmor(RandomSource& zufall, Clock& uhr)
    : Tischfenster(Velmor_Tisch, Regeln, zufall, uhr) {
    tisch_aufbauen();
    felder_anlegen();
    uebrige_anlegen();
    starten();
}

// The table comes first in Tischflaechen because later boxes are painted over earlier ones.
void frm_Velmor::tisch_aufbauen() {
    Canvas& bild = canvas();
    bild.clear();
    // A filled box takes in its end pixel, so it ends one pixel before left + width.
    for (const Flaeche& f : Tischflaechen)
        bild.fillBox(f.links, f.oben, f.links + f.breite - unitsPerPixel,
                     f.oben + f.hoehe - unitsPerPixel, f.farbe);
}

void frm_Velmor::felder_anlegen() {
    for (int nr = 0; nr < VelmorRegeln::Feldanzahl; ++nr) {
        const Velmorfeld f = VelmorRegeln::feld(nr);
        const auto& daten = Velmorbereiche[static_cast<std::size_t>(f.bereich)];
        const std::string cmd = "cmd_" + std::string(daten.name);
        const Platz p = feldplatz(f);
        const std::string_view text = VelmorRegeln::beschriftung(f);
        FlatButton* k = feld_anlegen(nr, feldname(cmd.c_str(), f), qtext(text), p.links, p.oben,
                                     p.breite, p.hoehe);
        setFontSize(k, 12, true);
    }
    // The stake labels come after the buttons, so they lie above their edges.
    for (int nr = 0; nr < VelmorRegeln::Feldanzahl; ++nr) {
        const Velmorfeld f = VelmorRegeln::feld(nr);
        const Bereichsaussehen& a = Aussehen[static_cast<std::size_t>(f.bereich)];
        const Platz p = feldplatz(f);
        // The label overlaps the button's right edge by 15 units and ends level with its bottom,
        // since 240 + 255 is the 495 that feldplatz gives as height. For Seq 1 that is 720 + 735 -
        // 15 = 1440 across and 4320 + 240 = 4560 down.
        QLabel* l =
            makeTischlabel(client(), feldname(a.label, f), QString(), p.links + p.breite - 15,
                           p.oben + 240, 255, 255, a.hintergrund, a.schrift);
        l->setAlignment(Qt::AlignCenter);
        einsatzlabels_[static_cast<std::size_t>(nr)] = l;
    }
}

// The button stands in the gap between the two upper areas, from 360 + 3495 = 3855 to 4800. It has
// no field number, so its colour and texts are handled apart from the fields.
void frm_Velmor::uebrige_anlegen() {
    cmd_Gag_ = makeFlatButton(client(), "cmd_Gag", QString(), 3960, 360, 735, 735);
    setButtonColour(cmd_Gag_, Wurfknopf);
    connect(cmd_Gag_, &QPushButton::clicked, this, [this] { gag(); });
}

void frm_Velmor::texte_setzen() {
    for (int nr = 0; nr < VelmorRegeln::Feldanzahl; ++nr) {
        FlatButton* k = feld(nr);
        k->setToolTip(tooltip(VelmorRegeln::feld(nr)));
        // A field is named by what it pays, as its tooltip says: a bare "6" or "= 15" (twice)
        // tells a listener nothing.
        k->setAccessibleName(k->toolTip());
    }
    cmd_Gag_->setToolTip(translated(QT_TRANSLATE_NOOP("brenk", "haha")));
    cmd_Gag_->setAccessibleName(translated(QT_TRANSLATE_NOOP("brenk", "Gag")));
}

// Brings button and label in line with the stake held by tisch(). A stake of 0 shows as an empty
// label and gives the button its plain face back, so the call also serves after a stake is
// removed.
void frm_Velmor::feld_zeigen(int nr) {
    const std::int16_t e = tisch().Feldeinsatz(nr);
    QLabel* l = einsatzlabels_[static_cast<std::size_t>(nr)];
    if (e == 0) {
        l->clear();
        setButtonColour(feld(nr), buttonFace());
    } else {
        l->setNum(e);
        setButtonColour(feld(nr), Gesetzt);
    }
    einsatz_beschreiben(feld(nr), e);
}

void frm_Velmor::vor_dem_wurf() {
    // The gag has no other effect: a throw during its flash goes ahead and ends the flash.
    if (gag_blinkt_) {
        // Makes the condition handed to knopf_blinken false; the button gets its normal colour
        // here at once, before the throw begins.
        gag_blinkt_ = false;
        setButtonColour(cmd_Gag_, Wurfknopf);
    }
}

void frm_Velmor::gag() {
    // Not a busy operation: chips, clearing and a throw go on during the flash.
    if (busy_.active() || gag_blinkt_) return;
    // Set before the flash starts, as its condition reads the flag and a second click meanwhile
    // has to be turned away.
    gag_blinkt_ = true;
    animation().knopf_blinken(cmd_Gag_, Rot, Gelb, Wurfknopf, [this] { return gag_blinkt_; });
    // Needed when the flash runs out by itself: a flag left set would make the guard above refuse
    // later clicks.
    gag_blinkt_ = false;
}

}  // namespace velmor
