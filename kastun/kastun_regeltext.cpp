/*
 * Returns the text of the rules window, which kit::zeilen_text builds from a constant table with
 * one entry for each line or paragraph. Literals that follow each other without a comma join into
 * one entry, and the space before the closing quote keeps their words apart. A comma slipped in
 * there would split the paragraph, and one left out after an entry would merge two lines without a
 * compile error. The five and four in the text are also Rote_Linie and Blaue_Linie in the rules;
 * nothing ties the two together, so they have to be changed together.
 */
#include "kastun_regeltext.h"

#include <string_view>

#include "common/regeln/zeilen.h"

namespace kastun {

namespace {

// One line each; an empty entry is an empty line. The box wraps the long paragraphs.
constexpr std::string_view Zeilen[] = {
    "",
    "Kastun",
    "Ihre Strategie gegen den Zufall",
    "",
    "Spielmaterial:  Ein Satz Brenk'scher Würfel,",
    "                       kariertes Papier und Bleistift",
    "Spieleranzahl: Eins (zwei)",
    "Spieldauer:     ca. 5 Minuten",
    "Spieltyp:         Taktik",
    "",
    "Ziel: Fünf Ihrer Symbole (rote Kreise) in einer Linie anzuordnen",
    "",
    "Regel: In einem Zug (Setzen zweier roter Kreise) dürfen Sie weder zwei Ihrer Symbole "
    "neben- noch übereinander setzen, wohl aber diagonal!",
    "",
    "Das Spiel: Taktik und Geschick gegen den Zufall. Sie spielen gegen einen fiktiven "
    "Gegner, die drei Würfel. Sie gewinnen, wenn Sie fünf Felder in einer Linie ohne "
    "Unterbrechung mit roten Kreisen belegen.",
    "Sie verlieren, wenn die Würfel vier Felder in einer ununterbrochenen Linie mit ihrem "
    "Symbol belegen, einem Kreuz, hier als blaue Kreise dargestellt.",
    "Ununterbrochen heißt: kein fremdes Symbol und kein leeres Feld dazwischen. Die Linie darf "
    "waagerecht, senkrecht oder diagonal verlaufen.",
    "Das Spielfeld wird von unten (der Grundlinie) nach oben gefüllt, so dass zwischen einem "
    "gesetzten Symbol und der Grundlinie kein leeres Feld liegt: Die Symbole sitzen immer auf.",
    "",
    "Spielablauf: Die Würfel beginnen. Alle drei werden geworfen, und die drei Zahlen werden "
    "als Kreuze (hier blaue Kreise) in die passenden Spalten eingetragen, von der Grundlinie "
    "an.",
    "",
    "Danach setzen Sie, ohne zu würfeln, zwei Kreise in Felder Ihrer Wahl, die ebenfalls "
    "aufsitzen müssen. In einem Zug dürfen Sie die beiden weder nebeneinander noch "
    "übereinander setzen. Dann sind wieder die Würfel am Zug.",
    "",
    "Sollte bei diesem Computer-Spiel ein Stein auf der letzten Linie erscheinen, so ist die "
    "Partie remis!",
    "",
    "Für einen dunklen Hintergrund klicken Sie auf den grünen Bereich.",
};

}  // namespace

// Takes no language flag and reads no changing state, so each call gives the same text in a string
// the caller owns.
std::string kastun_regeltext() {
    return kit::zeilen_text(Zeilen);
}

}  // namespace kastun
