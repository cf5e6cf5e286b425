/*
 * Holds the German rules of Kastun as one long literal and prepares a rules text for the window
 * that shows it. QT_TRANSLATE_NOOP only marks the literal for extraction and leaves it German at
 * run time; the translation is looked up elsewhere, with this text as its key. A changed character
 * therefore needs the catalogue entries changed too, or the lookup no longer matches. The adjacent
 * pieces join without a separator, so a paragraph split over several source lines needs its own
 * space at each break and a newline only at its end.
 */
#include "kastun_regeltext.h"

#include "common/regeln/zeilen.h"

namespace kastun {

// One line of the window a line of the text; the box wraps the long paragraphs.
const char* const Regeltext_deutsch = QT_TRANSLATE_NOOP(
    "brenk",
    "\n"
    "Kastun\n"
    "Ihre Strategie gegen den Zufall\n"
    "\n"
    "Spielmaterial:  Ein Satz Brenk'scher Würfel,\n"
    "                       kariertes Papier und Bleistift\n"
    "Spieleranzahl: Eins (zwei)\n"
    "Spieldauer:     ca. 5 Minuten\n"
    "Spieltyp:         Taktik\n"
    "\n"
    "Ziel: Fünf Ihrer Symbole (rote Kreise) in einer Linie anzuordnen\n"
    "\n"
    "Regel: In einem Zug (Setzen zweier roter Kreise) dürfen Sie weder zwei Ihrer Symbole "
    "neben- noch übereinander setzen, wohl aber diagonal!\n"
    "\n"
    "Das Spiel: Taktik und Geschick gegen den Zufall. Sie spielen gegen einen fiktiven "
    "Gegner, die drei Würfel. Sie gewinnen, wenn Sie fünf Felder in einer Linie ohne "
    "Unterbrechung mit roten Kreisen belegen.\n"
    "Sie verlieren, wenn die Würfel vier Felder in einer ununterbrochenen Linie mit ihrem "
    "Symbol belegen, einem Kreuz, hier als blaue Kreise dargestellt.\n"
    "Ununterbrochen heißt: kein fremdes Symbol und kein leeres Feld dazwischen. Die Linie darf "
    "waagerecht, senkrecht oder diagonal verlaufen.\n"
    "Das Spielfeld wird von unten (der Grundlinie) nach oben gefüllt, so dass zwischen einem "
    "gesetzten Symbol und der Grundlinie kein leeres Feld liegt: Die Symbole sitzen immer auf.\n"
    "\n"
    "Spielablauf: Die Würfel beginnen. Alle drei werden geworfen, und die drei Zahlen werden "
    "als Kreuze (hier blaue Kreise) in die passenden Spalten eingetragen, von der Grundlinie "
    "an.\n"
    "\n"
    "Danach setzen Sie, ohne zu würfeln, zwei Kreise in Felder Ihrer Wahl, die ebenfalls "
    "aufsitzen müssen. In einem Zug dürfen Sie die beiden weder nebeneinander noch "
    "übereinander setzen. Dann sind wieder die Würfel am Zug.\n"
    "\n"
    "Sollte bei diesem Computer-Spiel ein Stein auf der letzten Linie erscheinen, so ist die "
    "Partie remis!\n"
    "\n"
    "Für einen dunklen Hintergrund klicken Sie auf den grünen Bereich.");

// Takes the text already translated, as nothing here looks up a language; called without an
// argument it gives the German rules. The result is a string of its own and does not depend on how
// long text lives.
std::string kastun_regeltext(std::string_view text) {
    return kit::zeilen_text(text);
}

}  // namespace kastun
