/*
 * Holds Varnelle's rules as one German text and brings a text into the line form of the rules
 * window. QT_TRANSLATE_NOOP only marks the literal; the literal itself is the translation key, so
 * a changed character cuts it off from existing translations. The payouts repeat the rules code
 * and must change with it: 60 halves of a stake are 30-fold there, 6 are 3-fold, 3 are 1.5-fold.
 * By the odds quoted, blue and other fields return the same 11/12 of a stake: 3 * 3/54 + 1.5 *
 * 54/108 equals 3 * 4/54 + 1.5 * 50/108.
 */
#include "varnelle_regeltext.h"

#include "common/regeln/zeilen.h"

namespace varnelle {

// One line of the window a line of the text; the box wraps the long paragraphs.
const char* const Regeltext_deutsch =
    QT_TRANSLATE_NOOP("brenk",
                      "Varnelle:\n"
                      "\n"
                      "Spielablauf:\n"
                      "Sie setzen Ihre Einsätze, indem Sie mit der linken Maus-Taste auf ein "
                      "Feld klicken; jeder Klick erhöht den Einsatz auf diesem Feld um 10 Euro.\n"
                      "Der maximale Einsatz auf einem Feld beträgt 90 Euro.\n"
                      "Mit der rechten Maus-Taste können die Einsätze wieder reduziert werden.\n"
                      "Das Spiel wird durch die Würfel-Taste ausgelöst.\n"
                      "Wenn Sie mit der Maus über die Felder fahren, werden die möglichen "
                      "Gewinne angezeigt.\n"
                      "\n"
                      "Es wird immer auf zwei Zahlen gesetzt:\n"
                      "Die eine Zahl steht in der Reihe des Feldes, die andere Zahl steht in der "
                      "Spalte des Feldes.\n"
                      "\n"
                      "Das Spielbrett besteht aus drei Spielbereichen:\n"
                      "1) rote Felder der Diagonale\n"
                      "2) blaue Felder verstreut\n"
                      "3) übrige Felder\n"
                      "\n"
                      "rote Felder der Diagonale:\n"
                      "Hier wird auf einen Pasch gesetzt.\n"
                      "Zeigen zwei Würfel die Zahl des Feldes (beide Zahlen sind gleich) und "
                      "wurde das Feld gesetzt, so erhält der Spieler den 30-fachen Einsatz.\n"
                      "\n"
                      "blaue Felder verstreut:\n"
                      "Hier wird auf zwei Zahlen gesetzt.\n"
                      "Kommt nur eine der beiden Zahlen, so zahlt die Bank den 1,5 fachen "
                      "Einsatz, kommen beide Zahlen, so erhält der Spieler den 3-fachen Einsatz.\n"
                      "Diese Felder haben eine etwas geringere Wahrscheinlichkeit für einen "
                      "doppelten Gewinn (= 3/54) als die übrigen Felder; dafür gewinnt hier öfter "
                      "eine einzelne Zahl (54/108).\n"
                      "\n"
                      "übrige Felder:\n"
                      "Kommt nur eine der beiden Zahlen, so zahlt die Bank den 1,5 fachen "
                      "Einsatz, kommen beide Zahlen, so erhält der Spieler den 3-fachen Einsatz.\n"
                      "Diese Felder haben eine etwas höhere Wahrscheinlichkeit für einen "
                      "doppelten Gewinn (= 4/54) als die blauen Felder; dafür gewinnt hier "
                      "seltener eine einzelne Zahl (50/108).\n"
                      "\n"
                      "Bei einem Gewinn von einer Millionen haben Sie die Bank gesprengt!!!\n"
                      "\n"
                      "Viel Vergnügen wünscht Ihnen die Varnelle-Spielewerkstatt.");

// Takes the text after translation, not before: the catalogue key is the literal with its bare \n
// line ends, and a text already converted would no longer match it. Without an argument it yields
// the German rules. The result owns its characters, so the view only has to stay valid during the
// call.
std::string varnelle_regeltext(std::string_view text) {
    return kit::zeilen_verbunden(text);
}

}  // namespace varnelle
