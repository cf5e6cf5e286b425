#include "murrin_regeln.h"

#include <cassert>
#include <limits>
#include <utility>

#include "murrin_beschreibung.h"

namespace murrin {

using namespace kit;

namespace {

constexpr const char* leer = "";

// The message line and the turn line in each state of a turn.
struct Zugzustand {
    bool Spieler;
    bool zweiter_stein;
    const char* meldung;
    const char* zug;
};

constexpr std::array<Zugzustand, 3> Zugzustaende{{
    {false, false, QT_TRANSLATE_NOOP("brenk", "Würfeln Sie endlich"), leer},
    {true, false, QT_TRANSLATE_NOOP("brenk", "Sie müssen ziehen"),
     QT_TRANSLATE_NOOP("brenk", "Erster Zug")},
    {true, true, QT_TRANSLATE_NOOP("brenk", "Sie müssen ziehen"),
     QT_TRANSLATE_NOOP("brenk", "Zweiter Zug")},
}};

// What a finished game says.
struct Endmeldung {
    Partieausgang ausgang;
    const char* meldung;
};

constexpr std::array<Endmeldung, 3> Endmeldungen{{
    {Partieausgang::gewonnen, QT_TRANSLATE_NOOP("brenk", "Sie haben gewonnen")},
    {Partieausgang::verloren, QT_TRANSLATE_NOOP("brenk", "Sie haben verloren!")},
    {Partieausgang::remis, QT_TRANSLATE_NOOP("brenk", "unendschieden!")},
}};

// The four neighbours along a row or a column, as (row, column) steps.
constexpr std::array<std::pair<int, int>, 4> Nachbarn{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

constexpr bool auf_dem_brett(int zeile, int spalte) {
    return zeile >= 1 && zeile <= MurrinRegeln::Groesse && spalte >= 1 &&
           spalte <= MurrinRegeln::Groesse;
}

// The groups of numbers that two dice share: {1, 5, 9}, {2, 6, 7}, {3, 4, 8}.
constexpr std::array<int, 10> Gruppe{0, 1, 2, 3, 3, 1, 2, 2, 3, 1};

}  // namespace

MurrinRegeln::Feldart MurrinRegeln::feldart(int zeile, int spalte) {
    assert(auf_dem_brett(zeile, spalte));
    if (zeile == spalte) return Feldart::diagonal;
    if (Gruppe[zeile] == Gruppe[spalte]) return Feldart::gruppe;
    return Feldart::andere;
}

MurrinRegeln::MurrinRegeln(RandomSource& zufall, Spielstand& stand, MurrinAnzeige& anzeige)
    : geld(stand), zufall_(zufall), stand_(stand), anzeige_(anzeige) {}

void MurrinRegeln::neues_spiel() {
    neues_spiel_beginnen();
}

void MurrinRegeln::neues_spiel_beginnen() {
    rote_steine = {};
    blaue_steine = {};
    gefangene = 0;
    rot_gesamt = 0;
    blau_gesamt = 0;
    freier_erster_stein = true;
    geld.einsatz_aenderbar = true;
    Spieler = false;
    zweiter_stein = false;
    spielende = false;
    ausgang.reset();
    anzeige_.neues_spiel_zeigen();
    labels_setzen();
    anzeige_.geldmenue_freigeben(true);
}

void MurrinRegeln::wurf_ausfuehren() {
    // The stake is chosen between games.
    anzeige_.geldmenue_freigeben(false);
    if (!Wurf_bezahlt(geld, anzeige_)) return;
    // The player has stones left to set.
    if (Spieler) return;
    // From the game's first throw on the stake is fixed, even in a money window still open
    // beside the game.
    geld.einsatz_aenderbar = false;
    wurf = Wurf_geordnet(zufall_);
    anzeige_.wurf_zeigen(wurf);
    // Each pair is (column, row); a taken field sets nothing.
    const int A = wurf.Zahl(1);
    const int B = wurf.Zahl(2);
    const int C = wurf.Zahl(3);
    const std::array<std::pair<int, int>, 6> paare{
        {{A, B}, {A, C}, {B, A}, {B, C}, {C, A}, {C, B}}};
    for (const auto& [spalte, zeile] : paare) {
        if (!frei(zeile, spalte)) continue;
        blaue_steine[zeile][spalte] = 1;
        anzeige_.stein_zeichnen(zeile, spalte, Steinfarbe::blau);
    }
    zaehlen();
    // The first throw of a game cannot end it.
    if (rot_gesamt > 0) {
        fangen();
        zaehlen_und_pruefen();
        if (spielende) {
            spiel_beenden();
            neues_spiel_beginnen();
            return;
        }
    }
    Spieler = true;
    labels_setzen();
}

void MurrinRegeln::stein_setzen(int zeile, int spalte) {
    // A click on the picture's far edge may name row or column 10, the empty ring.
    if (!auf_dem_brett(zeile, spalte)) return;

    if (!Spieler) return;
    if (!frei(zeile, spalte)) return;
    // Only the very first stone of a game may stand alone.
    const bool erster_des_zuges = !zweiter_stein;
    if (erster_des_zuges && freier_erster_stein) {
        freier_erster_stein = false;
    } else if (!rot_daneben(zeile, spalte)) {
        return;
    }
    rote_steine[zeile][spalte] = 1;
    anzeige_.stein_zeichnen(zeile, spalte, Steinfarbe::rot);
    fangen();
    zaehlen_und_pruefen();
    if (spielende) {
        spiel_beenden();
        neues_spiel_beginnen();
        return;
    }
    if (erster_des_zuges) {
        zweiter_stein = true;
    } else {
        Spieler = false;
        zweiter_stein = false;
    }
    labels_setzen();
}

void MurrinRegeln::labels_setzen() {
    for (const auto& z : Zugzustaende) {
        if (z.Spieler != Spieler || z.zweiter_stein != zweiter_stein) continue;
        anzeige_.meldung_zeigen(z.meldung);
        anzeige_.zug_zeigen(z.zug);
        return;
    }
}

bool MurrinRegeln::frei(int zeile, int spalte) const {
    return rote_steine[zeile][spalte] == 0 && blaue_steine[zeile][spalte] == 0;
}

bool MurrinRegeln::rot_daneben(int zeile, int spalte) const {
    for (const auto& [dz, ds] : Nachbarn)
        if (rote_steine[zeile + dz][spalte + ds] != 0) return true;
    return false;
}

bool MurrinRegeln::gefangen(int zeile, int spalte) const {
    if (blaue_steine[zeile][spalte] == 0) return false;
    for (const auto& [dz, ds] : Nachbarn) {
        const int z = zeile + dz;
        const int s = spalte + ds;
        if (auf_dem_brett(z, s) && rote_steine[z][s] == 0) return false;
    }
    return true;
}

void MurrinRegeln::fangen() {
    auto pruefen = [this](int zeile, int spalte) {
        if (!gefangen(zeile, spalte)) return;
        blaue_steine[zeile][spalte] = 0;
        rote_steine[zeile][spalte] = 0;
        ++gefangene;
        anzeige_.gefangen_zeigen(zeile, spalte);
    };
    // The corners first, then column by column and row by row; a capture never sets red,
    // so one pass finds them all.
    pruefen(1, 1);
    pruefen(Groesse, 1);
    pruefen(1, Groesse);
    pruefen(Groesse, Groesse);
    for (int spalte = 1; spalte <= Groesse; ++spalte)
        for (int zeile = 1; zeile <= Groesse; ++zeile) pruefen(zeile, spalte);
}

void MurrinRegeln::zaehlen() {
    int rot = 0;
    int blau = 0;
    for (int zeile = 1; zeile <= Groesse; ++zeile) {
        for (int spalte = 1; spalte <= Groesse; ++spalte) {
            rot += rote_steine[zeile][spalte] != 0;
            blau += blaue_steine[zeile][spalte] != 0;
        }
    }
    rot_gesamt = rot + gefangene;
    blau_gesamt = blau;
    stand_.Punkte = rot_gesamt - blau_gesamt;
    anzeige_.zaehlung_zeigen(rot_gesamt, blau_gesamt, stand_.Punkte);
}

void MurrinRegeln::zaehlen_und_pruefen() {
    zaehlen();
    spielende = true;
    for (int zeile = 1; zeile <= Groesse && spielende; ++zeile) {
        for (int spalte = 1; spalte <= Groesse && spielende; ++spalte) {
            if (rote_steine[zeile][spalte] == 0) continue;
            for (const auto& [dz, ds] : Nachbarn) {
                const int z = zeile + dz;
                const int s = spalte + ds;
                if (auf_dem_brett(z, s) && frei(z, s)) spielende = false;
            }
        }
    }
    if (!spielende) return;
    if (blau_gesamt < rot_gesamt)
        ausgang = Partieausgang::gewonnen;
    else if (rot_gesamt < blau_gesamt)
        ausgang = Partieausgang::verloren;
    else
        ausgang = Partieausgang::remis;
}

// The money window waits after every outcome, a draw's too, with the credit unchanged.
void MurrinRegeln::spiel_beenden() {
    Partie_beenden(stand_, anzeige_, *ausgang, murrin::partieende, [&] {
        for (const auto& e : Endmeldungen)
            if (e.ausgang == *ausgang) anzeige_.meldung_zeigen(e.meldung);
        anzeige_.zug_zeigen("");
    });
}

}  // namespace murrin
