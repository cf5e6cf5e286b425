/*
 * Implements the rules of Olbrun without touching a widget. text_geaendert checks the player's
 * entries as they are typed and fills in the third number; partie_spielen reads all three again,
 * draws the computer's numbers, compares both sides and counts the result in stand. The number
 * arrays and the points stay in the object after a round, where the window and the text functions
 * read them until neu or the next round.
 */
#include "olbrun_regeln.h"

#include <algorithm>
#include <limits>

namespace olbrun {

using namespace kit;

namespace {

// Far above any target sum, and small enough that two of them still add up safely.
constexpr int zu_gross = 100000;

// Stops at the largest 32-bit value, because going past it would overflow a signed integer.
void zaehlen(std::int32_t& zaehler) {
    if (zaehler < std::numeric_limits<std::int32_t>::max()) ++zaehler;
}

}  // namespace

// Accepts digits only, so a sign or a space makes the whole text no number. Empty text is no
// number either, which keeps it apart from a typed 0.
std::optional<int> zahl_lesen(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int wert = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // The cap is applied at each digit: the largest step is 100000 * 10 + 9, which fits an int
        // however long the text is.
        wert = std::min(wert * 10 + (c - '0'), zu_gross);
    }
    return wert;
}

// Edits the texts in place for the caller to write back. A first number above the target still
// passes, since the sum is tested only when box 2 changes. A change of box 3 is ignored here and
// left to partie_spielen.
Fokus Olbrun::text_geaendert(int feld, Spielertexte& texte) {
    if (feld == 1) {
        if (!zahl_lesen(texte[1])) {
            texte[1].clear();
            return Fokus::bleibt;
        }
        texte[2].clear();
        texte[3].clear();
        return Fokus::Zahl_Spieler_2;
    }
    if (feld != 2 || texte[1].empty() || texte[2].empty()) return Fokus::bleibt;
    const std::optional<int> zweite = zahl_lesen(texte[2]);
    if (!zweite) {
        texte[2].clear();
        return Fokus::bleibt;
    }
    const std::optional<int> erste = zahl_lesen(texte[1]);
    if (!erste) {  // the first box was typed over with something else meanwhile
        texte[1].clear();
        texte[2].clear();
        return Fokus::Zahl_Spieler_1;
    }
    Spieler_Zahlen[1] = *erste;
    Spieler_Zahlen[2] = *zweite;
    // For a target of 10, entries 7 and 5 make 12 and both boxes are emptied; 4 and 6 just fit and
    // leave 0 for the third.
    if (Spieler_Zahlen[1] + Spieler_Zahlen[2] > Zielsumme) {
        Spieler_Zahlen[1] = 0;
        Spieler_Zahlen[2] = 0;
        texte[1].clear();
        texte[2].clear();
        return Fokus::Zahl_Spieler_1;
    }
    Spieler_Zahlen[3] = Zielsumme - Spieler_Zahlen[1] - Spieler_Zahlen[2];
    texte[3] = std::to_string(Spieler_Zahlen[3]);
    return Fokus::Enter;
}

// Every check comes before the first change of state, so a refused round leaves numbers, points
// and counters as they were.
std::optional<Spielausgang> Olbrun::partie_spielen(const Spielertexte& texte) {
    std::array<int, 4> zahlen{};
    int summe = 0;
    for (int i = 1; i <= 3; ++i) {
        const std::optional<int> z = zahl_lesen(texte[i]);
        if (!z) return std::nullopt;
        zahlen[i] = *z;
        summe += *z;
    }
    // A third box typed over by hand must still make the target sum.
    if (summe != Zielsumme) return std::nullopt;
    Spieler_Zahlen = zahlen;

    computer_waehlen();
    vergleichen();
    if (Punkte_Spieler > Punkte_Computer) {
        zaehlen(stand.gewonnene_partien);
        return Spielausgang::gewonnen;
    }
    if (Punkte_Spieler < Punkte_Computer) {
        zaehlen(stand.verlorene_partien);
        return Spielausgang::verloren;
    }
    zaehlen(stand.ausgleich_partien);
    return Spielausgang::ausgeglichen;
}

// Scales a random number from 0 up to 1 to a whole number below Zielsumme: with a target of 10,
// 0.37 gives 3. Should the source return 1 itself, the result is held at 9.
int Olbrun::ziehen() {
    const int z = static_cast<int>(Zielsumme * static_cast<double>(zufall_.Zufallszahl()));
    return z < Zielsumme ? z : Zielsumme - 1;
}

void Olbrun::computer_waehlen() {
    Computer_Zahlen[1] = ziehen();
    Computer_Zahlen[2] = ziehen();
    // Keeps the third number from going negative. With a target of 10, draws of 7 and 8 become 7,
    // 3 and 0.
    if (Computer_Zahlen[1] + Computer_Zahlen[2] > Zielsumme) {
        Computer_Zahlen[2] = Zielsumme - Computer_Zahlen[1];
    }
    Computer_Zahlen[3] = Zielsumme - Computer_Zahlen[1] - Computer_Zahlen[2];
}

// Compares each number with all three of the other side; a higher one earns a point, equal ones
// earn none. Player 4, 4, 2 against computer 1, 4, 5 gives 3 points to 4, and the two equal pairs
// count for nobody.
void Olbrun::vergleichen() {
    Punkte_Spieler = 0;
    Punkte_Computer = 0;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            if (Spieler_Zahlen[i] > Computer_Zahlen[j]) ++Punkte_Spieler;
            if (Computer_Zahlen[i] > Spieler_Zahlen[j]) ++Punkte_Computer;
        }
    }
}

void Olbrun::neu() {
    Spieler_Zahlen = {};
    Computer_Zahlen = {};
    Punkte_Spieler = 0;
    Punkte_Computer = 0;
}

// Returns the German source text, which the window translates.
std::string_view Olbrun::ausgang_text(Spielausgang ausgang) {
    switch (ausgang) {
        case Spielausgang::gewonnen:
            return QT_TRANSLATE_NOOP("brenk", "Sie haben gewonnen!");
        case Spielausgang::verloren:
            return QT_TRANSLATE_NOOP("brenk", "Sie haben verloren!");
        case Spielausgang::ausgeglichen:
            break;
    }
    return QT_TRANSLATE_NOOP("brenk", "Es ist unendschieden!");
}

namespace {

// Replaces the first %1 only; a text without the mark comes back unchanged. With 4 points,
// "Spieler hat %1 Punkte" becomes "Spieler hat 4 Punkte".
std::string mit_punkten(std::string_view text, int punkte) {
    std::string ergebnis(text);
    if (const std::size_t stelle = ergebnis.find("%1"); stelle != std::string::npos)
        ergebnis.replace(stelle, 2, std::to_string(punkte));
    return ergebnis;
}

}  // namespace

const char* const Gewinn_Spieler_text_deutsch = QT_TRANSLATE_NOOP("brenk", "Spieler hat %1 Punkte");
const char* const Gewinn_Computer_text_deutsch =
    QT_TRANSLATE_NOOP("brenk", "Computer hat %1 Punkte");

// The wording comes in from the caller, already translated, so that the rules add nothing but the
// number.
std::string Olbrun::Gewinn_Spieler_text(std::string_view text) const {
    return mit_punkten(text, Punkte_Spieler);
}

std::string Olbrun::Gewinn_Computer_text(std::string_view text) const {
    return mit_punkten(text, Punkte_Computer);
}

}  // namespace olbrun
