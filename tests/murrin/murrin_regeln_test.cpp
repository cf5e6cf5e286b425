/*
 * Drives the rules of a dice and stones game on a 9 by 9 board without a window. A scripted source
 * supplies the dice, the rules change two boards and a shared Spielstand, and the recorder turns
 * each call on the window into a line of text, so a test can compare the end state as well as the
 * order of what was shown. The tests follow a game from the throw through the red stones, captures
 * and settling of the stake to the next game. A test that lays out a board must also set the turn
 * flags it needs, because legen writes only the two boards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "murrin_recorder.h"
#include "murrin_regeln.h"
#include "scripted_random.h"
#include "text.h"

using namespace kit;
using namespace murrin;

namespace {

using Zeilen = std::vector<std::string>;

// A running game with a recorder and a scripted source.
struct MurrinSpiel {
    // Starting a game already writes to the log, so the log is emptied afterwards. A test can then
    // compare the whole log with just the calls it causes itself.
    MurrinSpiel() {
        regeln.neues_spiel();
        anzeige.clear();
    }
    // Queues the three numbers before the throw asks for them. They come out as first, second and
    // third number in the order given: werfen(2, 3, 4) is logged as "wurf 2 3 4". The throw still
    // goes through the checks of stake and turn.
    void werfen(int a, int b, int c) {
        zufall.pushGeordnet(a, b, c);
        regeln.wurf_ausfuehren();
    }
    // The player is to set a stone in a game whose first stone has been set.
    void am_zug(bool zweiter) {
        // Sets only the turn, not the stones. With freier_erster_stein false, the next red stone
        // must touch red, so the board laid out beforehand needs a red stone next to the field the
        // test wants to set.
        regeln.Spieler = true;
        regeln.zweiter_stein = zweiter;
        regeln.freier_erster_stein = false;
    }
    // Goes through felder, which also scans the ring around the board, so a stone left in row or
    // column 0 or 10 counts as not empty.
    bool steht_leer() const {
        return felder(regeln.rote_steine).empty() && felder(regeln.blaue_steine).empty();
    }

    // The order of these members matters: they are built from top to bottom, the recorder keeps a
    // reference to stand, and the rules are handed the other three. Moving regeln further up would
    // pass it objects that do not exist yet.
    ScriptedRandom zufall;
    Spielstand stand;
    MurrinRecorder anzeige{stand};
    MurrinRegeln regeln{zufall, stand, anzeige};
};

// GoogleTest builds a new fixture for each test, so boards, credit, script and log begin afresh
// every time and no test depends on another having run.
class Murrin : public ::testing::Test, protected MurrinSpiel {};

// --- The dice's turn ---------------------------------------------------------------

struct Wurffall {
    // Becomes the last part of the generated test name, so it may hold only letters, digits and
    // underscores and must differ within its suite.
    const char* name;
    int a, b, c;
    // The views point into string literals, which live as long as the program, so the cases can be
    // copied freely without owning the text.
    std::vector<std::string_view> brett;
    std::vector<Feld> neue_blaue;  // in the order they are drawn
};
// GoogleTest finds this overload through the namespace of the argument. Without it a failing case
// would be printed as the raw bytes of the struct instead of its name.
void PrintTo(const Wurffall& f, std::ostream* os) {
    *os << f.name;
}

class MurrinWurfpaare : public ::testing::TestWithParam<Wurffall>, protected MurrinSpiel {};

// Written as (row, column), the throw A, B, C tries (B, A), (C, A), (A, B), (C, B), (A, C), (B, C)
// in that order. When two numbers are equal, pairs coincide and the later ones find their field
// taken: 5, 5, 7 leaves (5, 5), (7, 5) and (5, 7).
TEST_P(MurrinWurfpaare, SetsBlueOnTheFreeFieldsOfTheSixPairsInOrder) {
    const auto& f = GetParam();
    legen(regeln, f.brett);
    // Stones on the board stand for a game under way, in which the free first stone has been used
    // up. The cases with an empty board keep the flag as a new game sets it.
    if (!f.brett.empty()) regeln.freier_erster_stein = false;
    auto blaue_vorher = felder(regeln.blaue_steine);
    werfen(f.a, f.b, f.c);

    // Compares the drawing order, which is the order of the pairs. The check of the board further
    // down cannot see that order, since felder lists stones by column.
    EXPECT_EQ(anzeige.blaue, f.neue_blaue);
    auto erwartet = blaue_vorher;
    erwartet.insert(erwartet.end(), f.neue_blaue.begin(), f.neue_blaue.end());
    // Sorts by column and then by row, the order in which felder returns its fields. The plain
    // order of the pairs would compare rows first and the two lists would not line up.
    std::sort(erwartet.begin(), erwartet.end(), [](Feld x, Feld y) {
        return std::pair(x.second, x.first) < std::pair(y.second, y.first);
    });
    EXPECT_EQ(felder(regeln.blaue_steine), erwartet);
    // None of these boards leads to a capture or an end of the game, so a throw must leave every
    // blue stone standing and pass the turn to the player.
    EXPECT_TRUE(anzeige.gefangen.empty());
    EXPECT_TRUE(regeln.Spieler);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, MurrinWurfpaare,
    ::testing::Values(Wurffall{"three_different_numbers_set_six",
                               2,
                               3,
                               4,
                               {},
                               {{3, 2}, {4, 2}, {2, 3}, {4, 3}, {2, 4}, {3, 4}}},
                      Wurffall{"A_equals_B_sets_three", 5, 5, 7, {}, {{5, 5}, {7, 5}, {5, 7}}},
                      Wurffall{"A_equals_C_sets_three", 2, 3, 2, {}, {{3, 2}, {2, 2}, {2, 3}}},
                      Wurffall{"B_equals_C_sets_three", 1, 4, 4, {}, {{4, 1}, {1, 4}, {4, 4}}},
                      Wurffall{"first_number_is_the_column",
                               9,
                               1,
                               8,
                               {},
                               {{1, 9}, {8, 9}, {9, 1}, {8, 1}, {9, 8}, {1, 8}}},
                      Wurffall{"taken_fields_set_nothing_and_no_other_is_sought",
                               2,
                               3,
                               4,
                               {".........", "...b.....", ".r.......", ".........", "........."},
                               {{4, 2}, {2, 3}, {4, 3}, {3, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

// After the first throw there is no red stone at all, and so no free field next to red either.
// That must not be taken for a walled-in red side: the game goes on, nothing is counted as lost,
// and the margin is 0 - 6 = -6. Without a capture the count is shown once.
TEST_F(Murrin, FirstThrowHandsTheTurnToThePlayerWithoutEndingTheGame) {
    werfen(2, 3, 4);
    const Zeilen erwartet{"geld_menue aus",
                          "geld_meldung ",
                          "wurf 2 3 4",
                          "blau 3 2",
                          "blau 4 2",
                          "blau 2 3",
                          "blau 4 3",
                          "blau 2 4",
                          "blau 3 4",
                          "zaehlung 0 6 -6",
                          "meldung Sie müssen ziehen",
                          "zug Erster Zug"};
    EXPECT_EQ(anzeige.log, erwartet);
    EXPECT_TRUE(regeln.Spieler);
    EXPECT_FALSE(regeln.zweiter_stein);
    EXPECT_FALSE(regeln.spielende);
    EXPECT_EQ(stand.verlorene_partien, 0);
    EXPECT_EQ(regeln.blau_gesamt, 6);
    EXPECT_EQ(stand.Punkte, -6);
}

// The refusal comes before the dice are touched: no number is drawn, the board stays empty and the
// turn stays with the dice. The money window opens in its plain form here, not in the one logged
// as "geldfenster_warten" at the end of a game.
TEST_F(Murrin, StakeAboveCreditRefusesTheThrowAndShowsTheMoneyWindow) {
    stand.Kredit = 0;
    stand.Einsatz = 10;
    regeln.wurf_ausfuehren();
    const Zeilen erwartet{"geld_menue aus", "geld_meldung Einsatz zu hoch!!!", "geldfenster"};
    EXPECT_EQ(anzeige.log, erwartet);
    EXPECT_EQ(zufall.used(), 0u);
    EXPECT_FALSE(regeln.Spieler);
    EXPECT_TRUE(steht_leer());
}

// The limit itself is allowed; only a stake greater than the credit is refused. The second log
// line is the money message, which a permitted throw shows with empty text.
TEST_F(Murrin, StakeEqualToCreditIsThrown) {
    stand.Kredit = 40;
    stand.Einsatz = 40;
    werfen(2, 3, 4);
    EXPECT_EQ(anzeige.log[1], "geld_meldung ");
    EXPECT_EQ(anzeige.blaue.size(), 6u);
}

// The money menu is switched off and the money message emptied even though no throw follows. The
// log holds no "wurf" line, and the six stones of the first throw are still the only blue ones.
TEST_F(Murrin, ThrowWhileThePlayerMustMoveDoesNotThrow) {
    werfen(2, 3, 4);
    anzeige.clear();
    regeln.wurf_ausfuehren();
    const Zeilen erwartet{"geld_menue aus", "geld_meldung "};
    EXPECT_EQ(anzeige.log, erwartet);
    EXPECT_EQ(zufall.left(), 0u);
    EXPECT_EQ(felder(regeln.blaue_steine).size(), 6u);
}

TEST_F(Murrin, EveryFieldIsReachedWithTheChanceOfItsShade) {
    // All 216 faces of the three dice, each through the rules on an empty board.
    std::array<std::array<int, 10>, 10> treffer{};
    // Counts stones over all throws, to check the total against the sum of the single fields'
    // chances.
    int steine = 0;
    for (int f1 = 1; f1 <= 6; ++f1) {
        for (int f2 = 1; f2 <= 6; ++f2) {
            for (int f3 = 1; f3 <= 6; ++f3) {
                // Each throw hands the turn to the player, and a throw during the player's turn
                // does nothing. A new game gives the turn back to the dice and clears the stones,
                // so each combination is counted by itself.
                regeln.neues_spiel();
                zufall.pushWhole(f1, 6);
                zufall.pushWhole(f2, 6);
                zufall.pushWhole(f3, 6);
                regeln.wurf_ausfuehren();
                for (auto [z, s] : felder(regeln.blaue_steine)) {
                    ++treffer[z][s];
                    ++steine;
                }
            }
        }
    }
    std::array<int, 3> anzahl{};
    for (int z = 1; z <= 9; ++z) {
        for (int s = 1; s <= 9; ++s) {
            const auto art = MurrinRegeln::feldart(z, s);
            // The kind of field serves directly as index, so the order of the enumerators is part
            // of the check at the end: diagonal first, then gruppe, then the remaining kind.
            ++anzahl[static_cast<int>(art)];
            const int in_216 = art == MurrinRegeln::Feldart::diagonal ? 6
                               : art == MurrinRegeln::Feldart::gruppe ? 12
                                                                      : 16;
            EXPECT_EQ(treffer[z][s], in_216) << "row " << z << " column " << s;
        }
    }
    EXPECT_EQ(anzahl, (std::array<int, 3>{9, 18, 54}));
    // The field counts give 9 * 6 + 18 * 12 + 54 * 16 = 1134 stones, and 1134 * 4 equals 216 * 21.
    // Multiplying by four keeps the average of 5.25 in whole numbers.
    EXPECT_EQ(steine * 4, 216 * 21);  // 5.25 stones a throw on average
}

// --- The player's stone ------------------------------------------------------------

struct Steinfall {
    const char* name;
    std::vector<std::string_view> brett;
    // The state of the turn before the stone is set. Each case gives all three flags, because the
    // answer for one and the same field can depend on them.
    bool Spieler, zweiter_stein, freier_erster_stein;
    Feld feld;
    bool gesetzt;
};
void PrintTo(const Steinfall& f, std::ostream* os) {
    *os << f.name;
}

class MurrinSteinSetzen : public ::testing::TestWithParam<Steinfall>, protected MurrinSpiel {};

// A refused stone must leave no trace: no line in the log, both boards as before and all three
// flags unchanged, so the player can try another field in the same turn. An accepted stone always
// ends the freedom of the first stone.
TEST_P(MurrinSteinSetzen, IsSetOnlyOnAFreeFieldTouchingRedUnlessItIsTheFreeFirstStone) {
    const auto& f = GetParam();
    legen(regeln, f.brett);
    regeln.Spieler = f.Spieler;
    regeln.zweiter_stein = f.zweiter_stein;
    regeln.freier_erster_stein = f.freier_erster_stein;
    const auto rote_vorher = regeln.rote_steine;
    const auto blaue_vorher = regeln.blaue_steine;

    regeln.stein_setzen(f.feld.first, f.feld.second);

    if (f.gesetzt) {
        EXPECT_EQ(anzeige.rote, std::vector<Feld>{f.feld});
        EXPECT_EQ(regeln.rote_steine[f.feld.first][f.feld.second], 1);
        EXPECT_FALSE(regeln.freier_erster_stein);
    } else {
        EXPECT_TRUE(anzeige.log.empty());
        EXPECT_EQ(regeln.rote_steine, rote_vorher);
        EXPECT_EQ(regeln.blaue_steine, blaue_vorher);
        EXPECT_EQ(regeln.Spieler, f.Spieler);
        EXPECT_EQ(regeln.zweiter_stein, f.zweiter_stein);
        EXPECT_EQ(regeln.freier_erster_stein, f.freier_erster_stein);
    }
}

// Red stands on (5, 5) with blue directly below it on (6, 5). That leaves three free fields
// touching red: (4, 5), (5, 4) and (5, 6).
const std::vector<std::string_view> mitte{".........", ".........", ".........",
                                          ".........", "....r....", "....b...."};

// The cases just off the board lie next to a red stone where contact is required, for example (0,
// 1) above red on (1, 1), so the contact test alone would accept them. The free first stone needs
// no contact, so its cases at (5, 10) and (-1, 3) check the range by itself; row -1 must be
// refused before it is used as an index.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MurrinSteinSetzen,
    ::testing::Values(
        Steinfall{"refused_while_the_dice_are_to_throw", mitte, false, false, false, {5, 6}, false},
        Steinfall{"refused_on_a_red_field", mitte, true, false, false, {5, 5}, false},
        Steinfall{"refused_on_a_blue_field", mitte, true, false, false, {6, 5}, false},
        Steinfall{
            "free_first_stone_may_stand_alone", {"b........"}, true, false, true, {9, 9}, true},
        Steinfall{"free_first_stone_still_needs_a_free_field",
                  {"b........"},
                  true,
                  false,
                  true,
                  {1, 1},
                  false},
        Steinfall{"second_stone_touching_along_a_row", mitte, true, true, false, {5, 6}, true},
        Steinfall{"second_stone_touching_along_a_column", mitte, true, true, false, {4, 5}, true},
        Steinfall{"diagonal_contact_does_not_count", mitte, true, true, false, {6, 6}, false},
        Steinfall{"a_gap_of_one_field_does_not_count", mitte, true, true, false, {5, 7}, false},
        Steinfall{"later_first_stone_must_touch_too", mitte, true, false, false, {1, 1}, false},
        Steinfall{"later_first_stone_touching_red", mitte, true, false, false, {5, 4}, true},
        Steinfall{"row_zero_is_off_the_board", {"r........"}, true, true, false, {0, 1}, false},
        Steinfall{"row_ten_is_off_the_board",
                  {"", "", "", "", "", "", "", "", "r........"},
                  true,
                  true,
                  false,
                  {10, 1},
                  false},
        Steinfall{"column_ten_is_off_the_board", {"........r"}, true, true, false, {1, 10}, false},
        Steinfall{
            "a_free_first_stone_off_the_board_is_refused", {}, true, false, true, {5, 10}, false},
        Steinfall{"negative_row_is_refused", {}, true, false, true, {-1, 3}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The margin is red minus blue, so against six blue stones it goes from 1 - 6 = -5 to 2 - 6 = -4.
// The turn passes to the dice only after the second stone, and the labels change with each stone.
TEST_F(Murrin, TwoStonesMakeATurnAndThenTheDiceMustThrow) {
    werfen(2, 3, 4);
    anzeige.clear();
    regeln.stein_setzen(7, 7);
    EXPECT_TRUE(regeln.Spieler);
    EXPECT_TRUE(regeln.zweiter_stein);
    EXPECT_FALSE(regeln.freier_erster_stein);
    const Zeilen nach_erstem{"rot 7 7", "zaehlung 1 6 -5", "meldung Sie müssen ziehen",
                             "zug Zweiter Zug"};
    EXPECT_EQ(anzeige.log, nach_erstem);

    anzeige.clear();
    regeln.stein_setzen(7, 8);
    EXPECT_FALSE(regeln.Spieler);
    EXPECT_FALSE(regeln.zweiter_stein);
    const Zeilen nach_zweitem{"rot 7 8", "zaehlung 2 6 -4", "meldung Würfeln Sie endlich", "zug "};
    EXPECT_EQ(anzeige.log, nach_zweitem);

    // The next turn's first stone is no longer free.
    werfen(2, 3, 4);
    // The repeated throw finds its six fields taken and sets nothing, but still hands over the
    // turn. (1, 1) is free yet far from red on (7, 7) and (7, 8), so it is refused; the refusal
    // costs no stone, and (6, 7) is then accepted above (7, 7).
    regeln.stein_setzen(1, 1);
    EXPECT_EQ(regeln.rote_steine[1][1], 0);
    regeln.stein_setzen(6, 7);
    EXPECT_EQ(regeln.rote_steine[6][7], 1);
}

// --- Captures ----------------------------------------------------------------------

struct Fangfall {
    const char* name;
    std::vector<std::string_view> brett;
    // At most two stones per case, since the turn then goes to the dice and a third would be
    // refused. Each must touch red at the moment it is set.
    std::vector<Feld> steine;  // red stones set one after another, the first of a turn first
    std::vector<Feld> gefangen;
};
void PrintTo(const Fangfall& f, std::ostream* os) {
    *os << f.name;
}

class MurrinFangen : public ::testing::TestWithParam<Fangfall>, protected MurrinSpiel {};

// Only neighbours on the board count, so a corner falls to two red stones, an edge field to three
// and an inner field to four. A captured field becomes free on both boards; it does not turn red.
TEST_P(MurrinFangen, TakesBlueWhoseOnBoardNeighboursAreAllRed) {
    const auto& f = GetParam();
    legen(regeln, f.brett);
    am_zug(false);
    const auto blaue_vorher = felder(regeln.blaue_steine);
    for (auto [sz, ss] : f.steine) regeln.stein_setzen(sz, ss);

    // Stops the test if a stone was refused, because the missing capture would then say nothing
    // about the capture rule.
    ASSERT_EQ(anzeige.rote, f.steine);
    EXPECT_EQ(anzeige.gefangen, f.gefangen);
    EXPECT_EQ(regeln.gefangene, static_cast<int>(f.gefangen.size()));
    for (auto [gz, gs] : f.gefangen) {
        EXPECT_EQ(regeln.blaue_steine[gz][gs], 0);
        EXPECT_EQ(regeln.rote_steine[gz][gs], 0);
    }
    EXPECT_EQ(felder(regeln.blaue_steine).size(), blaue_vorher.size() - f.gefangen.size());
    // A captured stone counts for red in addition to the red stones on the board. The total is
    // therefore larger than the number of red stones as soon as something has been taken.
    EXPECT_EQ(regeln.rot_gesamt,
              static_cast<int>(felder(regeln.rote_steine).size() + f.gefangen.size()));
}

// In the last case (2, 2) closes both (2, 1) and (1, 2). The stone in column 1 is taken first; a
// scan by rows would start with (1, 2) and change the order in which the captures are shown.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MurrinFangen,
    ::testing::Values(Fangfall{"corner_needs_two", {"br.......", ".r......."}, {{2, 1}}, {{1, 1}}},
                      Fangfall{"far_corner_needs_two",
                               {"", "", "", "", "", "", "", ".......rr", "........b"},
                               {{9, 8}},
                               {{9, 9}}},
                      Fangfall{"edge_needs_three", {"...rbr...", ".....r..."}, {{2, 5}}, {{1, 5}}},
                      Fangfall{
                          "edge_with_two_of_three_stays", {"...rb....", "....r...."}, {{2, 4}}, {}},
                      Fangfall{"inside_needs_four",
                               {"", "", "", "....rr...", "...rb....", "...r....."},
                               {{6, 5}, {5, 6}},
                               {{5, 5}}},
                      Fangfall{"diagonal_red_does_not_capture",
                               {"", "", "", "...r.r...", "....b....", "...r.r..."},
                               {{4, 5}, {5, 4}},
                               {}},
                      Fangfall{"one_stone_takes_two_column_by_column",
                               {"rbr......", "b.r......", "r........"},
                               {{2, 2}},
                               {{2, 1}, {1, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// (9, 9) lies in the last column and (9, 2) in the second, so a pure scan by columns would take
// (9, 2) first. The corner has its own pass before that scan. The blue stone on (2, 9) has free
// neighbours and stays.
TEST_F(Murrin, CornersAreTakenBeforeTheColumnsOfTheBoard) {
    legen(regeln, {"", "", "", "", "", "", "", ".r......r", "r.r....r."});
    regeln.freier_erster_stein = false;
    werfen(9, 9, 2);  // sets (9, 9), (2, 9) and (9, 2)
    EXPECT_EQ(anzeige.blaue, (std::vector<Feld>{{9, 9}, {2, 9}, {9, 2}}));
    EXPECT_EQ(anzeige.gefangen, (std::vector<Feld>{{9, 9}, {9, 2}}));
    EXPECT_EQ(regeln.gefangene, 2);
    EXPECT_EQ(regeln.blaue_steine[2][9], 1);
}

// (2, 9) is set before (9, 2), but column 2 is scanned before column 9, so (9, 2) is taken first.
// This shows that captures wait until the whole throw has been set. (1, 9) and (9, 1) are already
// red and are skipped.
TEST_F(Murrin, CapturesRunColumnByColumnNotInTheOrderOfThePairs) {
    legen(regeln,
          {"........r", ".......r.", "........r", "", "", "", "", ".r.......", "r.r......"});
    regeln.freier_erster_stein = false;
    werfen(9, 1, 2);  // sets (2, 9), (2, 1), (9, 2) and (1, 2); two of them into traps
    EXPECT_EQ(anzeige.blaue, (std::vector<Feld>{{2, 9}, {2, 1}, {9, 2}, {1, 2}}));
    EXPECT_EQ(anzeige.gefangen, (std::vector<Feld>{{9, 2}, {2, 9}}));
}

// The second throw finds only (5, 5) free, because (7, 5) and (5, 7) still hold blue from the
// first. It is taken again and counted again: six red stones on the board plus two captures make
// 8, against 2 blue, a margin of 6. The recorder is not cleared in between, so its list holds both
// captures.
TEST_F(Murrin, ATrapTakesTheBlueStoneOfEveryThrow) {
    legen(regeln, {"", "", "", "....r....", "...r.r...", "....r...."});
    regeln.freier_erster_stein = false;
    werfen(5, 5, 7);
    EXPECT_EQ(anzeige.gefangen, (std::vector<Feld>{{5, 5}}));
    EXPECT_EQ(regeln.gefangene, 1);
    regeln.stein_setzen(3, 5);
    regeln.stein_setzen(2, 5);
    werfen(5, 5, 7);
    EXPECT_EQ(anzeige.gefangen, (std::vector<Feld>{{5, 5}, {5, 5}}));
    EXPECT_EQ(regeln.gefangene, 2);
    EXPECT_EQ(regeln.rot_gesamt, 8);
    EXPECT_EQ(regeln.blau_gesamt, 2);
    EXPECT_EQ(stand.Punkte, 6);
    EXPECT_EQ(regeln.blaue_steine[5][5], 0);
}

// Four red against three blue gives 1. Taking (5, 5) then moves the margin by two, because blue
// loses a stone and red gains one: 5 - 2 = 3. The count is therefore shown on both sides of the
// capture.
TEST_F(Murrin, ThrowCountsBeforeAndAfterItsCaptures) {
    legen(regeln, {"", "", "", "....r....", "...r.r...", "....r...."});
    regeln.freier_erster_stein = false;
    werfen(5, 5, 7);
    const Zeilen erwartet{"geld_menue aus", "geld_meldung ",
                          "wurf 5 5 7",     "blau 5 5",
                          "blau 7 5",       "blau 5 7",
                          "zaehlung 4 3 1", "gefangen 5 5",
                          "zaehlung 5 2 3", "meldung Sie müssen ziehen",
                          "zug Erster Zug"};
    EXPECT_EQ(anzeige.log, erwartet);
}

TEST_F(Murrin, PlayerMaySetRedOnACapturedField) {
    legen(regeln, {".r.......", "r........"});
    regeln.freier_erster_stein = false;
    werfen(1, 1, 2);  // only (1, 1) is free of its three fields, and it is a trap
    ASSERT_EQ(anzeige.gefangen, (std::vector<Feld>{{1, 1}}));
    regeln.stein_setzen(1, 1);
    EXPECT_EQ(regeln.rote_steine[1][1], 1);
}

// --- End of a game -----------------------------------------------------------------

// Red fills rows 1 to 3 of columns 1 to 5 but for (3, 5), walled in by eight blue stones;
// twelve more blue stones stand far off. Setting (3, 5) leaves red 15 + captured against 20.
const std::vector<std::string_view> zugemauert{
    "rrrrrb...", "rrrrrb...", "rrrr.b...", "bbbbb....", "", "", "", "bbb......", "bbbbbbbbb"};

struct Endfall {
    const char* name;
    // Decides the outcome on the fixed board: 15 red stones plus 6, 5 or 4 captures against 20
    // blue give 1, 0 or -1, which is a win, a draw or a loss.
    int gefangene;
    std::int32_t Einsatz, Kredit;
    // Pointer to the one counter that the outcome must raise by one; the test expects the other
    // two unchanged.
    std::int32_t Spielstand::*zaehler;
    const char* meldung;
    std::int32_t Kredit_danach;
    std::int32_t Punkte;
};
void PrintTo(const Endfall& f, std::ostream* os) {
    *os << f.name;
}

class MurrinSpielende : public ::testing::TestWithParam<Endfall>, protected MurrinSpiel {};

// The last stone sets off the whole ending within a single call: count, statistics window,
// settling of the stake, money window, file, new game. The order is fixed through the log, because
// the state afterwards looks the same if two windows change places.
TEST_P(MurrinSpielende, CountsTheOutcomeShowsStatisticsThenSettlesTheStake) {
    const auto& f = GetParam();
    stand.gewonnene_partien = 3;
    stand.verlorene_partien = 4;
    stand.remis_partien = 5;
    stand.Einsatz = f.Einsatz;
    stand.Kredit = f.Kredit;
    legen(regeln, zugemauert);
    // Captures are set directly instead of being played out. This works because the total for red
    // is the stones on the board plus this counter.
    regeln.gefangene = f.gefangene;
    am_zug(true);

    regeln.stein_setzen(3, 5);

    Spielstand erwartet_stand;
    erwartet_stand.gewonnene_partien = 3;
    erwartet_stand.verlorene_partien = 4;
    erwartet_stand.remis_partien = 5;
    ++(erwartet_stand.*(f.zaehler));
    EXPECT_EQ(stand.gewonnene_partien, erwartet_stand.gewonnene_partien);
    EXPECT_EQ(stand.verlorene_partien, erwartet_stand.verlorene_partien);
    EXPECT_EQ(stand.remis_partien, erwartet_stand.remis_partien);
    EXPECT_EQ(stand.Kredit, f.Kredit_danach);
    EXPECT_EQ(stand.Einsatz, f.Einsatz);
    EXPECT_EQ(stand.Punkte, f.Punkte);

    const std::string wuerfeln{"meldung Würfeln Sie endlich"};
    Zeilen erwartet{
        "rot 3 5",
        "zaehlung " + std::to_string(15 + f.gefangene) + " 20 " + std::to_string(f.Punkte),
        std::string("meldung ") + f.meldung, "zug ", "statistik_warten"};
    // Without a stake both the credit line and the money window are left out. With a stake they
    // appear after a draw too, although the credit has not changed.
    if (f.Einsatz > 0) {
        erwartet.push_back("kredit " + std::to_string(f.Kredit_danach));
        erwartet.push_back("geldfenster_warten");
    }
    // The named string has to outlive this loop, since the list holds only a pointer to its text.
    for (const char* z :
         {"statistikdatei", "neues_spiel", wuerfeln.c_str(), "zug ", "geld_menue an"})
        erwartet.push_back(z);
    EXPECT_EQ(anzeige.log, erwartet);
    // The statistics window comes before the money is settled, the money window after.
    EXPECT_EQ(anzeige.kredit_in_der_statistik, std::vector<std::int32_t>{f.Kredit});
    const auto im_geldfenster =
        f.Einsatz > 0 ? std::vector{f.Kredit_danach} : std::vector<std::int32_t>{};
    // The recorder copies the credit at the moment of each call. Reading stand afterwards would
    // show only the settled amount and could not tell which window came first.
    EXPECT_EQ(anzeige.kredit_im_geldfenster, im_geldfenster);

    // The next game has begun; the margin of the last count stays.
    EXPECT_TRUE(steht_leer());
    EXPECT_FALSE(regeln.Spieler);
    EXPECT_TRUE(regeln.freier_erster_stein);
    EXPECT_FALSE(regeln.spielende);
    EXPECT_FALSE(regeln.ausgang.has_value());
    EXPECT_EQ(regeln.gefangene, 0);
}

// The last case reaches 4999900 + 100 = 5000000 exactly and plays on with that credit, so the bank
// breaks only above five million.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MurrinSpielende,
    ::testing::Values(Endfall{"won_adds_the_stake", 6, 100, 5000, &Spielstand::gewonnene_partien,
                              "Sie haben gewonnen", 5100, 1},
                      Endfall{"lost_takes_the_stake", 4, 100, 5000, &Spielstand::verlorene_partien,
                              "Sie haben verloren!", 4900, -1},
                      Endfall{"draw_shows_the_money_window_with_the_credit_unchanged", 5, 100, 5000,
                              &Spielstand::remis_partien, "unendschieden!", 5000, 0},
                      Endfall{"stake_zero_leaves_credit_and_money_window_alone", 6, 0, 5000,
                              &Spielstand::gewonnene_partien, "Sie haben gewonnen", 5000, 1},
                      Endfall{"lost_with_stake_zero", 4, 0, 70, &Spielstand::verlorene_partien,
                              "Sie haben verloren!", 70, -1},
                      Endfall{"credit_of_exactly_five_million_keeps_the_bank", 6, 100, 4999900,
                              &Spielstand::gewonnene_partien, "Sie haben gewonnen", 5000000, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// 4999950 + 100 = 5000050 lies above the limit, so counters, stake and margin go back to zero and
// the credit to 5000. Unlike after an ordinary game, the margin does not stay.
TEST_F(Murrin, BrokenBankStartsAfreshAfterTheMoneyWindowAndRewritesTheFile) {
    stand.gewonnene_partien = 3;
    stand.verlorene_partien = 4;
    stand.remis_partien = 5;
    stand.gesamte_partien = 12;
    stand.Einsatz = 100;
    stand.Kredit = 4999950;
    legen(regeln, zugemauert);
    regeln.gefangene = 6;
    am_zug(true);

    regeln.stein_setzen(3, 5);

    EXPECT_EQ(stand.gewonnene_partien, 0);
    EXPECT_EQ(stand.verlorene_partien, 0);
    EXPECT_EQ(stand.remis_partien, 0);
    EXPECT_EQ(stand.gesamte_partien, 0);
    EXPECT_EQ(stand.Einsatz, 0);
    EXPECT_EQ(stand.Kredit, 5000);
    EXPECT_EQ(stand.Punkte, 0);
    const auto& z = anzeige.log;
    const auto geld = std::find(z.begin(), z.end(), "geldfenster_warten");
    const auto datei = std::find(z.begin(), z.end(), "statistikdatei");
    const auto neu = std::find(z.begin(), z.end(), "neues_spiel");
    // Must hold before the next line, since stepping past the end of the log is not allowed. The
    // two checks after it demand direct neighbours: money window, file, new game, with nothing in
    // between.
    ASSERT_NE(geld, z.end());
    EXPECT_EQ(datei, geld + 1);
    EXPECT_EQ(neu, datei + 1);
}

// A crash or a kill after a game must not undo it: the file is written once per game.
TEST_F(Murrin, FileIsWrittenOnceAfterEveryGame) {
    stand.Einsatz = 100;
    legen(regeln, zugemauert);
    regeln.gefangene = 6;
    am_zug(true);
    regeln.stein_setzen(3, 5);
    EXPECT_EQ(std::count(anzeige.log.begin(), anzeige.log.end(), "statistikdatei"), 1);
}

// Murrin tests the limit after every settled game, not only after a win: a credit
// still above it after a loss or a draw breaks the bank too.
struct Bankfall {
    const char* name;
    int gefangene;
    // The settled credit before the fresh start: a loss gives 6000000 - 100 = 5999900, a draw
    // leaves 6000000. Both are above the limit.
    std::int32_t Kredit_im_geldfenster;
};
void PrintTo(const Bankfall& f, std::ostream* os) {
    *os << f.name;
}

class MurrinBankgrenze : public ::testing::TestWithParam<Bankfall>, protected MurrinSpiel {};

TEST_P(MurrinBankgrenze, CreditAboveTheLimitAfterAnyOutcomeStartsAfresh) {
    const auto& f = GetParam();
    stand.gewonnene_partien = 3;
    stand.Einsatz = 100;
    stand.Kredit = 6000000;
    legen(regeln, zugemauert);
    regeln.gefangene = f.gefangene;
    am_zug(true);

    regeln.stein_setzen(3, 5);

    // The window still shows the old credit while stand holds 5000 afterwards, so the reset has to
    // come after the money window.
    EXPECT_EQ(anzeige.kredit_im_geldfenster, std::vector<std::int32_t>{f.Kredit_im_geldfenster});
    EXPECT_EQ(std::count(anzeige.log.begin(), anzeige.log.end(), "statistikdatei"), 1);
    EXPECT_EQ(stand.gewonnene_partien, 0);
    EXPECT_EQ(stand.verlorene_partien, 0);
    EXPECT_EQ(stand.remis_partien, 0);
    EXPECT_EQ(stand.Einsatz, 0);
    EXPECT_EQ(stand.Kredit, 5000);
    EXPECT_EQ(stand.Punkte, 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, MurrinBankgrenze,
                         ::testing::Values(Bankfall{"after_a_loss", 4, 5999900},
                                           Bankfall{"after_a_draw", 5, 6000000}),
                         [](const auto& info) { return std::string(info.param.name); });

// The end of the game is tested after the first stone of a turn too, not only after the second.
// The corner has just two neighbours, both blue, so red has no free field left; the margin is 1 -
// 6 = -5. The board is already empty again because the next game has begun.
TEST_F(Murrin, FirstRedStoneWalledInByBlueLosesAtOnce) {
    werfen(1, 3, 2);  // blue on (1, 2) and (2, 1) among others
    regeln.stein_setzen(1, 1);
    EXPECT_EQ(stand.verlorene_partien, 1);
    EXPECT_EQ(stand.gewonnene_partien, 0);
    EXPECT_EQ(stand.Punkte, 1 - 6);
    EXPECT_NE(std::find(anzeige.log.begin(), anzeige.log.end(), "meldung Sie haben verloren!"),
              anzeige.log.end());
    EXPECT_TRUE(steht_leer());
    EXPECT_TRUE(regeln.freier_erster_stein);
}

// Here the throw closes red in, so a game can also end during the dice's turn. The turn is then
// not handed to the player: the new game waits for a throw.
TEST_F(Murrin, ThrowThatTakesTheLastFreeNeighbourEndsTheGame) {
    legen(regeln, {"r........"});
    regeln.freier_erster_stein = false;
    werfen(1, 3, 2);  // sets (2, 1) and (1, 2) among others
    EXPECT_EQ(stand.verlorene_partien, 1);
    EXPECT_EQ(stand.Punkte, 1 - 6);
    EXPECT_TRUE(steht_leer());
    EXPECT_FALSE(regeln.Spieler);
}

TEST_F(Murrin, CaptureThatFreesAFieldKeepsTheGameRunning) {
    // Blue everywhere but a cross of four red stones and the free field in its middle.
    legen(regeln, {"", "..r......", ".r.r.....", "..r......"});
    // Fills the other 76 fields with blue. The throw 1, 3, 3 names (3, 1), (1, 3) and (3, 3), and
    // of these only the middle is still free.
    for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s)
            if (regeln.rote_steine[z][s] == 0 && !(z == 3 && s == 3)) regeln.blaue_steine[z][s] = 1;
    regeln.freier_erster_stein = false;
    werfen(1, 3, 3);  // fills (3, 3), red's only free neighbour, which is taken at once
    EXPECT_EQ(anzeige.gefangen, (std::vector<Feld>{{3, 3}}));
    // The end has to be tested after the captures. Tested before them, red would have no free
    // neighbour for a moment and the game would count as lost, although the capture frees (3, 3)
    // again.
    EXPECT_FALSE(regeln.spielende);
    EXPECT_TRUE(regeln.Spieler);
    EXPECT_EQ(stand.verlorene_partien, 0);
}

// The counter stays at its largest value. Adding one more would overflow a signed number, which is
// undefined behaviour in C++.
TEST_F(Murrin, FullCounterDoesNotOverflow) {
    stand.gewonnene_partien = std::numeric_limits<std::int32_t>::max();
    legen(regeln, zugemauert);
    regeln.gefangene = 6;
    am_zug(true);
    regeln.stein_setzen(3, 5);
    EXPECT_EQ(stand.gewonnene_partien, std::numeric_limits<std::int32_t>::max());
}

// --- New game and labels -----------------------------------------------------------

TEST_F(Murrin, NewGameEmptiesTheBoardWithItsRingAndKeepsThePoints) {
    werfen(2, 3, 4);
    regeln.stein_setzen(5, 5);
    // The ring outside rows and columns 1 to 9 is filled by hand, since stein_setzen refuses such
    // fields. A new game that cleared only the visible fields would leave these stones behind.
    regeln.rote_steine[0][4] = 1;
    regeln.blaue_steine[10][10] = 1;
    regeln.gefangene = 3;
    anzeige.clear();
    regeln.neues_spiel();
    EXPECT_EQ(regeln.rote_steine, MurrinRegeln::Brett{});
    EXPECT_EQ(regeln.blaue_steine, MurrinRegeln::Brett{});
    EXPECT_EQ(regeln.gefangene, 0);
    EXPECT_EQ(regeln.rot_gesamt, 0);
    EXPECT_EQ(regeln.blau_gesamt, 0);
    EXPECT_TRUE(regeln.freier_erster_stein);
    EXPECT_FALSE(regeln.Spieler);
    EXPECT_FALSE(regeln.zweiter_stein);
    // The totals are back at zero but the margin is still 1 - 6 = -5. neues_spiel must not count
    // again, or the result of the finished game would vanish from stand.
    EXPECT_EQ(stand.Punkte, 1 - 6);
    const Zeilen erwartet{"neues_spiel", "meldung Würfeln Sie endlich", "zug ", "geld_menue an"};
    EXPECT_EQ(anzeige.log, erwartet);
}

// The flags of a turn and the two texts that must follow from them. The pair of a false Spieler
// with a true zweiter_stein is not covered.
struct Labelfall {
    bool Spieler, zweiter_stein;
    const char* meldung;
    const char* zug;
};
void PrintTo(const Labelfall& f, std::ostream* os) {
    *os << f.meldung << " / " << f.zug;
}

class MurrinLabels : public ::testing::TestWithParam<Labelfall>, protected MurrinSpiel {};

// Calls labels_setzen directly, without a throw or a stone, and expects exactly two lines, the
// message before the move. An empty move text is still sent, so that an old label is cleared.
TEST_P(MurrinLabels, FollowTheStateOfTheTurn) {
    const auto& f = GetParam();
    regeln.Spieler = f.Spieler;
    regeln.zweiter_stein = f.zweiter_stein;
    regeln.labels_setzen();
    EXPECT_EQ(anzeige.log,
              (Zeilen{std::string("meldung ") + f.meldung, std::string("zug ") + f.zug}));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, MurrinLabels,
    ::testing::Values(Labelfall{false, false, "Würfeln Sie endlich", ""},
                      Labelfall{true, false, "Sie müssen ziehen", "Erster Zug"},
                      Labelfall{true, true, "Sie müssen ziehen", "Zweiter Zug"}),
    [](const auto& info) {
        // The name is built from the flags, because the label texts contain spaces and umlauts,
        // which a test name may not hold.
        const Labelfall& f = info.param;
        return std::string(!f.Spieler        ? "BeforeTheThrow"
                           : f.zweiter_stein ? "SecondStone"
                                             : "FirstStone");
    });

}  // namespace
