/*
 * Holds the German rules of the game as one literal and turns a rules text into the string the
 * rules window prints. QT_TRANSLATE_NOOP leaves the literal as it is and just marks it for the
 * catalogues under the context "brenk", so a translation has to come in through the parameter of
 * rilo_regeltext. From there the text goes to rilo_zeilen, which builds a new string line by line.
 * Nothing is kept between calls.
 */
#include "rilo_regeltext.h"

#include "common/regeln/zeilen.h"

namespace rilo {

namespace {

// Copies the text line by line into a new string, widening the separator line on the way. The
// three lines "A", "=" and "B" come out as 77 characters: 1 + 69 + 1, and two more for the ending
// of each line.
std::string rilo_zeilen(std::string_view text) {
    std::string ergebnis;
    kit::jede_zeile(text, [&](std::string_view zeile) {
        // The whole line has to match: "= " with a blank or "==" is copied as it stands. A
        // translation must therefore keep the sign alone on its line, or the separator is not
        // drawn at full width.
        if (zeile == "=")
            ergebnis.append(69, '=');
        else
            ergebnis.append(zeile);
        // Added after the last line too, although the German text ends without a newline.
        ergebnis.append("\r\n");
    });
    return ergebnis;
}

}  // namespace

// One line of the window a line of the text; the box wraps the long paragraphs.
const char* const Regeltext_deutsch = QT_TRANSLATE_NOOP(
    "brenk",
    "Spielregeln für das Spiel Rilo\n"
    "\n"
    "Ziel des Spiels ist es, den Rilo (den roten Stein) auf die gegenüberliegende Seite zu "
    "bringen.\n"
    "\n"
    "Der Rilo zieht ein Feld in jede Richtung, gerade oder schräg: Klicken Sie dazu auf ein "
    "Nachbarfeld des Rilo.\n"
    "\n"
    "Zuerst wird mit dem Knopf \"Würfeln\" gewürfelt.\n"
    "\n"
    "Jede gewürfelte Zahl zieht den blauen Stein dieser Reihe ein Feld auf Sie zu. Erreicht ein "
    "blauer Stein Ihre Grundlinie, bevor der Rilo drüben ist, haben Sie verloren.\n"
    "\n"
    "Setzen Sie den Rilo rechts oder links neben einen blauen Stein, so muss dieser Stein "
    "zurück auf seine Grundlinie. Stehen Sie zwischen zwei blauen Steinen, müssen beide zurück.\n"
    "\n"
    "Wird ein blauer Stein Nachbar des Rilo, so muss der Rilo zurück an den Anfang seiner Reihe.\n"
    "\n"
    "Landet ein blauer Stein auf dem Feld des Rilo, haben Sie verloren.\n"
    "\n"
    "Steht in seiner Reihe kein blauer Stein mehr vor dem Rilo, so muss er auch dann von vorn "
    "beginnen, wenn seine Reihe gewürfelt wird. Sicherer ist es also, einen blauen Stein vor "
    "sich zu haben.\n"
    "\n"
    "Erreicht der Rilo die gegenüberliegende Linie, haben Sie gewonnen.\n"
    "\n"
    "In der randlosen Variante darf der Rilo auf einer Seite hinaus- und auf der anderen Seite "
    "wieder hereinziehen.\n"
    "\n"
    "Sie können auf einen Zug verzichten, indem Sie direkt auf den Rilo tippen!\n"
    "=\n"
    "Rilo, ein Spiel mit den Brenk'schen Würfeln, geschrieben für diese Spielesammlung.\n"
    "\n"
    "Bemerkung:\n"
    "Die Reihen sind von links nach rechts mit 1 bis 9 numeriert. Jede gewürfelte Zahl zieht "
    "den Stein ihrer Reihe ein Feld.\n"
    "Fallen zwei gleiche Zahlen(Pasch), so zieht der Stein in der Reihe zwei Felder.\n"
    "Die drei Würfel tragen jede Zahl von 1 bis 9 zweimal, darum zeigt kein Wurf drei gleiche "
    "Zahlen.\n"
    "Jeder Stein zieht mit der gleichen Wahrscheinlichkeit, etwas unter einem Drittel (11/36); "
    "zwei Felder zieht er nur bei einem Pasch (1/36).\n"
    "\n"
    "Tip:\n"
    "Halten Sie möglichst eine Reihe neben dem Rilo frei.\n"
    "Die T-Aufstellung gibt einen schnellen Start, später aber eine Wand aus Steinen; bei der "
    "Y-Aufstellung kommt das selten vor.\n"
    "\n"
    "Achtung:\n"
    "In der randlosen Variante sind die Reihen 1 und 9 Nachbarn: Ein Stein in Reihe 9 kann von "
    "Reihe 1 aus zurückgeschickt werden, und der Rilo kann auf die gleiche Weise "
    "zurückgeschickt werden.\n"
    "\n"
    "Kommentar:\n"
    "Die blauen Steine ziehen je Wurf drei Felder nach dem Zufall, der Rilo nur eines. Also "
    "sollten Sie ein Viertel aller Spiele gewinnen (die untere Linie im Diagramm der "
    "Statistik); alles darüber ist der Sieg des Geistes über den Zufall.\n"
    "Ein Drittel der Spiele zu gewinnen (die kurze Linie über der 1/4-Linie), über mindestens "
    "100 Spiele, ist hervorragend.\n"
    "Die Punkte sind der Prozentsatz plus die Zahl der zurückgeschickten Steine.\n"
    "\n"
    "PS:\n"
    "Von 250 Testspielen wurden 90 gewonnen, das sind 36%.\n"
    "Klicken Sie auch mal woanders hin.\n"
    "\n"
    "Viel Vergnügen wünschen die Entwickler, Dezember 2026");

// The view is read during the call alone and the result owns its characters, so the caller may let
// go of the text afterwards.
std::string rilo_regeltext(std::string_view text) {
    return rilo_zeilen(text);
}

}  // namespace rilo
