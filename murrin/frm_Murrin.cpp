/*
 * Shows a game of Murrin and passes the player's clicks to its rules. A press on the board becomes
 * a field for regeln.stein_setzen, and the rules answer through the display methods here, which
 * draw stones, flash captures and fill the labels. The stones are kept in regeln alone, so
 * bild_malen can rebuild the picture from them at any time. The display methods run in the middle
 * of a rules operation, which goes on only when they return.
 */
#include "frm_Murrin.h"

#include "canvas.h"
#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"
#include "controls.h"
#include "flatbutton.h"
#include "murrin_beschreibung.h"
#include "murrin_regeltext.h"
#include "steps.h"
#include "vorlesen.h"

namespace murrin {

using namespace kit;

namespace {

constexpr MenuEntry Abweichungen[] = {
    // The caption at start differs from the one a switch back to German sets.
    standard(Command::quit).startingAs("&beenden"),
};

// The counts are bare numbers; a screen reader says what each one counts.
constexpr Beschriftung Namen[] = {
    {"lbl_Murrin", QT_TRANSLATE_NOOP("brenk", "Rot gesamt")},
    {"lbl_Stein_Anz", QT_TRANSLATE_NOOP("brenk", "Blau gesamt")},
    {"lbl_Punkte", QT_TRANSLATE_NOOP("brenk", "Punkte")},
};

constexpr Dunkelfarben Dunkle_Labels[] = {
    {"lbl_Zug", Dunkel, classic::c3},
};

// Designated initialisers must stand in the order in which Brettparameter declares its members.
const Brettparameter Murrin_Fenster{
    .spiel = murrin::beschreibung,
    .titel = "Murrin",
    .skala_breite = 500,
    .skala_hoehe = 420,
    .aussen_breite = 7545,
    .aussen_hoehe = 7000,
    .abweichungen = Abweichungen,
    .wurfknopf = {240, 4320, 1815, 8.25, false},
    .namen = Namen,
    .bild_hintergrund = Brettgrau,
    .dunkel_rand = 1,
    .dunkel_labels = Dunkle_Labels,
    .emblem_klein = {beschreibung.emblem, 450, 370, 9, Rot},
};

// The text colour dunkel_ergaenzen sets before it prints the numbers again.
constexpr Rgb Zahlgrau = Silber;

// Starts without text, because the counts arrive later through zaehlung_zeigen; the height is the
// same 375 for each count label.
QLabel* zaehllabel(QWidget* parent, const char* name, double left, double top, double width,
                   Rgb hintergrund, Rgb schrift, bool bold, Qt::Alignment ausrichtung) {
    QLabel* l = makeLabel(parent, name, QString(), left, top, width, 375);
    setColours(l, hintergrund, schrift);
    setFontSize(l, 12, bold);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    l->setAlignment(ausrichtung | Qt::AlignVCenter);
    return l;
}

}  // namespace

frm_Murrin::frm_Murrin(Brettumgebung umgebung)
    : Brettspiel(Murrin_Fenster, std::move(umgebung)), brett_(Bild()), wurfanzeige_(flaeche()) {
    lbl_Meldungen_ = meldungen_anlegen(240, 5160, 1815, 255);
    setColours(lbl_Meldungen_, Gruen, Schwarz);
    setFontSize(lbl_Meldungen_, 8.25);
    lbl_Zug_ = makeLabel(client(), "lbl_Zug", QString(), 240, 5400, 1815, 255);
    setColours(lbl_Zug_, Gruen, Schwarz);
    setFontSize(lbl_Zug_, 8.25);

    lbl_Murrin_ = zaehllabel(client(), "lbl_Murrin", 2520, 5160, 375, Rot, rgb(0, 0, 192), false,
                             Qt::AlignHCenter);
    lbl_Stein_Anz_ = zaehllabel(client(), "lbl_Stein_Anz", 2520, 5640, 375, rgb(0, 0, 192), Rot,
                                false, Qt::AlignHCenter);
    lbl_Punkte_ =
        zaehllabel(client(), "lbl_Punkte", 240, 5640, 1815, Schwarz, Weiss, true, Qt::AlignRight);

    // Comes last, when all five labels exist: neues_spiel_zeigen uses each of their pointers
    // unchecked.
    starten();
}

// The rules empty their boards before this call, so bild_malen paints no stones. Right afterwards
// they set the two state labels again, while the three counts stay blank until the first throw is
// counted.
void frm_Murrin::neues_spiel_zeigen() {
    zeichnung_loeschen(false);
    wurfanzeige_.geloescht();
    wurfanzeige_.neues_spiel();
    bild_malen();
    for (QLabel* l : {lbl_Meldungen_, lbl_Zug_, lbl_Punkte_, lbl_Murrin_, lbl_Stein_Anz_})
        l->clear();
    // The numbers stand around the board at once, not only after the next throw.
    fenster_malen();
}

void frm_Murrin::fenster_malen() {
    Brettfenster::fenster_malen();
    wurfanzeige_.nummern_drucken();
}

void frm_Murrin::dunkel_ergaenzen() {
    flaeche().setTextColour(Zahlgrau);
    wurfanzeige_.geloescht();
    wurfanzeige_.nummern_drucken();
}

void frm_Murrin::bild_malen() {
    bild_platzieren();
    Bild().clear();
    brett_.malen(regeln.rote_steine, regeln.blaue_steine);
}

// The button is not looked at. A point outside the nine by nine fields yields no field and is
// dropped; clicks out of turn or on a taken field are refused by stein_setzen.
void frm_Murrin::bild_gedrueckt(Qt::MouseButton, double x, double y) {
    if (const auto feld = feld_bei(x, y)) regeln.stein_setzen(feld->zeile, feld->spalte);
}

// The rules derive both texts afresh from whose turn it is, so this can be repeated without
// changing the game.
void frm_Murrin::meldungen_zeigen() {
    regeln.labels_setzen();
}

// The field is not range-checked here, so row and column must be valid indices. The order of the
// two tests does not matter, since the rules set a stone only on a field free of both colours.
Feldinhalt frm_Murrin::feldinhalt(Brettfeld feld) const {
    if (regeln.rote_steine[feld.zeile][feld.spalte] != 0) return Feldinhalt::rot;
    if (regeln.blaue_steine[feld.zeile][feld.spalte] != 0) return Feldinhalt::blau;
    return Feldinhalt::leer;
}

QString frm_Murrin::regeltext() const {
    return QString::fromStdString(murrin_regeltext(translated(Regeltext_deutsch).toStdString()));
}

void frm_Murrin::wurf_zeigen(const Wurf& wurf) {
    wurfanzeige_.zeigen(wurf);
    wurf_ansagen(wurf);
}

void frm_Murrin::stein_zeichnen(int zeile, int spalte, Steinfarbe farbe) {
    brett_.stein_zeichnen(zeile, spalte, farbe);
}

// Holds up the rules until the flash is over: three rounds of 0.2 seconds, so two captures in one
// move take at least 1.2 seconds.
void frm_Murrin::gefangen_zeigen(int zeile, int spalte) {
    for (int runde = 0; runde < Blitzrunden; ++runde) {
        TimedSteps schritte(uhr());
        for (const Blitzschritt& schritt : Blitzrunde) {
            brett_.blitz_zeichnen(zeile, spalte, schritt.umriss);
            schritte.waitUntil(schritt.bis);
        }
    }
    // The rules have already removed the stone from their board, but the picture still holds its
    // circle.
    brett_.feld_leeren(zeile, spalte);
}

// Red includes the captured stones and the points are red minus blue: 4 red on the board, 2
// captured and 5 blue show 6, 5 and 1. The points can be negative.
void frm_Murrin::zaehlung_zeigen(int rot_gesamt, int blau_gesamt, std::int32_t Punkte) {
    lbl_Murrin_->setText(QString::number(rot_gesamt));
    lbl_Stein_Anz_->setText(QString::number(blau_gesamt));
    lbl_Punkte_->setText(QString::number(Punkte));
}

// The rules send the German source text, which is translated only here.
void frm_Murrin::zug_zeigen(std::string_view text) {
    meldung_setzen(lbl_Zug_, translated(text));
}

}  // namespace murrin
