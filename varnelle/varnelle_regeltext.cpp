#include "varnelle_regeltext.h"

#include <QStringList>

namespace varnelle {

QString Regeltext() {
    // Each paragraph line is a whole sentence or more; the rules box wraps it to its width.
    const QStringList zeilen{
        QStringLiteral("Varnelle:"),
        QString(),
        QStringLiteral("Spielablauf:"),
        QStringLiteral("Sie setzen Ihre Einsätze, indem Sie mit der linken Maus-Taste auf ein "
                       "Feld klicken; jeder Klick erhöht den Einsatz auf diesem Feld um 10 Euro."),
        QStringLiteral("Der maximale Einsatz auf einem Feld beträgt 90 Euro."),
        QStringLiteral("Mit der rechten Maus-Taste können die Einsätze wieder reduziert werden."),
        QStringLiteral("Das Spiel wird durch die Würfel-Taste ausgelöst."),
        QStringLiteral("Wenn Sie mit der Maus über die Felder fahren, werden die möglichen "
                       "Gewinne angezeigt."),
        QString(),
        QStringLiteral("Es wird immer auf zwei Zahlen gesetzt:"),
        QStringLiteral("Die eine Zahl steht in der Reihe des Feldes, die andere Zahl steht in der "
                       "Spalte des Feldes."),
        QString(),
        QStringLiteral("Das Spielbrett besteht aus drei Spielbereichen:"),
        QStringLiteral("1) rote Felder der Diagonale"),
        QStringLiteral("2) blaue Felder verstreut"),
        QStringLiteral("3) übrige Felder"),
        QString(),
        QStringLiteral("rote Felder der Diagonale:"),
        QStringLiteral("Hier wird auf einen Pasch gesetzt."),
        QStringLiteral("Zeigen zwei Würfel die Zahl des Feldes (beide Zahlen sind gleich) und "
                       "wurde das Feld gesetzt, so erhält der Spieler den 30-fachen Einsatz."),
        QString(),
        QStringLiteral("blaue Felder verstreut:"),
        QStringLiteral("Hier wird auf zwei Zahlen gesetzt."),
        QStringLiteral("Kommt nur eine der beiden Zahlen, so zahlt die Bank den 1,5 fachen "
                       "Einsatz, kommen beide Zahlen, so erhält der Spieler den 3-fachen Einsatz."),
        QStringLiteral("Diese Felder haben eine etwas geringere Wahrscheinlichkeit für einen "
                       "doppelten Gewinn (= 3/54) als die übrigen Felder; dafür gewinnt hier öfter "
                       "eine einzelne Zahl (54/108)."),
        QString(),
        QStringLiteral("übrige Felder:"),
        QStringLiteral("Kommt nur eine der beiden Zahlen, so zahlt die Bank den 1,5 fachen "
                       "Einsatz, kommen beide Zahlen, so erhält der Spieler den 3-fachen Einsatz."),
        QStringLiteral("Diese Felder haben eine etwas höhere Wahrscheinlichkeit für einen "
                       "doppelten Gewinn (= 4/54) als die blauen Felder; dafür gewinnt hier "
                       "seltener eine einzelne Zahl (50/108)."),
        QString(),
        QStringLiteral("Bei einem Gewinn von einer Millionen haben Sie die Bank gesprengt!!!"),
        QString(),
        QStringLiteral("Viel Vergnügen wünscht Ihnen die Varnelle-Spielewerkstatt."),
    };
    return zeilen.join(QStringLiteral("\r\n"));
}

}  // namespace varnelle
