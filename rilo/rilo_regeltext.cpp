/*
 * Builds the game's rules as one string in the language asked for. Each language has a constant
 * table of lines, and the function walks one of them, expands the separator entry and ends each
 * line. The window calls it with the player's language flag and converts the result with
 * QString::fromStdString, which expects UTF-8, so the umlauts in the tables must be compiled as
 * UTF-8. Nothing is computed from the game's code: when a rule or the dice change, both tables
 * have to be edited by hand.
 */
#include "rilo_regeltext.h"

#include <array>
#include <span>
#include <string_view>

namespace rilo {

namespace {

// One entry a line; "=" stands for the line of equals signs under the rules.
constexpr std::array Deutsch = std::to_array<std::string_view>({
    "Spielregeln für das Spiel Rilo",
    "",
    "Ziel des Spiels ist es, den Rilo (den roten Stein) auf die gegenüberliegende Seite zu "
    "bringen.",
    "",
    "Der Rilo zieht ein Feld in jede Richtung, gerade oder schräg: Klicken Sie dazu auf ein "
    "Nachbarfeld des Rilo.",
    "",
    "Zuerst wird mit dem Knopf \"Würfeln\" gewürfelt.",
    "",
    "Jede gewürfelte Zahl zieht den blauen Stein dieser Reihe ein Feld auf Sie zu. Erreicht ein "
    "blauer Stein Ihre Grundlinie, bevor der Rilo drüben ist, haben Sie verloren.",
    "",
    "Setzen Sie den Rilo rechts oder links neben einen blauen Stein, so muss dieser Stein "
    "zurück auf seine Grundlinie. Stehen Sie zwischen zwei blauen Steinen, müssen beide zurück.",
    "",
    "Wird ein blauer Stein Nachbar des Rilo, so muss der Rilo zurück an den Anfang seiner Reihe.",
    "",
    "Landet ein blauer Stein auf dem Feld des Rilo, haben Sie verloren.",
    "",
    "Steht in seiner Reihe kein blauer Stein mehr vor dem Rilo, so muss er auch dann von vorn "
    "beginnen, wenn seine Reihe gewürfelt wird. Sicherer ist es also, einen blauen Stein vor "
    "sich zu haben.",
    "",
    "Erreicht der Rilo die gegenüberliegende Linie, haben Sie gewonnen.",
    "",
    "In der randlosen Variante darf der Rilo auf einer Seite hinaus- und auf der anderen Seite "
    "wieder hereinziehen.",
    "",
    "Sie können auf einen Zug verzichten, indem Sie direkt auf den Rilo tippen!",
    "=",
    "Rilo, ein Spiel mit den Brenk'schen Würfeln, geschrieben für diese Spielesammlung.",
    "",
    "Bemerkung:",
    "Die Reihen sind von links nach rechts mit 1 bis 9 numeriert. Jede gewürfelte Zahl zieht "
    "den Stein ihrer Reihe ein Feld.",
    "Fallen zwei gleiche Zahlen(Pasch), so zieht der Stein in der Reihe zwei Felder.",
    "Die drei Würfel tragen jede Zahl von 1 bis 9 zweimal, darum zeigt kein Wurf drei gleiche "
    "Zahlen.",
    "Jeder Stein zieht mit der gleichen Wahrscheinlichkeit, etwas unter einem Drittel (11/36); "
    "zwei Felder zieht er nur bei einem Pasch (1/36).",
    "",
    "Tip:",
    "Halten Sie möglichst eine Reihe neben dem Rilo frei.",
    "Die T-Aufstellung gibt einen schnellen Start, später aber eine Wand aus Steinen; bei der "
    "Y-Aufstellung kommt das selten vor.",
    "",
    "Achtung:",
    "In der randlosen Variante sind die Reihen 1 und 9 Nachbarn: Ein Stein in Reihe 9 kann von "
    "Reihe 1 aus zurückgeschickt werden, und der Rilo kann auf die gleiche Weise "
    "zurückgeschickt werden.",
    "",
    "Kommentar:",
    "Die blauen Steine ziehen je Wurf drei Felder nach dem Zufall, der Rilo nur eines. Also "
    "sollten Sie ein Viertel aller Spiele gewinnen (die untere Linie im Diagramm der "
    "Statistik); alles darüber ist der Sieg des Geistes über den Zufall.",
    "Ein Drittel der Spiele zu gewinnen (die kurze Linie über der 1/4-Linie), über mindestens "
    "100 Spiele, ist hervorragend.",
    "Die Punkte sind der Prozentsatz plus die Zahl der zurückgeschickten Steine.",
    "",
    "PS:",
    "Von 250 Testspielen wurden 90 gewonnen, das sind 36%.",
    "Klicken Sie auch mal woanders hin.",
    "",
    "Viel Vergnügen wünschen die Entwickler, Dezember 2026",
});

// Adjacent literals without a comma join into one line, so a missing comma merges two lines and an
// extra one splits a sentence. The chances in the notes follow from each number standing once on
// two of the three dice. Neither shows it in 5/6 * 5/6 = 25/36 of the throws, which leaves 11/36
// for at least one; both show it in 1/6 * 1/6 = 1/36. A chip thus moves 10/36 * 1 + 1/36 * 2 = 1/3
// field a throw on average, and nine chips together move the three fields named in the comments.
constexpr std::array Englisch = std::to_array<std::string_view>({
    "Rules of the game RILO",
    "",
    "The aim of the game is to bring the RILO (the red chip) to the opposite side.",
    "",
    "The RILO moves one field in any direction, straight or diagonal: click on a field next to "
    "the RILO.",
    "",
    "First the dice are thrown with the button \"Throw Dice\".",
    "",
    "Every number thrown moves the blue chip of that row one field towards you. If a blue chip "
    "reaches your ground line before the RILO is across, you lose the game.",
    "",
    "If you place the RILO right or left of a blue chip, that chip goes back to its ground "
    "line. If you stand between two blue chips, both go back.",
    "",
    "If a blue chip becomes the neighbour of the RILO, the RILO goes back to the start of its "
    "row.",
    "",
    "If a blue chip lands on the field of the RILO, you lose the game.",
    "",
    "If there is no blue chip ahead of the RILO in its own row, the RILO must also start again "
    "when its row is thrown. So it is safer to keep a blue chip ahead.",
    "",
    "When the RILO reaches the opposite line, you win.",
    "",
    "In the borderless variant the RILO may leave on one side and come in on the other.",
    "",
    "You can disclaim a move with the RILO by clicking on the RILO.",
    "=",
    "RILO, a game with the Brenk'ian dice, written for this collection of games.",
    "",
    "Notes:",
    "The rows are numbered 1 to 9 from left to right. Every number thrown moves the chip of its "
    "row one field.",
    "If two equal numbers are thrown (a double), the chip of that row moves two fields.",
    "The three dice carry every number from 1 to 9 twice, so no throw shows three equal "
    "numbers.",
    "Every chip moves with the same chance, a little below one third (11/36); it moves two "
    "fields only on a double (1/36).",
    "",
    "Hints:",
    "Keep a row beside the RILO free where you can.",
    "The T-setting up gives a quick start but later a wall of chips; the Y-setting up rarely "
    "does.",
    "",
    "Attention:",
    "In the borderless variant the rows 1 and 9 are neighbours: a chip in row 9 can be sent "
    "back from row 1, and the RILO can be sent back the same way.",
    "",
    "Comments:",
    "The blue chips move three fields a throw by chance, the RILO only one. So you should win a "
    "quarter of all games (the lower line in the chart of the statistics); anything above is "
    "the victory of the mind over chance.",
    "Winning a third of the games (the short line above the 1/4 line) over at least 100 games "
    "is outstanding.",
    "The points are counted by percent + number of reseted chips.",
    "",
    "PS:",
    "90 of 250 test games were won, that is 37%.",
    "Try to click somewhere else on the screen.",
    "",
    "Have a good time!",
    "Thanks for playing, from the developers, December 2026",
});

}  // namespace

// True selects German, false English. The text is built afresh on each call and returned by value,
// so the caller owns it and a changed language shows at the next call.
std::string rilo_regeltext(bool Tysk) {
    std::string text;
    // The array type includes the number of lines, so tables of different length have different
    // types and could not be the two branches of one conditional. As spans both have the same
    // type. A span copies no lines; it only refers to the constant tables, which live as long as
    // the program.
    for (std::string_view zeile : Tysk ? std::span<const std::string_view>(Deutsch)
                                       : std::span<const std::string_view>(Englisch)) {
        // Only an entry that is exactly "=" is expanded; an equals sign inside a longer line is
        // copied as it stands. The count comes before the character: swapped, the call would still
        // compile but append 61 letters E, because '=' has the code 61 and 69 is the code of 'E'.
        if (zeile == "=")
            text.append(69, '=');
        else
            text.append(zeile);
        // Added after the last line too, so the text ends with a line break. An empty entry yields
        // just this pair and shows as a blank line. Code that splits the text must expect both
        // characters.
        text.append("\r\n");
    }
    return text;
}

}  // namespace rilo
