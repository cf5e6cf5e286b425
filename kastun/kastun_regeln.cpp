#include "kastun_regeln.h"

#include <cmath>

#include "kastun_beschreibung.h"
#include "text.h"
#include "zufall.h"

namespace kastun {

using namespace kit;

namespace {

// Every run of n fields that fits on the board, direction by direction: along the
// rows, along the columns, down to the right, up to the right.
template <int n>
constexpr auto laeufe_anlegen() {
    constexpr int frei = Brettgroesse - n + 1;  // starting places along one direction
    std::array<Lauf, 2 * Brettgroesse * frei + 2 * frei * frei> laeufe{};
    int i = 0;
    for (int z = 1; z <= Brettgroesse; ++z)
        for (int s = 1; s <= frei; ++s) laeufe[i++] = {{z, s}, 0, 1, n};
    for (int z = 1; z <= frei; ++z)
        for (int s = 1; s <= Brettgroesse; ++s) laeufe[i++] = {{z, s}, 1, 0, n};
    for (int z = 1; z <= frei; ++z)
        for (int s = 1; s <= frei; ++s) laeufe[i++] = {{z, s}, 1, 1, n};
    for (int z = n; z <= Brettgroesse; ++z)
        for (int s = 1; s <= frei; ++s) laeufe[i++] = {{z, s}, -1, 1, n};
    return laeufe;
}

constexpr auto rote_laeufe = laeufe_anlegen<Rote_Linie>();
constexpr auto blaue_laeufe = laeufe_anlegen<Blaue_Linie>();
static_assert(rote_laeufe.size() == 140);
static_assert(blaue_laeufe.size() == 180);

constexpr std::array<const char*, 8> Texte{
    "",
    QT_TRANSLATE_NOOP("brenk", "Würfeln Sie endlich"),
    QT_TRANSLATE_NOOP("brenk", "Sie müssen ziehen"),
    QT_TRANSLATE_NOOP("brenk", "Erster Zug"),
    QT_TRANSLATE_NOOP("brenk", "Zweiter Zug"),
    QT_TRANSLATE_NOOP("brenk", "Sie haben gewonnen"),
    QT_TRANSLATE_NOOP("brenk", "Sie haben verloren!"),
    QT_TRANSLATE_NOOP("brenk", "unendschieden!"),
};

bool auf_dem_brett(int zeile, int spalte) {
    return zeile >= 1 && zeile <= Brettgroesse && spalte >= 1 && spalte <= Brettgroesse;
}

}  // namespace

Feld Feld_bei(double x, double y) {
    // floor, not truncation: a point just left of or above the board is off it.
    return {static_cast<int>(std::floor(y / 500)) + 1, static_cast<int>(std::floor(x / 500)) + 1};
}

std::span<const Lauf> alle_laeufe(int n) {
    if (n == Rote_Linie) return rote_laeufe;
    if (n == Blaue_Linie) return blaue_laeufe;
    return {};
}

bool lauf_voll(const Brett& steine, const Lauf& lauf) {
    for (int i = 0; i < lauf.laenge; ++i) {
        const Feld f = lauf.feld(i);
        if (steine[f.zeile][f.spalte] == 0) return false;
    }
    return true;
}

std::string_view kastun_text(Anzeigetext text) {
    return Texte[static_cast<std::size_t>(text)];
}

KastunRegeln::KastunRegeln(RandomSource& zufall, Spielstand& stand, KastunAnzeige& anzeige)
    : geld(stand), zufall_(zufall), stand_(stand), anzeige_(anzeige) {}

void KastunRegeln::neues_spiel() {
    rote_steine = {};
    blaue_steine = {};
    Spieler = false;
    zweiter_stein = false;
    geld.einsatz_aenderbar = true;
    anzeige_.neues_spiel_zeigen();
    anzeige_.geldmenue_freigeben(true);
}

void KastunRegeln::wurf_ausfuehren() {
    anzeige_.geldmenue_freigeben(false);
    if (!kit::Wurf_bezahlt(geld, anzeige_)) return;
    if (Spieler) return;

    // From the game's first throw on the stake is fixed, whether or not the money window
    // is still open beside the game.
    geld.einsatz_aenderbar = false;
    aktueller_wurf = Wurf_gemischt(zufall_);
    anzeige_.wurf_zeigen(aktueller_wurf);

    bool vier_blaue = false;
    for (int k = 1; k <= 3; ++k) {
        blauer_stein_fallen_lassen(aktueller_wurf.Zahl(k));
        vier_blaue = linien_durchstreichen(blaue_steine, Blaue_Linie);
    }
    Spieler = true;

    if (vier_blaue) {
        spiel_beenden(Partieausgang::verloren, true);
    } else if (blau_auf_oberster_linie()) {
        spiel_beenden(Partieausgang::remis, true);
    } else {
        zweiter_stein = false;
        // Only once the dice have not ended the game: a screen reader, told of a changed label
        // but not its text, would read the game's end twice.
        anzeige_.meldung_zeigen(text(Anzeigetext::sie_muessen_ziehen));
        anzeige_.zug_zeigen(text(Anzeigetext::erster_zug));
    }
}

void KastunRegeln::stein_setzen(int zeile, int spalte) {
    if (!stein_erlaubt(zeile, spalte)) return;

    rote_steine[zeile][spalte] = 1;
    anzeige_.stein_zeichnen({zeile, spalte}, Steinfarbe::rot);

    const bool erster = !zweiter_stein;
    if (erster) {
        erster_stein_zeile = zeile;
        erster_stein_spalte = spalte;
        anzeige_.zug_zeigen(text(Anzeigetext::zweiter_zug));
    }

    if (linien_durchstreichen(rote_steine, Rote_Linie)) {
        spiel_beenden(Partieausgang::gewonnen, false);
        return;
    }

    if (erster) {
        zweiter_stein = true;
    } else {
        Spieler = false;
        zweiter_stein = false;
        anzeige_.meldung_zeigen(text(Anzeigetext::wuerfeln_sie_endlich));
        anzeige_.zug_zeigen(text(Anzeigetext::leer));
    }

    if (zeile == 1) spiel_beenden(Partieausgang::remis, false);
}

bool KastunRegeln::stein_erlaubt(int zeile, int spalte) const {
    // The window only sends fields under the pointer, but nothing here may index
    // outside the board.
    if (!auf_dem_brett(zeile, spalte)) return false;
    if (!Spieler) return false;
    if (besetzt(zeile, spalte)) return false;
    if (zweiter_stein) {
        const int dz = zeile - erster_stein_zeile;
        const int ds = spalte - erster_stein_spalte;
        const bool nachbar =
            (ds == 0 && (dz == 1 || dz == -1)) || (dz == 0 && (ds == 1 || ds == -1));
        if (nachbar) return false;
    }
    return zeile == Brettgroesse || besetzt(zeile + 1, spalte);
}

std::string_view KastunRegeln::meldung_aus_zustand() const {
    return text(Spieler ? Anzeigetext::sie_muessen_ziehen : Anzeigetext::wuerfeln_sie_endlich);
}

std::string_view KastunRegeln::zug_aus_zustand() const {
    if (!Spieler) return text(Anzeigetext::leer);
    return text(zweiter_stein ? Anzeigetext::zweiter_zug : Anzeigetext::erster_zug);
}

bool KastunRegeln::besetzt(int zeile, int spalte) const {
    return rote_steine[zeile][spalte] != 0 || blaue_steine[zeile][spalte] != 0;
}

// The stone lands on the lowest free field of the column; a full column takes none.
void KastunRegeln::blauer_stein_fallen_lassen(int spalte) {
    for (int zeile = Brettgroesse; zeile >= 1; --zeile) {
        if (besetzt(zeile, spalte)) continue;
        blaue_steine[zeile][spalte] = 1;
        anzeige_.stein_zeichnen({zeile, spalte}, Steinfarbe::blau);
        return;
    }
}

// Every full run is struck through on its own, so six in a row shows two strokes.
bool KastunRegeln::linien_durchstreichen(const Brett& steine, int n) {
    bool gefunden = false;
    for (const Lauf& lauf : alle_laeufe(n)) {
        if (!lauf_voll(steine, lauf)) continue;
        anzeige_.linie_durchstreichen(lauf);
        gefunden = true;
    }
    return gefunden;
}

bool KastunRegeln::blau_auf_oberster_linie() const {
    for (int spalte = 1; spalte <= Brettgroesse; ++spalte)
        if (blaue_steine[1][spalte] != 0) return true;
    return false;
}

// A loss, and a draw caused by a blue stone, let the pending window events run once before
// the message; the money window waits after a loss and opens beside after a win.
void KastunRegeln::spiel_beenden(Partieausgang ausgang, bool ereignisse) {
    Spieler = false;
    zweiter_stein = false;
    const Anzeigetext meldung = ausgang == Partieausgang::gewonnen   ? Anzeigetext::gewonnen
                                : ausgang == Partieausgang::verloren ? Anzeigetext::verloren
                                                                     : Anzeigetext::remis;
    const kit::Partieende ende{kastun::statistik, ausgang == Partieausgang::verloren
                                                      ? kit::Fensterart::modal
                                                      : kit::Fensterart::daneben};
    kit::Partie_beenden(stand_, anzeige_, ausgang, ende, [&] {
        if (ereignisse) anzeige_.ereignisse_verarbeiten();
        anzeige_.meldung_zeigen(text(meldung));
        anzeige_.zug_zeigen(text(Anzeigetext::leer));
    });
    neues_spiel();
}

}  // namespace kastun
