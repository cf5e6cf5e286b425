/*
 * Holds the German rules as a table of lines and joins them into one string on each call of
 * varnelle_regeltext. The payouts stand here as plain words, while halbe_einsaetze in
 * varnelle_regeln.cpp pays by its own numbers (60, 3 and 6 halves for 30, 1.5 and 3 times), so a
 * changed payout needs both. Adjacent literals without a comma between them are one entry, so the
 * commas in the table decide where a line ends.
 */
#include "varnelle_regeltext.h"

#include <iterator>
#include <string_view>

namespace varnelle {

namespace {

// One line each; an empty entry is an empty line between paragraphs. Each paragraph line is a
// whole sentence or more; the rules box wraps it to its width.
constexpr std::string_view Zeilen[] = {
    "Varnelle:",
    "",
    "Spielablauf:",
    "Sie setzen Ihre Einsätze, indem Sie mit der linken Maus-Taste auf ein "
    "Feld klicken; jeder Klick erhöht den Einsatz auf diesem Feld um 10 Euro.",
    "Der maximale Einsatz auf einem Feld beträgt 90 Euro.",
    "Mit der rechten Maus-Taste können die Einsätze wieder reduziert werden.",
    "Das Spiel wird durch die Würfel-Taste ausgelöst.",
    "Wenn Sie mit der Maus über die Felder fahren, werden die möglichen "
    "Gewinne angezeigt.",
    "",
    "Es wird immer auf zwei Zahlen gesetzt:",
    "Die eine Zahl steht in der Reihe des Feldes, die andere Zahl steht in der "
    "Spalte des Feldes.",
    "",
    "Das Spielbrett besteht aus drei Spielbereichen:",
    "1) rote Felder der Diagonale",
    "2) blaue Felder verstreut",
    "3) übrige Felder",
    "",
    "rote Felder der Diagonale:",
    "Hier wird auf einen Pasch gesetzt.",
    "Zeigen zwei Würfel die Zahl des Feldes (beide Zahlen sind gleich) und "
    "wurde das Feld gesetzt, so erhält der Spieler den 30-fachen Einsatz.",
    "",
    "blaue Felder verstreut:",
    "Hier wird auf zwei Zahlen gesetzt.",
    "Kommt nur eine der beiden Zahlen, so zahlt die Bank den 1,5 fachen "
    "Einsatz, kommen beide Zahlen, so erhält der Spieler den 3-fachen Einsatz.",
    "Diese Felder haben eine etwas geringere Wahrscheinlichkeit für einen "
    "doppelten Gewinn (= 3/54) als die übrigen Felder; dafür gewinnt hier öfter "
    "eine einzelne Zahl (54/108).",
    "",
    "übrige Felder:",
    "Kommt nur eine der beiden Zahlen, so zahlt die Bank den 1,5 fachen "
    "Einsatz, kommen beide Zahlen, so erhält der Spieler den 3-fachen Einsatz.",
    "Diese Felder haben eine etwas höhere Wahrscheinlichkeit für einen "
    "doppelten Gewinn (= 4/54) als die blauen Felder; dafür gewinnt hier "
    "seltener eine einzelne Zahl (50/108).",
    "",
    "Bei einem Gewinn von einer Millionen haben Sie die Bank gesprengt!!!",
    "",
    "Viel Vergnügen wünscht Ihnen die Varnelle-Spielewerkstatt.",
};

}  // namespace

std::string varnelle_regeltext() {
    std::string text;
    for (std::size_t i = 0; i < std::size(Zeilen); ++i) {
        // The break goes before each line except the first, so none follows the last one.
        // "Varnelle:", "" and "Spielablauf:" become "Varnelle:\r\n\r\nSpielablauf:", where the
        // empty entry leaves two breaks in a row.
        if (i > 0) text += "\r\n";
        text += Zeilen[i];
    }
    return text;
}

}  // namespace varnelle
