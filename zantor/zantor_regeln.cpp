/*
 * Plays Zantor without drawing anything itself: it keeps the disc numbers, the stones and the game
 * flags, and reports each change through ZantorAnzeige. neues_spiel sets up the board and lets
 * Black move; after that a press goes through Maustaste to Pirk_zieht, which answers a legal move
 * with Black's reply in the same call. Both endings are found in Schwarz_zieht: Black blocked is a
 * win, three black stones in a row or triangle a loss.
 */
#include "zantor_regeln.h"

#include "common/regeln/text.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <limits>

#include "zufall.h"

namespace zantor {

using namespace kit;

namespace {

// Text uses the value of a Meldung as index, so the order here must match the enum.
constexpr std::array<std::string_view, 8> Meldungstexte{
    "",
    QT_TRANSLATE_NOOP("brenk", "Zieh schon!"),
    QT_TRANSLATE_NOOP("brenk", "Du musst auf das Feld klicken, auf das du ziehen willst!"),
    QT_TRANSLATE_NOOP("brenk", "Drei nebeneinander! Du hast verloren! "),
    QT_TRANSLATE_NOOP("brenk", "Drei im Dreieck! Du hast verloren! "),
    QT_TRANSLATE_NOOP("brenk", "Gratulation zum Gewinn!"),
    QT_TRANSLATE_NOOP("brenk", "Gewonnen!"),
    QT_TRANSLATE_NOOP("brenk", "Verloren!"),
};

constexpr int Fangweite = 500;

// A counter read from an edited file may already stand at the top; never overflow it.
void zaehlen(std::int32_t& zaehler) {
    if (zaehler < std::numeric_limits<std::int32_t>::max()) ++zaehler;
}

}  // namespace

std::string_view Text(Meldung m) {
    return Meldungstexte[static_cast<std::size_t>(m)];
}

// Both distances must stay below Fangweite: 499 units off still hits, 500 misses. The first
// matching field wins, and -1 means none.
int Feld_bei(int x, int y) {
    for (int k = 0; k <= Ringfelder; ++k)
        if (std::abs(x - Feld_X[k]) < Fangweite && std::abs(y - Feld_Y[k]) < Fangweite) return k;
    return -1;
}

// The window passes itself in while it is still being built, so nothing here may call anzeige_.
// Numbers and stones are set all the same, which gives Pirk_Feld and Kandidaten a valid board
// before the first game.
ZantorRegeln::ZantorRegeln(RandomSource& zufall, Spielstand& stand, ZantorAnzeige& anzeige)
    : zufall_(zufall), stand_(stand), anzeige_(anzeige) {
    for (int k = 0; k <= Ringfelder; ++k) Nummer[k] = static_cast<std::uint8_t>(k);
    Stellung_setzen(Schwarz_am_Anfang, Zentrum);
}

void ZantorRegeln::neues_spiel() {
    // The start button is disabled while a game runs.
    if (Spiel_laeuft) return;
    anzeige_.text_zeigen(Text(Meldung::leer));
    anzeige_.ergebnis_zeigen(Text(Meldung::leer));
    anzeige_.feier_zeigen(false);
    Nummern_mischen();
    Steine_aufstellen();
    // Must precede Black's move: if that move ends the game, it enables Start again, and a later
    // call would lock it.
    anzeige_.start_freigeben(false);
    Schwarz_zieht();
}

void ZantorRegeln::Nummern_mischen() {
    int summe = 0;
    for (int k = 1; k <= 8; ++k) {
        int n = 0;
        do {
            // Draws again while the number is already on fields 1 to k - 1. Later fields still
            // hold the previous numbers and are left out of the search.
            n = uniformInt(zufall_, Ringfelder);
        } while (std::find(Nummer.begin() + 1, Nummer.begin() + k, n) != Nummer.begin() + k);
        Nummer[k] = static_cast<std::uint8_t>(n);
        summe += n;
    }
    // The ninth number is what the others leave of 1 + 2 + ... + 9 = 45: if they add up to 38, it
    // is 7.
    Nummer[9] = static_cast<std::uint8_t>(45 - summe);
    Nummer[Zentrum] = 0;
    anzeige_.nummern_zeichnen(Nummer);
}

void ZantorRegeln::Steine_aufstellen() {
    Stellung_setzen(Schwarz_am_Anfang, Zentrum);
    anzeige_.steine_zeichnen(Belegung);
}

void ZantorRegeln::Schwarz_zieht() {
    Spiel_laeuft = true;
    verloren = false;

    // Highest number first; the first stone whose target is empty moves.
    bool kann_ziehen = false;
    // verlassenes_Feld and Zielfeld change with every stone tried. After the break they describe
    // the move made, and Pirk_darf reads verlassenes_Feld on the next turn.
    for (const int feld : Kandidaten()) {
        verlassenes_Feld = feld;
        Zielfeld = zwei_weiter(feld);
        if (Belegung[Zielfeld] == Stein::leer) {
            kann_ziehen = true;
            break;
        }
    }

    // All three blocked, by black stones or by Pirk.
    if (!kann_ziehen) {
        gewonnen();
        return;
    }

    Belegung[verlassenes_Feld] = Stein::leer;
    Belegung[Zielfeld] = Stein::schwarz;
    anzeige_.schwarz_gezogen(verlassenes_Feld, Zielfeld);
    anzeige_.text_zeigen(Text(Meldung::Du_musst_klicken));

    // Judged by place only. A triangle matches from each of its three corners.
    for (int j = 1; j <= Ringfelder; ++j) {
        // j + 6 reaches 15 when j is 9, so schwarz has to carry such indices round the ring.
        if (schwarz(j) && schwarz(j + 1) && schwarz(j + 2)) verloren_melden(Meldung::nebeneinander);
        if (schwarz(j) && schwarz(j + 3) && schwarz(j + 6)) verloren_melden(Meldung::Dreieck);
    }

    // Counted once, however many tests matched.
    if (verloren) zaehlen(stand_.verlorene_partien);
    Stellung_pruefen();
}

// The range test comes first because it guards the index into Belegung. Pirk's own field is
// refused as not empty. The ban on verlassenes_Feld holds only for a move out of the centre.
bool ZantorRegeln::Pirk_darf(int t) const {
    if (t < Zentrum || t > Ringfelder) return false;
    if (Belegung[t] != Stein::leer) return false;
    const int a = Pirk_Feld();
    if (a != Zentrum) return t == zwei_weiter(a) || t == zwei_zurueck(a) || t == Zentrum;
    // From the centre: anywhere empty but back where the last black stone came from.
    return t != verlassenes_Feld;
}

bool ZantorRegeln::Pirk_zieht(int t) {
    if (!Spiel_laeuft || !Pirk_darf(t)) return false;
    // Read before the board changes, since Pirk_Feld searches Belegung for the stone.
    const int a = Pirk_Feld();
    Belegung[a] = Stein::leer;
    Belegung[t] = Stein::Pirk;
    Stellung_pruefen();
    // Reported before Black replies, so the display receives the two moves in playing order. The
    // result is true even if that reply ends the game.
    anzeige_.pirk_gezogen(a, t);
    Schwarz_zieht();
    return true;
}

void ZantorRegeln::Maustaste(int x, int y) {
    if (!Spiel_laeuft) return;
    // Stays visible when the press misses or the move is refused. After a legal move Schwarz_zieht
    // replaces it with its own message.
    anzeige_.text_zeigen(Text(Meldung::Zieh_schon));
    const int feld = Feld_bei(x, y);
    if (feld < 0) return;
    Pirk_zieht(feld);
}

// Changes the board only; the caller has it drawn. The fields must differ, because a stone set on
// another would break the count that Stellung_pruefen checks.
void ZantorRegeln::Stellung_setzen(const std::array<int, 3>& schwarz, int pirk) {
    Belegung.fill(Stein::leer);
    for (const int feld : schwarz) {
        assert(feld >= 1 && feld <= Ringfelder);
        Belegung[feld] = Stein::schwarz;
    }
    assert(pirk >= Zentrum && pirk <= Ringfelder);
    Belegung[pirk] = Stein::Pirk;
    Stellung_pruefen();
}

int ZantorRegeln::Pirk_Feld() const {
    const auto it = std::find(Belegung.begin(), Belegung.end(), Stein::Pirk);
    assert(it != Belegung.end());
    return static_cast<int>(it - Belegung.begin());
}

// The black stones' fields, the highest number first.
std::array<int, 3> ZantorRegeln::Kandidaten() const {
    std::array<int, 3> felder{};
    int n = 0;
    // Starts at 1 because Black never stands in the centre. felder has room for exactly three
    // stones.
    for (int k = 1; k <= Ringfelder; ++k)
        if (Belegung[k] == Stein::schwarz) felder[n++] = k;
    assert(n == 3);
    // Numbers are distinct, so there are no ties: stones on discs 2, 9 and 5 are tried as 9, 5, 2.
    std::sort(felder.begin(), felder.end(), [&](int a, int b) { return Nummer[a] > Nummer[b]; });
    return felder;
}

void ZantorRegeln::gewonnen() {
    anzeige_.text_zeigen(Text(Meldung::Gratulation));
    anzeige_.ergebnis_zeigen(Text(Meldung::Gewonnen));
    zaehlen(stand_.gewonnene_partien);
    anzeige_.start_freigeben(true);
    Spiel_laeuft = false;
    anzeige_.feier_zeigen(true);
}

// May run several times for one loss, three times for a triangle, so it only sets states that bear
// repeating. The counter is therefore raised in Schwarz_zieht.
void ZantorRegeln::verloren_melden(Meldung m) {
    anzeige_.text_zeigen(Text(m));
    anzeige_.ergebnis_zeigen(Text(Meldung::Verloren));
    verloren = true;
    anzeige_.start_freigeben(true);
    // The window compares this flag before and after a press, and its fall from true to false
    // makes it save the game.
    Spiel_laeuft = false;
}

// Three black stones on the ring, one Pirk, nothing black in the centre.
void ZantorRegeln::Stellung_pruefen() const {
#ifndef NDEBUG
    int schwarze = 0, pirks = 0;
    for (const Stein s : Belegung) {
        schwarze += s == Stein::schwarz;
        pirks += s == Stein::Pirk;
    }
    assert(schwarze == 3 && pirks == 1 && Belegung[Zentrum] != Stein::schwarz);
#endif
}

}  // namespace zantor
