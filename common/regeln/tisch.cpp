/*
 * Runs a betting table: stakes are set per field, and a throw is judged by the plugged-in rules
 * and settled against the credit. Einsatz mirrors the sum of all field stakes, so setzen,
 * reduzieren and Einsaetze_loeschen change both together.
 */
#include "tisch.h"

#include <cassert>

namespace kit {

Tisch::Tisch(const Tischregeln& regeln, RandomSource& zufall)
    : regeln_(regeln), zufall_(zufall), einsaetze_(static_cast<size_t>(regeln.feldanzahl()), 0) {
    // Each field wins at most once, so this capacity is enough for every throw.
    auswertung_.gewinner.reserve(einsaetze_.size());
    neues_Spiel();
}

void Tisch::neues_Spiel() {
    Kredit = Startkredit;
    Schritt = 10;
    Spiel_Nr = 0;
    Einsaetze_loeschen();
}

void Tisch::Einsaetze_loeschen() {
    for (auto& e : einsaetze_) e = 0;
    Einsatz = 0;
    Gewinn = 0;
}

std::int16_t Tisch::Feldeinsatz(int feld) const {
    assert(feld >= 0 && feld < feldanzahl());
    return einsaetze_[static_cast<size_t>(feld)];
}

std::int16_t Tisch::setzen(int feld) {
    assert(feld >= 0 && feld < feldanzahl());
    auto& e = einsaetze_[static_cast<size_t>(feld)];
    // With Schritt 10, a stake of 80 still rises to 90, and 90 stays.
    if (e > Hoechsteinsatz - Schritt) return e;
    e = static_cast<std::int16_t>(e + Schritt);
    Einsatz += Schritt;
    return e;
}

std::int16_t Tisch::reduzieren(int feld) {
    assert(feld >= 0 && feld < feldanzahl());
    auto& e = einsaetze_[static_cast<size_t>(feld)];
    if (e >= Schritt) {
        e = static_cast<std::int16_t>(e - Schritt);
        Einsatz -= Schritt;
    }
    return e;
}

const Auswertung& Tisch::wuerfeln() {
    Auswertung& a = auswertung_;
    a.gewinner.clear();
    // A refusal comes before the dice are thrown, so credit and throws stay unchanged.
    if (Kredit < Einsatz) {
        a.ergebnis = Ergebnis::zu_hoch;
        return a;
    }
    vorheriger_wurf = aktueller_wurf;
    aktueller_wurf = Wurf_geordnet(zufall_);
    regeln_.auswerten(aktueller_wurf, einsaetze_, a.gewinner);

    std::int32_t summe = 0;
    for (const auto& g : a.gewinner) summe += g.gewinn;
    Gewinn = summe;
    // Winnings include the stake: credit 100, stake 20 and Gewinn 40 give 120.
    Kredit = Kredit - Einsatz + Gewinn;

    a.wurf = aktueller_wurf;
    a.vorheriger_wurf = vorheriger_wurf;
    if (Kredit > Bankgrenze) {
        a.ergebnis = Ergebnis::gesprengt;
        // Copied before neues_Spiel resets the credit, so the record keeps the amount that broke
        // the bank.
        a.Gewinn = Gewinn;
        a.Kredit = Kredit;
        neues_Spiel();
        return a;
    }
    if (Kredit >= Schritt) {
        a.ergebnis = Ergebnis::weiter;
        ++Spiel_Nr;
    } else {
        a.ergebnis = Ergebnis::verspielt;
    }
    a.Gewinn = Gewinn;
    a.Kredit = Kredit;
    return a;
}

}  // namespace kit
