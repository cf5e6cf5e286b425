/*
 * Plays the rules against scripted dice numbers and a recording display, and checks positions,
 * points, counters, money and the order of display calls. A shared table owns these parts: a test
 * lays a position, gives one side the turn, clears the log and then throws or moves. When a game
 * ends, the rules lay out the next one within the same call, so the final position is read from
 * the snapshot taken at the flash, and the unsettled money from the one taken at the statistics.
 * Case tables drive throws, moves and game ends; smaller tests cover sequences, refusals and
 * numeric limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "rilo_regeln.h"
#include "rilo_test_support.h"
#include "text.h"

using namespace kit;
using namespace rilo;

namespace {

using Steine = std::array<int, 9>;
// Index 0 holds the row of column 1's stone, so positions in this array are one less than the
// column numbers of the board.
constexpr Steine T_Reihe{1, 1, 1, 1, 1, 1, 1, 1, 1};

// T_Reihe with the stones of some columns elsewhere.
Steine mit(std::initializer_list<std::pair<int, int>> spalte_zeile) {
    // Starts from a copy with each stone in row 1 and overwrites the named columns. mit({{5, 7},
    // {2, 2}}) sets s[4] to 7 and s[1] to 2; an empty list gives T_Reihe itself.
    Steine s = T_Reihe;
    for (auto [c, r] : spalte_zeile) s[c - 1] = r;
    return s;
}

// Converts the rules' array, whose columns run from 1 to 9, to the zero-based form of the expected
// values. Element 0 of stein_zeile stands for no column and is left out.
Steine steine_von(const RiloRegeln& r) {
    Steine s{};
    for (int i = 1; i <= 9; ++i) s[i - 1] = r.stein_zeile[i];
    return s;
}

// Same conversion for a snapshot, needed where a game has ended and the rules already hold the
// next game's position.
Steine steine_von(const RiloRecorder::Schnappschuss& s) {
    Steine out{};
    for (int i = 1; i <= 9; ++i) out[i - 1] = s.stein_zeile[i];
    return out;
}

// The member order matters: regeln is built from the other three, and members are constructed in
// the order of their declaration. The tests change stand directly and the rules see the change,
// because both work on the same object.
struct RiloTisch {
    ScriptedRandom zufall;
    Spielstand stand;
    RiloRecorder anzeige;
    RiloRegeln regeln{zufall, stand, anzeige};

    // The recorder needs the rules to read their position during a flash, but the rules need the
    // recorder for their construction, so this link is made last. It points into this object,
    // which therefore must not be copied or moved.
    RiloTisch() { anzeige.regeln = &regeln; }

    // The dice have the turn in the given position.
    void vor_dem_wurf(const Lage& l) {
        // The turn is set after the position, and the log is cleared last, so a test sees just the
        // display calls made by the step it checks.
        legen(regeln, l);
        regeln.Spieler = false;
        anzeige.clear();
    }
    // The player has the turn in the given position.
    void vor_dem_zug(const Lage& l) {
        // Same order as for the dice's turn: position, turn, then an empty log.
        legen(regeln, l);
        regeln.Spieler = true;
        anzeige.clear();
    }
};

// ---- New game ----

struct Aufstellung {
    // One starting layout: whether the Y setup is switched on, and the rows the nine stones must
    // have after a new game.
    const char* name;
    bool y_aufstellung;
    Steine steine;
};

void PrintTo(const Aufstellung& f, std::ostream* os) {
    *os << f.name;
}

// GoogleTest builds a new fixture for each case, so the inherited table starts fresh and no stake,
// counter or position carries over from one case to the next.
class RiloNeuesSpiel : public ::testing::TestWithParam<Aufstellung>, protected RiloTisch {};

TEST_P(RiloNeuesSpiel, SetsUpStonesAndRedPieceAndGivesTheDiceTheTurn) {
    const auto& c = GetParam();
    regeln.y_aufstellung = c.y_aufstellung;
    // Begins in the middle of a game with the player to move, so that stones, red piece and turn
    // all have to change for the checks below to pass.
    vor_dem_zug({3, 4, mit({{3, 6}})});
    regeln.neues_spiel();
    EXPECT_EQ(steine_von(regeln), c.steine);
    EXPECT_EQ(regeln.rilo_spalte, 5);
    EXPECT_EQ(regeln.rilo_zeile, 9);
    EXPECT_FALSE(regeln.Spieler);
    EXPECT_EQ(regeln.meldungen, "Würfeln Sie endlich");
    // The order is part of the check: the display is reset and labelled, the old message is
    // cleared and the stake freed before the board is drawn, and the call to throw comes last.
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{
                               "zuruecksetzen", c.y_aufstellung ? "beschriften Y" : "beschriften T",
                               "meldung ", "geld frei", "brett", "meldung Würfeln Sie endlich"}));
}

INSTANTIATE_TEST_SUITE_P(Setups, RiloNeuesSpiel,
                         ::testing::Values(Aufstellung{"Y", true, {1, 2, 3, 4, 5, 4, 3, 2, 1}},
                                           Aufstellung{"T", false, T_Reihe}),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds the rules by hand, since no helper may touch the position first. The empty log shows that
// construction sets up the board without calling the display.
TEST(RiloStart, TheRulesStartInTheYSetupBeforeAnyNewGame) {
    ScriptedRandom zufall;
    Spielstand stand;
    RiloRecorder anzeige;
    RiloRegeln regeln(zufall, stand, anzeige);
    EXPECT_EQ(steine_von(regeln), (Steine{1, 2, 3, 4, 5, 4, 3, 2, 1}));
    EXPECT_EQ(regeln.rilo_spalte, 5);
    EXPECT_EQ(regeln.rilo_zeile, 9);
    EXPECT_FALSE(regeln.Spieler);
    EXPECT_TRUE(anzeige.log.empty());
}

class RiloOptionen : public ::testing::Test, protected RiloTisch {};

// Switching an option in mid-game starts again from the setup. With a stake of 100, a game settled
// as lost would leave a credit of 4900, so the unchanged 5000 shows that no money moved.
TEST_F(RiloOptionen, EachOptionDropsTheRunningGameUncounted) {
    stand.Einsatz = 100;
    vor_dem_zug({3, 4, mit({{3, 6}})});
    regeln.aufstellung_umschalten();
    EXPECT_FALSE(regeln.y_aufstellung);
    EXPECT_EQ(steine_von(regeln), T_Reihe);
    EXPECT_FALSE(regeln.Spieler);

    // The first switch has already reset the board, so a running game is laid again to give the
    // second switch something to drop.
    vor_dem_zug({3, 4, mit({{3, 6}})});
    regeln.randlos_umschalten();
    EXPECT_TRUE(regeln.randlos);
    EXPECT_EQ(regeln.rilo_spalte, 5);
    EXPECT_EQ(regeln.rilo_zeile, 9);
    EXPECT_FALSE(regeln.Spieler);

    EXPECT_EQ(stand.gewonnene_partien + stand.verlorene_partien, 0);
    EXPECT_EQ(stand.Kredit, 5000);
    EXPECT_EQ(anzeige.statistik_gezeigt, 0);
}

TEST(RiloMeldungen, EveryMessageHasItsGermanText) {
    struct Fall {
        Meldung m;
        const char* text;
    };
    // The empty text belongs to the case without a message; a new game uses it to clear the
    // message line before the board is drawn.
    const Fall faelle[] = {
        {Meldung::keine, ""},
        {Meldung::wuerfeln, "Würfeln Sie endlich"},
        {Meldung::ziehen, "Sie müssen ziehen"},
        {Meldung::gewonnen, "Sie haben gewonnen"},
        {Meldung::verloren, "Sie haben verloren !"},
    };
    for (const auto& f : faelle) EXPECT_EQ(meldungstext(f.m), f.text);
}

// ---- The dice's turn ----

enum class Ausgang { laeuft, verloren };

// One throw: the position before it, the three numbers, and what must follow. The rows in steine
// describe the board when the throw stops, which for a loss can be before the later numbers have
// moved their stones.
struct WurfFall {
    const char* name;
    Lage vorher;
    std::array<int, 3> zahlen;
    Ausgang ausgang;
    // While the game runs: the position after the throw. When it is lost: the position at
    // the flash, and the flashing piece.
    int rilo_spalte, rilo_zeile;
    Steine steine;
    int punkte_aenderung;
    // Read just for lost games, so cases in which the game runs on leave it at this default.
    Blinkart blinkart = Blinkart::sieg;
};

void PrintTo(const WurfFall& f, std::ostream* os) {
    *os << f.name;
}

class RiloWuerfeln : public ::testing::TestWithParam<WurfFall>, protected RiloTisch {};

// Starts from 10 points so that a deduction shows as a difference. A running game is read from the
// rules, a lost one from the snapshot at the flash.
TEST_P(RiloWuerfeln, MovesTheThrownStonesAndTestsAfterEveryStep) {
    const auto& c = GetParam();
    stand.Punkte = 10;
    vor_dem_wurf(c.vorher);
    zufall.pushGemischt(c.zahlen[0], c.zahlen[1], c.zahlen[2]);
    regeln.wurf_ausfuehren();
    // Holds for lost games too: the three numbers are drawn before the first stone moves, so a
    // loss at the second number still leaves none in the source.
    EXPECT_EQ(zufall.left(), 0u);
    EXPECT_EQ(stand.Punkte, 10 + c.punkte_aenderung);
    if (c.ausgang == Ausgang::laeuft) {
        EXPECT_EQ(regeln.rilo_spalte, c.rilo_spalte);
        EXPECT_EQ(regeln.rilo_zeile, c.rilo_zeile);
        EXPECT_EQ(steine_von(regeln), c.steine);
        EXPECT_TRUE(regeln.Spieler);
        EXPECT_EQ(regeln.meldungen, "Sie müssen ziehen");
        EXPECT_EQ(stand.verlorene_partien, 0);
        EXPECT_EQ(invarianten_verletzt(regeln), "");
    } else {
        // Must stop the test if there is no flash, because the next line reads the first element.
        ASSERT_EQ(anzeige.geblinkt.size(), 1u);
        const auto& b = anzeige.geblinkt[0];
        EXPECT_EQ(b.art, c.blinkart);
        // A stone in row 9 flashes at its own field, not at the red piece's. The column is the
        // index of the first 9 plus one: for mit({{1, 2}, {3, 9}}) index 2 gives column 3.
        if (c.blinkart == Blinkart::stein_unten) {
            const auto unten = std::find(c.steine.begin(), c.steine.end(), 9);
            EXPECT_EQ(b.spalte, unten - c.steine.begin() + 1);
            EXPECT_EQ(b.zeile, 9);
        } else {
            EXPECT_EQ(b.spalte, c.rilo_spalte);
            EXPECT_EQ(b.zeile, c.rilo_zeile);
        }
        // By now the rules have gone on to the next game, so the losing position can be read only
        // from the snapshot.
        EXPECT_EQ(b.lage.rilo_spalte, c.rilo_spalte);
        EXPECT_EQ(b.lage.rilo_zeile, c.rilo_zeile);
        EXPECT_EQ(steine_von(b.lage), c.steine);
        EXPECT_EQ(stand.verlorene_partien, 1);
        EXPECT_FALSE(regeln.Spieler);
    }
}

// The rules test after each single step. In the second case the red piece is at (4, 6) and stone 5
// goes from row 5 to 6, lands beside it and sends it to row 9 for one point; the second 5 moves
// the stone on to 7. Tested just at the end, rows 6 and 7 would not meet. In the case of the later
// steps, stone 4 reaches row 8 when the red piece is already in row 9, so it costs nothing more.
// In the last case stone 2 stays put, as the game ends first.
INSTANTIATE_TEST_SUITE_P(
    Throws, RiloWuerfeln,
    ::testing::Values(WurfFall{"DoubleMovesOneStoneTwoRows",
                               {5, 9, mit({{5, 5}})},
                               {5, 5, 2},
                               Ausgang::laeuft,
                               5,
                               9,
                               mit({{5, 7}, {2, 2}}),
                               0},
                      WurfFall{"DoubleTestsAfterEachOfItsTwoSteps",
                               {4, 6, mit({{5, 5}})},
                               {5, 5, 8},
                               Ausgang::laeuft,
                               4,
                               9,
                               mit({{5, 7}, {8, 2}}),
                               -1},
                      WurfFall{"StoneComingRightOfTheRedPieceSendsItBack",
                               {4, 6, mit({{5, 5}})},
                               {5, 3, 2},
                               Ausgang::laeuft,
                               4,
                               9,
                               mit({{5, 6}, {3, 2}, {2, 2}}),
                               -1},
                      WurfFall{"StoneComingLeftOfTheRedPieceSendsItBack",
                               {6, 6, mit({{5, 5}})},
                               {5, 3, 2},
                               Ausgang::laeuft,
                               6,
                               9,
                               mit({{5, 6}, {3, 2}, {2, 2}}),
                               -1},
                      WurfFall{"PassedStoneThrownAgainSendsTheRedPieceBack",
                               {3, 4, mit({{3, 6}})},
                               {1, 3, 2},
                               Ausgang::laeuft,
                               3,
                               9,
                               mit({{1, 2}, {3, 7}, {2, 2}}),
                               -1},
                      WurfFall{"StoneAheadInTheRedPiecesColumnDoesNotSendItBack",
                               {5, 9, mit({{5, 5}})},
                               {5, 3, 2},
                               Ausgang::laeuft,
                               5,
                               9,
                               mit({{5, 6}, {3, 2}, {2, 2}}),
                               0},
                      WurfFall{"LaterStepsSeeTheRedPieceWhereEarlierStepsLeftIt",
                               {4, 6, mit({{5, 5}, {4, 7}})},
                               {5, 4, 2},
                               Ausgang::laeuft,
                               4,
                               9,
                               mit({{5, 6}, {4, 8}, {2, 2}}),
                               -1},
                      WurfFall{"BorderlessStoneOfColumnNineBesideColumnOneSendsBackFree",
                               {1, 5, mit({{9, 4}}), true},
                               {6, 9, 2},
                               Ausgang::laeuft,
                               1,
                               9,
                               mit({{6, 2}, {9, 5}, {2, 2}}),
                               0},
                      WurfFall{"BorderlessStoneOfColumnOneBesideColumnNineSendsBackFree",
                               {9, 5, mit({{1, 4}}), true},
                               {1, 3, 2},
                               Ausgang::laeuft,
                               9,
                               9,
                               mit({{1, 5}, {3, 2}, {2, 2}}),
                               0},
                      WurfFall{"OrdinaryBoardColumnsOneAndNineAreNoNeighbours",
                               {1, 5, mit({{9, 4}})},
                               {6, 9, 2},
                               Ausgang::laeuft,
                               1,
                               5,
                               mit({{6, 2}, {9, 5}, {2, 2}}),
                               0},
                      WurfFall{"StoneLandingOnTheRedPieceLoses",
                               {5, 6, mit({{5, 5}})},
                               {5, 3, 2},
                               Ausgang::verloren,
                               5,
                               6,
                               mit({{5, 6}}),
                               0,
                               Blinkart::rilo_getroffen},
                      WurfFall{"StoneReachingRowNineLosesBeforeAnyOtherTest",
                               {3, 4, mit({{3, 8}})},
                               {1, 3, 2},
                               Ausgang::verloren,
                               3,
                               4,
                               mit({{1, 2}, {3, 9}}),
                               0,
                               Blinkart::stein_unten}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows single throws through the log, the stake and the refusals, where the tables above
// compare just the resulting position and points.
class RiloWurfAblauf : public ::testing::Test, protected RiloTisch {};

// The display gets the numbers and the new message first, then one call per stone in the order
// thrown. Pending events are let through after the last stone, and the stake is locked at the very
// end.
TEST_F(RiloWurfAblauf, ShowsTheThrowBeforeAnyStoneMovesAndFreesEventsAtTheEnd) {
    vor_dem_wurf({5, 9, mit({{5, 5}})});
    zufall.pushGemischt(5, 3, 2);
    regeln.wurf_ausfuehren();
    ASSERT_EQ(anzeige.wuerfe.size(), 1u);
    EXPECT_EQ(anzeige.wuerfe[0].Zahl(1), 5);
    EXPECT_EQ(anzeige.wuerfe[0].Zahl(2), 3);
    EXPECT_EQ(anzeige.wuerfe[0].Zahl(3), 2);
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{"wurf", "meldung Sie müssen ziehen",
                                                     "stein 5 5->6", "stein 3 1->2", "stein 2 1->2",
                                                     "ereignisse", "geld gesperrt"}));
}

TEST_F(RiloWurfAblauf, TheFirstThrowFixesTheStakeUntilTheNextGame) {
    regeln.neues_spiel();
    EXPECT_TRUE(regeln.geld.einsatz_aenderbar);
    // Ten more than the starting credit of 5000, so the throw is refused and the stake stays open
    // to change. One step down makes it equal to the credit, which is accepted.
    stand.Einsatz = 5010;
    regeln.wurf_ausfuehren();  // refused: the stake may still be lowered
    EXPECT_TRUE(regeln.geld.einsatz_aenderbar);
    regeln.geld.verringern();
    EXPECT_EQ(stand.Einsatz, 5000);

    // From the Y setup these numbers move stones 1, 3 and 2 to rows 2, 4 and 3. None comes near
    // row 9 or the red piece, so the game goes on and the lock can be checked.
    zufall.pushGemischt(1, 3, 2);
    regeln.wurf_ausfuehren();
    EXPECT_FALSE(regeln.geld.einsatz_aenderbar);
    // Once the stake is locked, both commands must leave it at 5000; the next new game unlocks it
    // again.
    regeln.geld.erhoehen();
    regeln.geld.loeschen();
    EXPECT_EQ(stand.Einsatz, 5000);

    regeln.neues_spiel();
    EXPECT_TRUE(regeln.geld.einsatz_aenderbar);
}

TEST_F(RiloWurfAblauf, SecondThrowBeforeTheMoveIsRefused) {
    vor_dem_zug({5, 9, mit({{5, 5}})});
    // Plants an old money message. A throw refused because the player has to move must end before
    // it reaches the money display, so the recorder's text stays empty.
    regeln.geld.Meldg = "Einsatz zu hoch!!!";
    regeln.wurf_ausfuehren();  // the scripted source is empty: a throw would fail
    EXPECT_TRUE(regeln.Spieler);
    EXPECT_EQ(steine_von(regeln), mit({{5, 5}}));
    EXPECT_EQ(anzeige.geldmeldung, "");
    EXPECT_TRUE(anzeige.wuerfe.empty());
}

// 110 against a credit of 100 is refused before a number is drawn: the source is still empty here,
// the stones stay where they are and the dice keep the turn.
TEST_F(RiloWurfAblauf, StakeAboveCreditRefusesTheThrow) {
    stand.Einsatz = 110;
    stand.Kredit = 100;
    vor_dem_wurf({5, 9, mit({{5, 5}})});
    regeln.wurf_ausfuehren();
    EXPECT_FALSE(regeln.Spieler);
    EXPECT_EQ(steine_von(regeln), mit({{5, 5}}));
    EXPECT_EQ(anzeige.geldmeldung, "Einsatz zu hoch!!!");
    EXPECT_EQ(anzeige.geld_gezeigt, 1);
    EXPECT_TRUE(anzeige.wuerfe.empty());

    // A stake equal to the credit is allowed. The accepted throw also clears the message left by
    // the refusal.
    stand.Einsatz = 100;
    zufall.pushGemischt(5, 3, 2);
    regeln.wurf_ausfuehren();
    EXPECT_EQ(anzeige.geldmeldung, "");
    EXPECT_TRUE(regeln.Spieler);
}

// Stone 3 lies below the red piece, in row 6 against row 4, and moves to row 7. That sends the
// piece straight down its own column to row 9, drawn as one move.
TEST_F(RiloWurfAblauf, TheRedPieceSentBackIsDrawnAtRowNineOfItsColumn) {
    vor_dem_wurf({3, 4, mit({{3, 6}})});
    zufall.pushGemischt(1, 3, 2);
    regeln.wurf_ausfuehren();
    EXPECT_NE(std::find(anzeige.log.begin(), anzeige.log.end(), "rilo 3,4->3,9"),
              anzeige.log.end());
    // The display must already show the points after the deduction, in the same form that
    // punktetext gives.
    EXPECT_EQ(anzeige.punkte, regeln.punktetext());
}

// ---- The player's turn ----

enum class Ergebnis { abgelehnt, gezogen, gewonnen };

// One step of the player: the position before it, the step, and the outcome. A step may be
// refused, carried out with the dice next, or win the game.
struct ZugFall {
    const char* name;
    Lage vorher;
    int dx, dy;
    Ergebnis ergebnis;
    // The position after the move (for a win: when the red piece flashes).
    int rilo_spalte = 0, rilo_zeile = 0;
    // Refused cases leave these fields at zero, since the test then compares with the position
    // before the step.
    Steine steine{};
    int punkte_aenderung = 0;
};

void PrintTo(const ZugFall& f, std::ostream* os) {
    *os << f.name;
}

class RiloZiehen : public ::testing::TestWithParam<ZugFall>, protected RiloTisch {};

// Starts from 10 points, so captures show as a difference. The points are checked for refused
// steps as well, where the change must be zero.
TEST_P(RiloZiehen, MovesOrRefusesAndAppliesTheCaptureRule) {
    const auto& c = GetParam();
    stand.Punkte = 10;
    vor_dem_zug(c.vorher);
    regeln.rilo_ziehen(c.dx, c.dy);
    EXPECT_EQ(stand.Punkte, 10 + c.punkte_aenderung);
    switch (c.ergebnis) {
        // A refused step leaves no trace: the turn stays with the player, the display gets no
        // call, and the piece and the stones keep their places.
        case Ergebnis::abgelehnt:
            EXPECT_TRUE(regeln.Spieler);
            EXPECT_TRUE(anzeige.log.empty());
            EXPECT_EQ(regeln.rilo_spalte, c.vorher.rilo_spalte);
            EXPECT_EQ(regeln.rilo_zeile, c.vorher.rilo_zeile);
            EXPECT_EQ(steine_von(regeln), c.vorher.steine);
            break;
        // A carried-out step, including a pass, hands the turn to the dice. The position must also
        // satisfy the general invariants.
        case Ergebnis::gezogen:
            EXPECT_FALSE(regeln.Spieler);
            EXPECT_EQ(regeln.meldungen, "Würfeln Sie endlich");
            EXPECT_EQ(regeln.rilo_spalte, c.rilo_spalte);
            EXPECT_EQ(regeln.rilo_zeile, c.rilo_zeile);
            EXPECT_EQ(steine_von(regeln), c.steine);
            EXPECT_EQ(invarianten_verletzt(regeln), "");
            break;
        // A win is read from the snapshot at the flash, because the next game has replaced the
        // position by the time rilo_ziehen returns.
        case Ergebnis::gewonnen:
            ASSERT_EQ(anzeige.geblinkt.size(), 1u);
            EXPECT_EQ(anzeige.geblinkt[0].art, Blinkart::sieg);
            EXPECT_EQ(anzeige.geblinkt[0].lage.rilo_spalte, c.rilo_spalte);
            EXPECT_EQ(anzeige.geblinkt[0].lage.rilo_zeile, c.rilo_zeile);
            EXPECT_EQ(steine_von(anzeige.geblinkt[0].lage), c.steine);
            EXPECT_EQ(stand.gewonnene_partien, 1);
            EXPECT_FALSE(regeln.Spieler);
            break;
    }
}

// Stones beside the field reached go back to row 1 for a point each. From (5, 6) up to (5, 5)
// between stones 4 and 6 in row 5 gives 2 points; a stone on the target field refuses the step
// instead. Borderless, (9, 5) with step (1, -1) lands on (1, 4) and captures stones 2 and 9, so
// the edge counts here in full, while thrown stones sending the piece back across it cost nothing.
// In the last case stones 4 and 6 lie in row 1 already and still earn 2 points before the win.
INSTANTIATE_TEST_SUITE_P(
    Moves, RiloZiehen,
    ::testing::Values(
        ZugFall{"StepUpToAFreeField",
                {5, 6, mit({{5, 3}})},
                0,
                -1,
                Ergebnis::gezogen,
                5,
                5,
                mit({{5, 3}}),
                0},
        ZugFall{"StraightUpOntoTheStoneOfItsColumnIsRefused",
                {5, 6, mit({{5, 5}})},
                0,
                -1,
                Ergebnis::abgelehnt},
        ZugFall{"StraightDownOntoAPassedStoneIsRefused",
                {5, 6, mit({{5, 7}})},
                0,
                1,
                Ergebnis::abgelehnt},
        ZugFall{"DiagonalOntoTheTargetColumnsStoneIsRefused",
                {5, 6, mit({{4, 5}})},
                -1,
                -1,
                Ergebnis::abgelehnt},
        ZugFall{"StepBelowRowNineIsRefused", {5, 9, mit({})}, 1, 1, Ergebnis::abgelehnt},
        ZugFall{"OrdinaryBoardHasNoColumnLeftOfOne", {1, 6, mit({})}, -1, 0, Ergebnis::abgelehnt},
        ZugFall{"OrdinaryBoardHasNoColumnRightOfNine", {9, 6, mit({})}, 1, -1, Ergebnis::abgelehnt},
        ZugFall{"StepOfTwoFieldsIsRefused", {5, 6, mit({})}, 0, -2, Ergebnis::abgelehnt},
        ZugFall{"StepOfTwoRowsDownIsRefused", {5, 6, mit({})}, 0, 2, Ergebnis::abgelehnt},
        ZugFall{"StepOfTwoColumnsLeftIsRefused", {5, 6, mit({})}, -2, 0, Ergebnis::abgelehnt},
        ZugFall{"StepOfTwoColumnsRightIsRefused", {5, 6, mit({})}, 2, -1, Ergebnis::abgelehnt},
        ZugFall{"MovingBetweenTwoStonesSendsBothBack",
                {5, 6, mit({{4, 5}, {6, 5}})},
                0,
                -1,
                Ergebnis::gezogen,
                5,
                5,
                T_Reihe,
                2},
        ZugFall{"DiagonalStepBesideAStoneSendsItBack",
                {5, 6, mit({{3, 5}, {4, 7}})},
                -1,
                -1,
                Ergebnis::gezogen,
                4,
                5,
                mit({{4, 7}}),
                1},
        ZugFall{"PassChangesNothingAndHandsTheTurnToTheDice",
                {5, 6, mit({{4, 5}, {6, 7}})},
                0,
                0,
                Ergebnis::gezogen,
                5,
                6,
                mit({{4, 5}, {6, 7}}),
                0},
        ZugFall{"OrdinaryBoardCapturesNothingOverTheEdge",
                {2, 5, mit({{9, 4}})},
                -1,
                -1,
                Ergebnis::gezogen,
                1,
                4,
                mit({{9, 4}}),
                0},
        ZugFall{"BorderlessLeftFromColumnOneEntersColumnNine",
                {1, 5, mit({{8, 5}, {1, 3}}), true},
                -1,
                0,
                Ergebnis::gezogen,
                9,
                5,
                mit({{1, 3}}),
                1},
        ZugFall{"BorderlessRightFromColumnNineEntersColumnOneAndCapturesAcrossTheEdge",
                {9, 5, mit({{2, 4}, {9, 4}, {1, 2}}), true},
                1,
                -1,
                Ergebnis::gezogen,
                1,
                4,
                mit({{1, 2}}),
                2},
        ZugFall{"BorderlessDiagonalOverTheEdgeOntoAStoneIsRefused",
                {9, 5, mit({{1, 4}}), true},
                1,
                -1,
                Ergebnis::abgelehnt},
        ZugFall{"BorderlessStepBelowTheBoardIsRefused",
                {5, 9, mit({}), true},
                0,
                1,
                Ergebnis::abgelehnt},
        ZugFall{"ReachingRowOneWins",
                {6, 2, mit({{6, 3}, {5, 4}, {7, 4}})},
                0,
                -1,
                Ergebnis::gewonnen,
                6,
                1,
                mit({{6, 3}, {5, 4}, {7, 4}}),
                0},
        ZugFall{"ReachingRowOneBesideUnmovedStonesEarnsTheirPointsAndWins",
                {5, 2, mit({{5, 3}})},
                0,
                -1,
                Ergebnis::gewonnen,
                5,
                1,
                mit({{5, 3}}),
                2}),
    [](const auto& info) { return std::string(info.param.name); });

class RiloZugAblauf : public ::testing::Test, protected RiloTisch {};

// Both a real step and a pass are tried, because a pass would otherwise hand over a turn the
// player does not have.
TEST_F(RiloZugAblauf, ClickWhileTheDiceHaveTheTurnIsIgnored) {
    vor_dem_wurf({5, 6, mit({})});
    regeln.rilo_ziehen(0, -1);
    regeln.rilo_ziehen(0, 0);
    EXPECT_EQ(regeln.rilo_zeile, 6);
    EXPECT_FALSE(regeln.Spieler);
    EXPECT_TRUE(anzeige.log.empty());
}

// The log has the pass mark and the message but no move of the red piece, so a pass is not drawn
// as a step onto its own field.
TEST_F(RiloZugAblauf, PassShowsThePassMarkAndAppliesNoCapture) {
    vor_dem_zug({5, 6, mit({})});
    regeln.rilo_ziehen(0, 0);
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{"verzicht", "meldung Würfeln Sie endlich"}));
}

// The red piece is drawn first, then the stone it sends back, and the call for the next throw
// comes last.
TEST_F(RiloZugAblauf, CapturedStoneIsDrawnBackInRowOne) {
    vor_dem_zug({5, 6, mit({{4, 5}})});
    regeln.rilo_ziehen(0, -1);
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{"rilo 5,6->5,5", "stein 4 5->1",
                                                     "meldung Würfeln Sie endlich"}));
}

// ---- Points ----

struct PunkteFall {
    // The points, the games won and the total that the percentage is taken from, followed by the
    // text expected for them.
    std::int32_t punkte, gewonnen, gesamt;
    std::string text;
};

// The value is the points plus the whole percentage of games won. The fraction goes before the sum
// is formed: with -40 points and 1 of 3 won, 33.33 becomes 33 and the result is -7, whereas
// cutting the sum -6.67 would give -6. A total of zero must not be divided by. In the last case
// 100 x 30000000 is 3000000000, more than a 32-bit signed integer holds.
TEST(RiloPunkte, PointsValueDropsTheFractionAndShowsZeroAsEmpty) {
    const PunkteFall faelle[] = {
        {0, 0, 0, ""},     {7, 3, 0, "7"},  // no total yet: the points alone
        {-3, 0, 0, "-3"},  {0, 1, 3, "33"},
        {0, 2, 3, "66"},  // 66.67 is not rounded up
        {2, 2, 3, "68"},   {-33, 1, 3, ""},
        {-40, 1, 3, "-7"}, {5, 30000000, 30000000, "105"},  // 100 x won must not overflow
    };
    for (const auto& f : faelle) {
        ScriptedRandom zufall;
        Spielstand stand;
        stand.Punkte = f.punkte;
        stand.gewonnene_partien = f.gewonnen;
        stand.gesamte_partien = f.gesamt;
        RiloRecorder anzeige;
        RiloRegeln regeln(zufall, stand, anzeige);
        EXPECT_EQ(regeln.punktetext(), f.text)
            << f.punkte << " points, " << f.gewonnen << " of " << f.gesamt;
        // The text sent to the display has to be the same one that punktetext returns, including
        // the empty text for zero.
        regeln.punkte_zeigen();
        EXPECT_EQ(anzeige.punkte, f.text);
    }
}

class RiloPunkteGrenzen : public ::testing::Test, protected RiloTisch {};

// Stone 5 reaches row 6 beside the red piece and would take a point from the smallest value. The
// points must stay there, as signed overflow is undefined behaviour in C++.
TEST_F(RiloPunkteGrenzen, PointsAtTheirLimitDoNotOverflow) {
    stand.Punkte = std::numeric_limits<std::int32_t>::min();
    vor_dem_wurf({4, 6, mit({{5, 5}})});
    zufall.pushGemischt(5, 3, 2);
    regeln.wurf_ausfuehren();
    EXPECT_EQ(stand.Punkte, std::numeric_limits<std::int32_t>::min());

    stand.Punkte = std::numeric_limits<std::int32_t>::max();
    // Moving up between stones 4 and 6 would add two points to the largest value, which must hold
    // in the same way.
    vor_dem_zug({5, 6, mit({{4, 5}, {6, 5}})});
    regeln.rilo_ziehen(0, -1);
    EXPECT_EQ(stand.Punkte, std::numeric_limits<std::int32_t>::max());
}

// ---- End of a game: counters and money ----

struct EndeFall {
    // One finished game: who won, the stake and credit before it, the credit after it, whether the
    // money display is called, and whether the bank is broken.
    const char* name;
    bool sieg;
    std::int32_t einsatz, kredit;
    std::int32_t kredit_danach;
    bool geld_gezeigt;
    bool bank_gesprengt;
};

struct Partie : RiloTisch {
    // Ends the game with a win by a move or a loss by a throw.
    void beenden(bool sieg) {
        // The step to (5, 1) wins and passes between stones 4 and 6 in row 1, so a win made this
        // way also brings 2 points.
        if (sieg) {
            vor_dem_zug({5, 2, mit({{5, 3}})});
            regeln.rilo_ziehen(0, -1);
        } else {
            // Stone 5 goes from row 5 to 6 and hits the red piece on the first number. The points
            // do not change on this path.
            vor_dem_wurf({5, 6, mit({{5, 5}})});
            zufall.pushGemischt(5, 3, 2);
            regeln.wurf_ausfuehren();
        }
    }
};

void PrintTo(const EndeFall& f, std::ostream* os) {
    *os << f.name;
}

// Partie replaces the plain table as the base, which gives these tests beenden. Its caller sets
// counters and stake beforehand, since beenden changes just position, turn and log before playing.
class RiloSpielende : public ::testing::TestWithParam<EndeFall>, protected Partie {};
class RiloSpielendeAblauf : public ::testing::Test, protected Partie {};

// Checks the two stages of a game's end. The snapshot taken at the statistics shows the counters
// raised and the credit untouched; the state afterwards shows the stake settled and the next game
// laid out.
TEST_P(RiloSpielende, CountsTheGameThenSettlesTheStakeAndStartsANewGame) {
    const auto& c = GetParam();
    stand.gewonnene_partien = 3;
    stand.verlorene_partien = 4;
    stand.gesamte_partien = 7;
    stand.Punkte = 9;
    stand.Einsatz = c.einsatz;
    stand.Kredit = c.kredit;
    beenden(c.sieg);
    // The winning step captures two stones, so 9 points become 11; a loss leaves 9.
    const int punkte = c.sieg ? 9 + 2 : 9;

    // The statistics window sees the counted game and the money not yet settled.
    ASSERT_TRUE(anzeige.bei_statistik.has_value());
    EXPECT_EQ(anzeige.bei_statistik->stand.gewonnene_partien, c.sieg ? 4 : 3);
    EXPECT_EQ(anzeige.bei_statistik->stand.verlorene_partien, c.sieg ? 4 : 5);
    EXPECT_EQ(anzeige.bei_statistik->stand.Kredit, c.kredit);
    EXPECT_EQ(anzeige.statistik_gezeigt, 1);

    EXPECT_EQ(stand.Kredit, c.kredit_danach);
    // Without a stake there is nothing to settle, and the money display is not called.
    EXPECT_EQ(anzeige.geld_gezeigt, c.geld_gezeigt ? 1 : 0);
    // Saved after every game, so a crash or a kill loses nothing; a broken bank is in it.
    EXPECT_EQ(anzeige.statistik_gespeichert, 1);
    // Breaking the bank starts over: the counters, the stake and the points go to zero, and the
    // credit returns to its starting 5000, as kredit_danach says for this case.
    if (c.bank_gesprengt) {
        EXPECT_EQ(stand.gewonnene_partien, 0);
        EXPECT_EQ(stand.verlorene_partien, 0);
        EXPECT_EQ(stand.gesamte_partien, 0);
        EXPECT_EQ(stand.Einsatz, 0);
        EXPECT_EQ(stand.Punkte, 0);
    } else {
        EXPECT_EQ(stand.gewonnene_partien, c.sieg ? 4 : 3);
        EXPECT_EQ(stand.verlorene_partien, c.sieg ? 4 : 5);
        EXPECT_EQ(stand.gesamte_partien, 7);  // only the statistics window sums up
        EXPECT_EQ(stand.Einsatz, c.einsatz);
        EXPECT_EQ(stand.Punkte, punkte);
    }

    // A new game follows at once, in the dice's turn.
    EXPECT_EQ(regeln.rilo_spalte, 5);
    EXPECT_EQ(regeln.rilo_zeile, 9);
    // The setup option was not touched, so the next game comes in the Y setup that the rules start
    // with.
    EXPECT_EQ(steine_von(regeln), (Steine{1, 2, 3, 4, 5, 4, 3, 2, 1}));
    EXPECT_FALSE(regeln.Spieler);
    EXPECT_EQ(regeln.meldungen, "Würfeln Sie endlich");
    EXPECT_TRUE(anzeige.geldbefehl_frei);
}

// The limit itself still belongs to the player: 4999990 + 10 is exactly 5000000 and stays, while
// 4999990 + 20 is 5000010 and breaks the bank. At the other end, a lost stake of 5000 may take the
// credit down to zero.
INSTANTIATE_TEST_SUITE_P(
    Money, RiloSpielende,
    ::testing::Values(
        EndeFall{"WinWithoutStake", true, 0, 5000, 5000, false, false},
        EndeFall{"LossWithoutStake", false, 0, 5000, 5000, false, false},
        EndeFall{"WinAddsTheStake", true, 100, 5000, 5100, true, false},
        EndeFall{"LossTakesTheStake", false, 100, 5000, 4900, true, false},
        EndeFall{"LossOfTheWholeCredit", false, 5000, 5000, 0, true, false},
        EndeFall{"WinUpToExactlyFiveMillionKeepsTheBank", true, 10, 4999990, 5000000, true, false},
        EndeFall{"WinAboveFiveMillionBreaksTheBank", true, 20, 4999990, 5000, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The captured stones are drawn even though they go from row 1 to row 1. The stake makes the money
// display appear, and saving follows the settlement, so the stored state has the new credit.
TEST_F(RiloSpielendeAblauf, WinShowsFlashMessageStatisticsMoneyInThisOrder) {
    stand.Einsatz = 10;
    beenden(true);
    const std::vector<std::string> erwartet{"rilo 5,2->5,1",
                                            "stein 4 1->1",
                                            "stein 6 1->1",
                                            "blinken",
                                            "meldung Sie haben gewonnen",
                                            "statistik",
                                            "geld",
                                            "speichern",
                                            "zuruecksetzen"};
    // Ensures there are enough entries for the range copied below. The log goes on with the
    // drawing of the new game, so just its beginning is compared.
    ASSERT_GE(anzeige.log.size(), erwartet.size());
    EXPECT_EQ(std::vector<std::string>(anzeige.log.begin(), anzeige.log.begin() + erwartet.size()),
              erwartet);
    EXPECT_EQ(anzeige.bei_statistik->stand.gewonnene_partien, 1);
}

// At the flash the red piece is still in row 6, where the stone hit it, and has not been put back
// to row 9 for the new game.
TEST_F(RiloSpielendeAblauf, LossFlashesThenSaysSoThenCountsInTheStatistics) {
    beenden(false);
    ASSERT_EQ(anzeige.geblinkt.size(), 1u);
    EXPECT_EQ(anzeige.geblinkt[0].lage.rilo_zeile, 6);
    EXPECT_EQ(anzeige.bei_statistik->stand.verlorene_partien, 1);
    const auto blinken = std::find(anzeige.log.begin(), anzeige.log.end(), "blinken");
    // std::find gives the end of the log for a missing entry. If the message never came, the last
    // comparison below would fail, since nothing lies behind the end.
    EXPECT_LT(blinken,
              std::find(anzeige.log.begin(), anzeige.log.end(), "meldung Sie haben verloren !"));
    const auto meldung =
        std::find(anzeige.log.begin(), anzeige.log.end(), "meldung Sie haben verloren !");
    const auto statistik = std::find(anzeige.log.begin(), anzeige.log.end(), "statistik");
    EXPECT_LT(meldung, statistik);
}

// Plays a win and then a loss on the same table with both counters full. Each game would add one
// to its counter, and both must stay at the largest value.
TEST_F(RiloSpielendeAblauf, CountersAtTheirLimitDoNotOverflow) {
    stand.gewonnene_partien = std::numeric_limits<std::int32_t>::max();
    stand.verlorene_partien = std::numeric_limits<std::int32_t>::max();
    beenden(true);
    beenden(false);
    EXPECT_EQ(stand.gewonnene_partien, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(stand.verlorene_partien, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
