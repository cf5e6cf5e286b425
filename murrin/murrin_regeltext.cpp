/*
 * Holds the German rules as one long literal and prepares a rules text for display.
 * QT_TRANSLATE_NOOP only marks the literal for translation in the context "brenk" and leaves it
 * unchanged at run time, so the constant stays German and a translation has to be looked up before
 * the text is passed on. murrin_regeltext then runs the text it is given through the kit's line
 * conversion. Qt finds translations by their source text, so a changed character here needs the
 * catalogue entries changed with it.
 */
#include "murrin_regeltext.h"

#include "common/regeln/zeilen.h"

namespace murrin {

// One line of the window a line of the text; the box wraps the long paragraphs.
const char* const Regeltext_deutsch = QT_TRANSLATE_NOOP(
    "brenk",
    "\n"
    "Murrin\n"
    "Ihre Strategie gegen den Zufall\n"
    "\n"
    "Spielmaterial:  Ein Satz Brenk'scher Würfel,\n"
    "                       kariertes Papier und Bleistift\n"
    "Spieleranzahl: Eins (zwei)\n"
    "Spieldauer:     ca. 10 Minuten\n"
    "Spieltyp:         Taktik\n"
    "\n"
    "Bemerkung:\n"
    "Auf Papier:     Kreise und Kreuze\n"
    "hier:                rote und blaue Kreise\n"
    "\n"
    "Die Reihen und Spalten des Spielfeldes sind nummeriert von 1 bis 9.\n"
    "\n"
    "Spieltyp:         Taktik\n"
    "\n"
    "Ziel:                Mit den eigenen Symbolen (rote Kreise) möglichst viele Felder zu "
    "besetzen.\n"
    "\n"
    "Regel: In einem Zug (Setzen zweier roter Kreise) müssen Sie Ihre Steine immer an Ihre "
    "Steine senkrecht oder waagerecht ansetzen!\n"
    "\n"
    "Das Spiel: Hier spielen Taktik und Geschick gegen den Zufall. Ihr Gegner ist ein "
    "gedachter Mitspieler, die drei Würfel. Sie gewinnen, wenn Sie mit Ihren roten Kreisen "
    "mehr Felder besetzen als der Gegner mit seinen blauen.\n"
    "Besetzen die Würfel mit ihren blauen Kreisen mehr Felder, so haben Sie verloren.\n"
    "\n"
    "Spielablauf: Die Würfel beginnen. Alle drei Würfel werden geworfen, und in die "
    "passenden Reihen und Spalten werden sechs blaue Kreise eingetragen.\n"
    "Die 3 Würfelzahlen A,B,C ergeben 6 Kombinationen: AB, BA & AC, CA & BC, CB.\n"
    "\n"
    "Danach setzen Sie, ohne zu würfeln, zwei Kreise in zwei Felder Ihrer Wahl.\n"
    "\n"
    "Wird ein blauer Stein von roten eingekreist, so ist dieser gefangen und wird ein roter "
    "Stein!\n"
    "\n"
    "Sollte ein blauer Stein auf ein Feld kommen, dass von roten Steinen umgeben ist, so ist "
    "dieser gefangen und wird ein roter Stein!\n"
    "\n"
    "Bauen Sie daher möglichst viele Fallen (oben, unten, rechts, links, ein Feld in der Mitte "
    "frei), um zusätzliche Steine zu gewinnen.\n"
    "\n"
    "Die Wahrscheinlichkeit, dass ein blauer Stein auf ein bestimmtes Feld fällt, ist "
    "unterschiedlich hoch:\n"
    "\n"
    "W = 3/108 für die dunkelgrauen Diagonalfelder\n"
    "W = 6/108 für die hellgrauen Felder\n"
    "W = 8/108 für die grauen Felder\n"
    "\n"
    "Für einen dunklen Hintergrund klicken Sie auf den grünen Bereich.\n"
    "");

// Works on whatever text it receives, so the language is settled before the call; with no argument
// the declaration's default supplies the German rules. The result is a string of its own and does
// not depend on the view afterwards.
std::string murrin_regeltext(std::string_view text) {
    return kit::zeilen_text(text);
}

}  // namespace murrin
