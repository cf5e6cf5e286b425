/*
 * Keeps stake and credit consistent, working directly on a Spielstand held by reference. The
 * button methods change the stake, ok and vor_wurf test it through zu_hoch, and the free functions
 * settle it after a game.
 */
#include "geld_regeln.h"

#include <algorithm>
#include <limits>

namespace kit {

namespace {

// Values come from a file the player can edit, so sums are taken wide and clamped.
std::int32_t geklemmt(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void Geldregeln::erhoehen() {
    if (!einsatz_aenderbar) return;
    // With credit 50 and stake 50 the click passes and gives 60; the next one is refused.
    if (stand_.Kredit < stand_.Einsatz) {
        Meldg = Meldung_zu_hoch;
        return;
    }
    stand_.Einsatz = geklemmt(std::int64_t{stand_.Einsatz} + Schritt);
}

void Geldregeln::verringern() {
    if (!einsatz_aenderbar) return;
    // A stake below one Schritt stays as it is, so lowering never makes it negative.
    if (stand_.Einsatz < Schritt) return;
    stand_.Einsatz -= Schritt;
    // The message goes only once the credit covers the lowered stake.
    if (stand_.Kredit >= stand_.Einsatz) Meldg.clear();
}

void Geldregeln::loeschen() {
    if (!einsatz_aenderbar) return;
    stand_.Einsatz = 0;
    Meldg.clear();
}

// A stake of 0 is always accepted, even against a credit an edited file made negative.
bool Geldregeln::zu_hoch() const {
    return stand_.Einsatz > 0 && stand_.Kredit < stand_.Einsatz;
}

bool Geldregeln::ok() {
    if (zu_hoch()) {
        Meldg = Meldung_zu_hoch;
        return false;
    }
    return true;
}

bool Geldregeln::vor_wurf() {
    if (zu_hoch()) {
        Meldg = Meldung_zu_hoch;
        return false;
    }
    Meldg.clear();
    return true;
}

void Einsatz_verrechnen(Spielstand& stand, Partieausgang ausgang) {
    // A negative stake would otherwise turn a win into a deduction.
    if (stand.Einsatz <= 0) return;
    if (ausgang == Partieausgang::gewonnen)
        stand.Kredit = geklemmt(std::int64_t{stand.Kredit} + stand.Einsatz);
    if (ausgang == Partieausgang::verloren)
        stand.Kredit = geklemmt(std::int64_t{stand.Kredit} - stand.Einsatz);
}

bool Bank_gesprengt(Spielstand& stand, const Statistiklayout& layout) {
    // Exactly 5000000 does not break the bank; 5000001 does.
    if (stand.Kredit <= Geldregeln::Bankgrenze) return false;
    neue_werte_setzen(stand, layout);
    return true;
}

}  // namespace kit
