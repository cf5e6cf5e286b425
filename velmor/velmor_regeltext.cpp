/*
 * Holds the rules of Velmor as German prose and joins them into one string for the rules window.
 * The wording sits in a constant table; the one public function hands it to the shared line joiner
 * and returns the result. No figure is computed or read from the game: stakes and payouts are
 * plain words, so a change in how the game pays must be repeated here. Payout sentences pair two
 * figures, the bank's addition and the whole amount returned, which is one stake more: 9 and 10,
 * 29 and 30, 199 and 200.
 */
#include "velmor_regeltext.h"

#include <string_view>

#include "common/regeln/zeilen.h"

namespace velmor {

namespace {

// One line each; an empty entry is an empty line. Each paragraph line is a whole sentence or
// more; the rules box wraps it to its width.
constexpr std::string_view Zeilen[] = {
    "Velmor: ein Glücksspiel mit den Brenk'schen Würfeln",
    "",
    "Spielablauf:",
    "Sie setzen Ihre Chips, indem Sie mit der linken Maus-Taste auf ein Feld klicken; jeder "
    "Klick erhöht den Einsatz auf diesem Feld um 10 Euro.",
    "Der maximale Einsatz auf einem Feld beträgt 90 Euro.",
    "Mit der rechten Maus-Taste können die Einsätze wieder reduziert werden.",
    "Das Spiel wird durch die Würfel-Taste ausgelöst.",
    "Wenn Sie mit der Maus über die Felder fahren, werden die möglichen Gewinne angezeigt.",
    "",
    "Das Spielbrett besteht aus sieben Spielbereichen:",
    "1) Reihe 1 Links   := 3, = 17  (Summe zweier Würfel)",
    "2) Reihe 1 Rechts:= 5, = 15  (Summe zweier Würfel)",
    "3) Mitte Links     : Magisches Quadrat:            3*3 Felder mit den Werten 1 bis  9",
    "4) Mitte Rechts  : Magisches Pasch-Quadrat: 3*3 Feldern mit den Werten 11 bis 99",
    "5) Spalte Mitte   : < 15,  = 15,  > 15  (Summe dreier Würfel)",
    "6) Reihe 2  :   Sequenzen von  123  bis  789",
    "7) Reihe 3  :   Tinn   112,  224,  336",
    "",
    "Feld = 3 und Feld = 17",
    "Ergeben zwei der drei Würfel zusammen 3 bzw. 17, so zahlt die Bank den 9-fachen Einsatz "
    "dazu; Sie erhalten also den 10-fachen Einsatz zurück.",
    "Kommt die Summe in einem Wurf zweimal vor (zB. 1, 1 und 2 bei = 3), so wird sie "
    "trotzdem nur einmal ausbezahlt.",
    "",
    "Feld = 5 und Feld = 15",
    "Ergeben zwei der drei Würfel zusammen 5 bzw. 15, so zahlt die Bank den 4-fachen Einsatz "
    "dazu; Sie erhalten also den 5-fachen Einsatz zurück.",
    "Kommt die Summe in einem Wurf zweimal vor (zB. 6, 6 und 9 bei = 15), so wird sie "
    "trotzdem nur einmal ausbezahlt.",
    "",
    "Magisches Quadrat:",
    "Zeigt mindestens ein Würfel die Zahl des Feldes, so zahlt die Bank den 2-fachen Einsatz "
    "dazu; Sie erhalten also den 3-fachen Einsatz zurück.",
    "Fällt die Zahl als Pasch, so wird das Feld des Magischen Quadrats trotzdem nur einmal "
    "ausbezahlt.",
    "",
    "Magisches Pasch-Quadrat:",
    "Zeigen zwei Würfel die Zahl des Feldes (ein Pasch), so zahlt die Bank den 29-fachen "
    "Einsatz dazu; Sie erhalten also den 30-fachen Einsatz zurück.",
    "Ein Pasch gewinnt zugleich auf dem Feld seiner Zahl im Magischen Quadrat.",
    "",
    "Spalte Mitte: < 15,  = 15,  > 15  (Summe dreier Würfel)",
    "oberstes Feld: < 15:",
    "Ist die Summe aller drei Würfel kleiner als 15, so zahlt die Bank den einfachen Einsatz "
    "dazu; Sie erhalten also den 2-fachen Einsatz zurück.",
    "mittleres Feld: = 15:",
    "Ist die Summe aller drei Würfel genau 15, so zahlt die Bank den 14-fachen Einsatz dazu; "
    "Sie erhalten also den 15-fachen Einsatz zurück.",
    "unteres Feld: > 15:",
    "Ist die Summe aller drei Würfel größer als 15, so zahlt die Bank den einfachen Einsatz "
    "dazu; Sie erhalten also den 2-fachen Einsatz zurück.",
    "",
    "Reihe 2: Sequenzen von  123  bis  789",
    "Zeigen die drei Würfel drei aufeinander folgende Zahlen, in beliebiger Reihenfolge, so "
    "zahlt die Bank auf dem Feld dieser Sequenz den 99-fachen Einsatz dazu; Sie erhalten also "
    "den 100-fachen Einsatz zurück.",
    "",
    "Reihe 3: Tinn 112, 224, 336",
    "Ein Tinn ist ein Pasch, dessen zwei Zahlen zusammen die dritte Zahl ergeben:",
    "1 + 1 = 2, 2 + 2 = 4, 3 + 3 = 6.",
    "Fällt ein Tinn, so zahlt die Bank den 199-fachen Einsatz dazu; Sie erhalten also den "
    "200-fachen Einsatz zurück.",
    "",
    "Viel Glück am Tisch wünscht Ihnen Erika Mustermann",
};

}  // namespace

// In the table a comma ends an entry, not a line break in the source, since adjacent literals are
// joined into one. The stake rule, for example, is two literals but one line of text, and the
// blank after "jeder" keeps that word apart from "Klick". A comma lost between two entries would
// still compile and would run two rules into one line.
std::string velmor_regeltext() {
    // The array goes over whole and without a count, so an added or removed entry needs no change
    // here. The string comes back by value, so the caller may keep or alter it without touching
    // the table.
    return kit::zeilen_text(Zeilen);
}

}  // namespace velmor
