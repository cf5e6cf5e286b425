/*
 * Carries out the two steps the board games share: the check before a throw and the end of a game.
 * The money rules change the Spielstand first, then the display interface is told, so the window
 * shows values already settled.
 */
#include "brettanzeige.h"

#include <algorithm>
#include <limits>

namespace kit {

// The sum is taken in 64 bits, so 2147483647 plus 1 stays at 2147483647 instead of overflowing.
void zaehlen(std::int32_t& wert, int schritt) {
    const std::int64_t summe = std::int64_t{wert} + schritt;
    wert = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        summe, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

namespace {

// Returns the field itself, so Partie_beenden counts in place.
std::int32_t& zaehler(Spielstand& stand, Partieausgang ausgang) {
    switch (ausgang) {
        case Partieausgang::gewonnen:
            return stand.gewonnene_partien;
        case Partieausgang::verloren:
            return stand.verlorene_partien;
        case Partieausgang::remis:
            break;
    }
    return stand.remis_partien;
}

}  // namespace

bool Wurf_bezahlt(Geldregeln& geld, Brettanzeige& anzeige) {
    const bool bezahlt = geld.vor_wurf();
    // Runs on both paths, because vor_wurf has either set or emptied Meldg.
    anzeige.geldmeldung_zeigen(geld.Meldg);
    if (!bezahlt) anzeige.geldfenster_zeigen(Fensterart::daneben);
    return bezahlt;
}

void Partie_beenden(Spielstand& stand, Brettanzeige& anzeige, Partieausgang ausgang,
                    const Partieende& ende, const std::function<void()>& melden) {
    zaehlen(zaehler(stand, ausgang));
    anzeige.partieende_zeigen(true);
    if (melden) melden();
    anzeige.statistik_zeigen();
    const bool abrechnen = ausgang != Partieausgang::remis || ende.remis_abrechnen;
    if (abrechnen && stand.Einsatz > 0) {
        Einsatz_verrechnen(stand, ausgang);
        anzeige.kredit_zeigen(stand.Kredit);
        anzeige.geldfenster_zeigen(ende.geldfenster);
        // Bank_gesprengt overwrites the stand when it succeeds, so it runs last, after the settled
        // credit has been shown.
        const bool bank_moeglich = ausgang == Partieausgang::gewonnen || ende.remis_abrechnen;
        if (bank_moeglich && Bank_gesprengt(stand, ende.statistik)) anzeige.stand_zeigen();
    }
    // Saved after every game, so that a crash or a kill loses nothing won or lost.
    anzeige.statistik_speichern();
    anzeige.partieende_zeigen(false);
}

}  // namespace kit
