/*
 * Holds the German rules text of Murrin as a constant array of lines and joins it into one string
 * on request. Neighbouring literals without a comma between them are one entry, so a sentence
 * broken over two or three source lines still makes a single line of text. The entries are views
 * onto literals, so a string is built only when murrin_regeltext runs.
 */
#include "murrin_regeltext.h"

#include <array>
#include <string_view>

#include "common/regeln/zeilen.h"

namespace murrin {

namespace {

// One entry a line; the blanks after the headings line up the values in the window's face.
constexpr std::array Zeilen = std::to_array<std::string_view>({
    "",
    "Murrin",
    "Ihre Strategie gegen den Zufall",
    "",
    "Spielmaterial:  Ein Satz Brenk'scher Würfel,",
    "                       kariertes Papier und Bleistift",
    "Spieleranzahl: Eins (zwei)",
    "Spieldauer:     ca. 10 Minuten",
    "Spieltyp:         Taktik",
    "",
    "Bemerkung:",
    "Auf Papier:     Kreise und Kreuze",
    "hier:                rote und blaue Kreise",
    "",
    "Die Reihen und Spalten des Spielfeldes sind nummeriert von 1 bis 9.",
    "",
    "Spieltyp:         Taktik",
    "",
    "Ziel:                Mit den eigenen Symbolen (rote Kreise) möglichst viele Felder zu "
    "besetzen.",
    "",
    "Regel: In einem Zug (Setzen zweier roter Kreise) müssen Sie Ihre Steine immer an Ihre "
    "Steine senkrecht oder waagerecht ansetzen!",
    "",
    "Das Spiel: Hier spielen Taktik und Geschick gegen den Zufall. Ihr Gegner ist ein "
    "gedachter Mitspieler, die drei Würfel. Sie gewinnen, wenn Sie mit Ihren roten Kreisen "
    "mehr Felder besetzen als der Gegner mit seinen blauen.",
    "Besetzen die Würfel mit ihren blauen Kreisen mehr Felder, so haben Sie verloren.",
    "",
    "Spielablauf: Die Würfel beginnen. Alle drei Würfel werden geworfen, und in die "
    "passenden Reihen und Spalten werden sechs blaue Kreise eingetragen.",
    "Die 3 Würfelzahlen A,B,C ergeben 6 Kombinationen: AB, BA & AC, CA & BC, CB.",
    "",
    "Danach setzen Sie, ohne zu würfeln, zwei Kreise in zwei Felder Ihrer Wahl.",
    "",
    "Wird ein blauer Stein von roten eingekreist, so ist dieser gefangen und wird ein roter "
    "Stein!",
    "",
    "Sollte ein blauer Stein auf ein Feld kommen, dass von roten Steinen umgeben ist, so ist "
    "dieser gefangen und wird ein roter Stein!",
    "",
    "Bauen Sie daher möglichst viele Fallen (oben, unten, rechts, links, ein Feld in der Mitte "
    "frei), um zusätzliche Steine zu gewinnen.",
    "",
    "Die Wahrscheinlichkeit, dass ein blauer Stein auf ein bestimmtes Feld fällt, ist "
    "unterschiedlich hoch:",
    "",
    "W = 3/108 für die dunkelgrauen Diagonalfelder",
    "W = 6/108 für die hellgrauen Felder",
    "W = 8/108 für die grauen Felder",
    "",
    "Für einen dunklen Hintergrund klicken Sie auf den grünen Bereich.",
    "",
});

}  // namespace

// Each call builds a fresh string that the caller owns; the array itself stays unchanged.
std::string murrin_regeltext() {
    // The line ends are added here, not in the array: an entry with its own CR or LF would show as
    // an extra line. Blank lines are therefore written as empty entries, and the first of these
    // gives the text its leading empty line.
    return kit::zeilen_text(Zeilen);
}

}  // namespace murrin
