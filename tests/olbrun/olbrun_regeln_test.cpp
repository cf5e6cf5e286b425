/*
 * Checks the Olbrun rules without a window, with scripted draws standing in for chance. One path
 * feeds box texts through text_geaendert and compares the rewritten texts and the requested focus;
 * the other passes three texts to partie_spielen and compares numbers, points, outcome and
 * tallies. Texts and number arrays are used from index 1, so slot 0 stays an empty filler. Draws
 * must be scripted before the game that consumes them, two per game played, and a refused entry
 * consumes none.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "olbrun_regeln.h"
#include "scripted_random.h"

using namespace kit;
using namespace olbrun;

namespace {

// A draw r that the computer turns into the number z (the integer part of 10 r).
float zieht(int z) {
    // The added half puts the draw in the middle of its tenth, so float rounding cannot tip it
    // into a neighbour: 3 gives 0.35, and ten times that is 3.5, cut to 3.
    return (static_cast<float>(z) + 0.5f) / 10.0f;
}

// zufall is declared before spiel because members are built in that order and spiel is constructed
// from it. Draws pushed later still reach the game.
struct OlbrunFixture : ::testing::Test {
    ScriptedRandom zufall;
    Olbrun spiel{zufall};
    Spielertexte texte;

    // Types `text` into box `feld` as a whole and lets the checking run.
    Fokus tippen(int feld, const std::string& text) {
        // The text is stored first because the check reads all boxes together, and it may rewrite
        // any of them in texte.
        texte[feld] = text;
        return spiel.text_geaendert(feld, texte);
    }
};

// danach holds boxes 1 to 3 at indices 0 to 2, hence the shift by one in the comparison.
struct Eingabefall {
    const char* name;
    const char* erste;
    const char* zweite;  // nullptr: only the first box is typed
    std::array<const char*, 3> danach;
    Fokus fokus;
};

// The third box is completed as ten minus the other two, so 3 and 4 give 3. A sum above ten
// empties all three and sends the focus back to the first box. The twenty-digit paste exceeds even
// a 64-bit integer and must end the same way as 6 and 7.
TEST_F(OlbrunFixture, InputIsCheckedAndCompletedAsThePlayerTypes) {
    const Eingabefall faelle[] = {
        {"3 and 4 leave 3", "3", "4", {"3", "4", "3"}, Fokus::Enter},
        {"6 and 7 are too many", "6", "7", {"", "", ""}, Fokus::Zahl_Spieler_1},
        {"5 and 5 leave 0", "5", "5", {"5", "5", "0"}, Fokus::Enter},
        {"0 and 10 leave 0", "0", "10", {"0", "10", "0"}, Fokus::Enter},
        {"one digit moves on", "7", nullptr, {"7", "", ""}, Fokus::Zahl_Spieler_2},
        {"a letter first disappears", "a", nullptr, {"", "", "old"}, Fokus::bleibt},
        {"a letter second disappears", "2", "x", {"2", "", ""}, Fokus::bleibt},
        {"a sign is no number", "-", nullptr, {"", "", "old"}, Fokus::bleibt},
        {"a pasted decimal is no number", "2", "1.5", {"2", "", ""}, Fokus::bleibt},
        {"a blank is no number", " ", nullptr, {"", "", "old"}, Fokus::bleibt},
        {"a long paste is far too many",
         "1",
         "99999999999999999999",
         {"", "", ""},
         Fokus::Zahl_Spieler_1},
    };
    for (const auto& f : faelle) {
        // The marker "old" shows whether the third box was touched: a rejected first entry leaves
        // it, an accepted one clears it.
        texte = {"", "", "", "old"};
        Fokus fokus = tippen(1, f.erste);
        // The second result replaces the first, so a two-box case judges only the focus after the
        // last entry.
        if (f.zweite) fokus = tippen(2, f.zweite);
        EXPECT_EQ(fokus, f.fokus) << f.name;
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(texte[i], f.danach[i - 1]) << f.name << " " << i;
    }
}

TEST_F(OlbrunFixture, TypingInTheFirstBoxEmptiesTheOthersButTheThirdBoxIsNotChecked) {
    tippen(1, "3");
    tippen(2, "4");
    EXPECT_EQ(texte[3], "3");
    EXPECT_EQ(tippen(3, "abc"), Fokus::bleibt);
    EXPECT_EQ(texte[3], "abc");
    EXPECT_EQ(tippen(1, "2"), Fokus::Zahl_Spieler_2);
    EXPECT_EQ(texte[2], "");
    EXPECT_EQ(texte[3], "");
    // The second box alone, with the first empty, does nothing.
    texte = {};
    EXPECT_EQ(tippen(2, "9"), Fokus::bleibt);
    EXPECT_EQ(texte[2], "9");
}

// Points come from comparing each player number with each computer number; the larger one scores
// and equal ones score nothing. For 1 4 5 against 3 3 4, the 4 wins twice and the 5 three times,
// while the 1 loses three times: 5 to 3 with one tie.
struct Partiefall {
    const char* name;
    std::array<int, 3> spieler;
    std::array<int, 2> zuege;  // the computer's two draws
    std::array<int, 3> computer;
    int punkte_spieler, punkte_computer;
    Spielausgang ausgang;
};

TEST_F(OlbrunFixture, NinePairsDecideTheGame) {
    const Partiefall faelle[] = {
        {"1 4 5 beats 3 3 4", {1, 4, 5}, {3, 3}, {3, 3, 4}, 5, 3, Spielausgang::gewonnen},
        {"same numbers draw", {3, 3, 4}, {3, 3}, {3, 3, 4}, 2, 2, Spielausgang::ausgeglichen},
        {"7 and 8 give 7 3 0", {2, 2, 6}, {7, 8}, {7, 3, 0}, 4, 5, Spielausgang::verloren},
        {"0 0 10 against 9 1 0", {0, 0, 10}, {9, 1}, {9, 1, 0}, 3, 4, Spielausgang::verloren},
        {"5 5 0 against 0 0 10", {5, 5, 0}, {0, 0}, {0, 0, 10}, 4, 3, Spielausgang::gewonnen},
    };
    for (const auto& f : faelle) {
        // A fresh source and game per case make the leftover count and the tallies belong to that
        // case alone.
        ScriptedRandom z{zieht(f.zuege[0]), zieht(f.zuege[1])};
        Olbrun o(z);
        const Spielertexte t{"", std::to_string(f.spieler[0]), std::to_string(f.spieler[1]),
                             std::to_string(f.spieler[2])};
        ASSERT_EQ(o.partie_spielen(t), f.ausgang) << f.name;
        EXPECT_EQ(z.left(), 0u) << f.name;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(o.Computer_Zahlen[i], f.computer[i - 1]) << f.name;
            EXPECT_EQ(o.Spieler_Zahlen[i], f.spieler[i - 1]) << f.name;
        }
        EXPECT_EQ(o.Punkte_Spieler, f.punkte_spieler) << f.name;
        EXPECT_EQ(o.Punkte_Computer, f.punkte_computer) << f.name;
        // The comparison yields 0 or 1, which also proves that the other two tallies stay at zero.
        EXPECT_EQ(o.stand.gewonnene_partien, f.ausgang == Spielausgang::gewonnen) << f.name;
        EXPECT_EQ(o.stand.verlorene_partien, f.ausgang == Spielausgang::verloren) << f.name;
        EXPECT_EQ(o.stand.ausgleich_partien, f.ausgang == Spielausgang::ausgeglichen) << f.name;
    }
}

TEST_F(OlbrunFixture, OutcomeAndPointsTexts) {
    zufall.push(zieht(3));
    zufall.push(zieht(3));
    spiel.partie_spielen({"", "1", "4", "5"});
    EXPECT_EQ(spiel.Gewinn_Spieler_text(), "Spieler hat 5 Punkte");
    EXPECT_EQ(spiel.Gewinn_Computer_text(), "Computer hat 3 Punkte");
    EXPECT_EQ(Olbrun::ausgang_text(Spielausgang::gewonnen), "Sie haben gewonnen!");
    EXPECT_EQ(Olbrun::ausgang_text(Spielausgang::verloren), "Sie haben verloren!");
    EXPECT_EQ(Olbrun::ausgang_text(Spielausgang::ausgeglichen), "Es ist unendschieden!");
}

TEST_F(OlbrunFixture, EnterWithoutThreeNumbersOfSumTenIsNoGame) {
    // In the second entry 4 and 6 already make ten, so an empty box must not be read as 0.
    const Spielertexte faelle[] = {
        {"", "3", "4", ""},  {"", "", "4", "6"},   {"", "3", "4", "9"},
        {"", "3", "4", "x"}, {"", "3", "4", "-3"}, {"", "99999", "0", "0"},
    };
    for (const auto& t : faelle) {
        EXPECT_FALSE(spiel.partie_spielen(t).has_value()) << t[1] << "," << t[2] << "," << t[3];
    }
    EXPECT_EQ(zufall.used(), 0u);
    EXPECT_EQ(spiel.stand.gewonnene_partien + spiel.stand.verlorene_partien +
                  spiel.stand.ausgleich_partien,
              0);
}

TEST_F(OlbrunFixture, EnterAgainPlaysAndCountsANewGameAgainstNewNumbers) {
    // The second pair of draws gives 5 5 0, which beats 1 4 5 by 4 points to 3.
    for (const int z : {3, 3, 5, 5}) zufall.push(zieht(z));
    EXPECT_EQ(spiel.partie_spielen({"", "1", "4", "5"}), Spielausgang::gewonnen);
    EXPECT_EQ(spiel.partie_spielen({"", "1", "4", "5"}), Spielausgang::verloren);
    EXPECT_EQ(spiel.Computer_Zahlen[3], 0);
    EXPECT_EQ(spiel.stand.gewonnene_partien, 1);
    EXPECT_EQ(spiel.stand.verlorene_partien, 1);
}

TEST_F(OlbrunFixture, NewGameSetsAllNumbersAndPointsToZero) {
    zufall.push(zieht(3));
    zufall.push(zieht(3));
    spiel.partie_spielen({"", "1", "4", "5"});
    spiel.neu();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(spiel.Spieler_Zahlen[i], 0);
        EXPECT_EQ(spiel.Computer_Zahlen[i], 0);
    }
    EXPECT_EQ(spiel.Punkte_Spieler, 0);
    EXPECT_EQ(spiel.Punkte_Computer, 0);
    // neu() clears the numbers and points of the game but keeps the tally.
    EXPECT_EQ(spiel.stand.gewonnene_partien, 1);
}

TEST_F(OlbrunFixture, ACounterAtItsLimitStaysThere) {
    // One more increment would overflow a signed integer, which is undefined in C++, so the count
    // has to saturate.
    spiel.stand.gewonnene_partien = std::numeric_limits<std::int32_t>::max();
    zufall.push(zieht(3));
    zufall.push(zieht(3));
    spiel.partie_spielen({"", "1", "4", "5"});
    EXPECT_EQ(spiel.stand.gewonnene_partien, std::numeric_limits<std::int32_t>::max());
}

TEST(OlbrunEigenschaften, ComputerNumbersAlwaysSumToTenAndPointsMatchTheOutcome) {
    const unsigned seed = ::testing::UnitTest::GetInstance()->random_seed() + 4711u;
    SeededRandom zufall(seed);
    Olbrun spiel(zufall);
    // The player's numbers have their own generator, so they take no draws from the computer's
    // sequence.
    SeededRandom spieler(seed + 1);
    for (int n = 0; n < 5000; ++n) {
        const int a = uniformInt(spieler, 11) - 1;
        // The bound shrinks with a, so the third number never goes negative: a = 10 leaves only b
        // = 0.
        const int b = uniformInt(spieler, 11 - a) - 1;
        const Spielertexte t{"", std::to_string(a), std::to_string(b), std::to_string(10 - a - b)};
        const auto ausgang = spiel.partie_spielen(t);
        ASSERT_TRUE(ausgang.has_value()) << "seed " << seed;
        const auto& c = spiel.Computer_Zahlen;
        ASSERT_TRUE(c[1] >= 0 && c[1] <= 9 && c[2] >= 0 && c[3] >= 0) << "seed " << seed;
        ASSERT_EQ(c[1] + c[2] + c[3], 10) << "seed " << seed;
        // Nine pairs give at most nine points together, fewer when some are equal.
        ASSERT_LE(spiel.Punkte_Spieler + spiel.Punkte_Computer, 9) << "seed " << seed;
        const Spielausgang erwartet =
            spiel.Punkte_Spieler > spiel.Punkte_Computer   ? Spielausgang::gewonnen
            : spiel.Punkte_Spieler < spiel.Punkte_Computer ? Spielausgang::verloren
                                                           : Spielausgang::ausgeglichen;
        ASSERT_EQ(*ausgang, erwartet) << "seed " << seed;
    }
    const auto& s = spiel.stand;
    EXPECT_EQ(s.gewonnene_partien + s.verlorene_partien + s.ausgleich_partien, 5000);
}

TEST(OlbrunZuege, ADrawJustBelowOneGivesNineNeverTen) {
    // This is the largest float below 1. The first number becomes 9, and the second draw, also 9,
    // is capped at the remaining 1.
    ScriptedRandom zufall{0.99999994f, 0.99999994f};
    Olbrun spiel(zufall);
    spiel.partie_spielen({"", "3", "3", "4"});
    EXPECT_EQ(spiel.Computer_Zahlen[1], 9);
    EXPECT_EQ(spiel.Computer_Zahlen[2], 1);
    EXPECT_EQ(spiel.Computer_Zahlen[3], 0);
}

}  // namespace
