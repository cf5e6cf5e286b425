#include "frm_Kastun.h"

#include "canvas.h"
#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"
#include "controls.h"
#include "flatbutton.h"
#include "kastun_beschreibung.h"
#include "kastun_regeltext.h"
#include "vorlesen.h"

namespace kastun {

using namespace kit;

namespace {

constexpr Dunkelfarben Dunkle_Labels[] = {
    {"lbl_Zug", Dunkel, classic::c3},
};

const Brettparameter Kastun_Fenster{
    .spiel = kastun::beschreibung,
    .titel = "Kastun",
    .skala_breite = 495,
    .skala_hoehe = 400,
    .aussen_breite = 7545,
    .aussen_hoehe = 6735,
    .wurfknopf = {120, 4440, 1935, 12, true},
    .dunkel_rand = 1,
    .dunkel_labels = Dunkle_Labels,
    .emblem_klein = {beschreibung.emblem, 450, 355, 7, Rot},
};

constexpr Brettbild Bildmass{};

}  // namespace

frm_Kastun::frm_Kastun(Brettumgebung umgebung) : Brettspiel(Kastun_Fenster, std::move(umgebung)) {
    lbl_Meldungen_ = meldungen_anlegen(360, 5280, 2175, 255);
    setColours(lbl_Meldungen_, Gruen, rgb(192, 64, 0));
    setFontSize(lbl_Meldungen_, 9.75);
    lbl_Zug_ = makeLabel(client(), "lbl_Zug", QString(), 360, 5640, 2175, 255);
    setColours(lbl_Zug_, Gruen, Schwarz);
    setFontSize(lbl_Zug_, 9.75);

    starten();
}

void frm_Kastun::neues_spiel_zeigen() {
    zeichnung_loeschen(false);
    lbl_Meldungen_->clear();
    lbl_Zug_->clear();
    // Before the first show the board's own paint follows at once; drawing it here as well
    // would only slow the start.
    if (Bild().isVisible())
        bild_malen();
    else
        meldungen_zeigen();
    // The number row and the emblem stand at once, not only after the next throw or when the
    // window is next uncovered: a composited desktop does not uncover it at all.
    fenster_malen();
}

void frm_Kastun::bild_malen() {
    Canvas& b = Bild();
    bild_platzieren();
    brett_zeichnen(b, Bildmass);
    for (int s = 1; s <= Brettgroesse; ++s) {
        for (int z = 1; z <= Brettgroesse; ++z) {
            if (regeln.rote_steine[z][s] != 0) kit::stein_zeichnen(b, Bildmass, {z, s}, Steinrot);
            if (regeln.blaue_steine[z][s] != 0) kit::stein_zeichnen(b, Bildmass, {z, s}, Steinblau);
        }
    }
    // The strokes follow from the board, so an uncovering keeps them.
    for (int n : {Rote_Linie, Blaue_Linie}) {
        const Brett& steine = n == Rote_Linie ? regeln.rote_steine : regeln.blaue_steine;
        for (const Lauf& lauf : alle_laeufe(n))
            if (lauf_voll(steine, lauf)) linie_durchstreichen(lauf);
    }
    // While a finished game is shown its message stands.
    if (!partieende_laeuft()) meldungen_zeigen();
}

void frm_Kastun::bild_gedrueckt(Qt::MouseButton, double x, double y) {
    const Feld f = Feld_bei(x, y);
    regeln.stein_setzen(f.zeile, f.spalte);
}

void frm_Kastun::meldungen_zeigen() {
    meldung_zeigen(regeln.meldung_aus_zustand());
    zug_zeigen(regeln.zug_aus_zustand());
}

Feldinhalt frm_Kastun::feldinhalt(Brettfeld feld) const {
    if (regeln.rote_steine[feld.zeile][feld.spalte] != 0) return Feldinhalt::rot;
    if (regeln.blaue_steine[feld.zeile][feld.spalte] != 0) return Feldinhalt::blau;
    return Feldinhalt::leer;
}

QString frm_Kastun::regeltext() const {
    return QString::fromStdString(kastun_regeltext(translated(Regeltext_deutsch).toStdString()));
}

void frm_Kastun::wurf_zeigen(const Wurf& wurf) {
    wurf_anzeigen(wurf);
}

void frm_Kastun::zug_zeigen(std::string_view text) {
    meldung_setzen(lbl_Zug_, translated(text));
}

void frm_Kastun::stein_zeichnen(Feld feld, Steinfarbe farbe) {
    kit::stein_zeichnen(Bild(), Bildmass, {feld.zeile, feld.spalte},
                        farbe == Steinfarbe::rot ? Steinrot : Steinblau);
}

void frm_Kastun::linie_durchstreichen(const Lauf& lauf) {
    const Feld a = lauf.anfang, e = lauf.ende();
    strich_zeichnen(Bild(), Bildmass, {a.zeile, a.spalte}, {e.zeile, e.spalte});
}

}  // namespace kastun
