/*
 * Checks the rules of the dice game Velmor on two levels. Through a table that draws scripted
 * throws, the fixture puts chips on fields, throws, and compares stake, payout, credit and the
 * captions of the winning fields. Below that, the rules class is run directly over all 216
 * combinations of three six-sided dice, and its wins are counted per field against a second,
 * plainly written rule. A field is known both by a running number from 0 and by an area with an
 * index from 1, and the tests convert between the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scripted_random.h"
#include "velmor_regeln.h"

using namespace kit;
using namespace velmor;

namespace {

struct VelmorTable : ::testing::Test {
    VelmorRegeln regeln;
    ScriptedRandom src;
    // Members are constructed in the order they are declared, so the rules and the random source
    // must stay above the table that is built from them.
    Tisch tisch{regeln, src};

    // One call of setzen adds one chip of 10, so a higher stake comes from repeated calls.
    void setAll(int chips) {
        for (int f = 0; f < VelmorRegeln::Feldanzahl; ++f)
            for (int i = 0; i < chips; ++i) tisch.setzen(f);
    }
    // The numbers have to be queued before wuerfeln draws them. The captions come back in the
    // order the evaluation found the fields, which the worked examples rely on.
    std::vector<std::string> winnersAfter(int q1, int q2, int q3) {
        src.pushGeordnet(q1, q2, q3);
        const auto& a = tisch.wuerfeln();
        std::vector<std::string> names;
        for (const auto& g : a.gewinner)
            names.emplace_back(VelmorRegeln::beschriftung(VelmorRegeln::feld(g.feld)));
        return names;
    }
};

struct Example {
    int chips;
    int q1, q2, q3;
    // In evaluation order, where the single numbers start with the third die: throw 1, 4, 2 lists
    // 2, 1, 4. Left empty, the captions are not compared and only the sum counts.
    std::vector<std::string> winners;
    int gewinn;
};

class VelmorExamples : public VelmorTable, public ::testing::WithParamInterface<Example> {};

TEST_P(VelmorExamples, WinnersInEvaluationOrderAndTheirSum) {
    const auto& e = GetParam();
    setAll(e.chips);
    // 35 fields with chips of 10 make 350 for each round of chips.
    EXPECT_EQ(tisch.Einsatz, 35 * 10 * e.chips);
    const auto names = winnersAfter(e.q1, e.q2, e.q3);
    if (!e.winners.empty()) {
        EXPECT_EQ(names, e.winners);
    }
    // The payout grows with the stake: throw 1, 1, 2 pays 2480 with one chip on each field and 9 *
    // 2480 = 22320 with nine.
    EXPECT_EQ(tisch.Gewinn, e.gewinn);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, VelmorExamples,
    ::testing::Values(Example{1, 1, 1, 2, {"= 3", "2", "1", "11", "< 15", "112"}, 2480},
                      Example{1, 1, 4, 2, {"= 3", "= 5", "2", "1", "4", "< 15"}, 260},
                      Example{1, 9, 8, 7, {"= 17", "= 15", "7", "9", "8", "> 15", "789"}, 1260},
                      Example{9, 1, 1, 2, {}, 22320}),
    [](const auto& info) {
        // The chip count is part of the name because throw 1, 1, 2 occurs twice, and test names
        // within a suite must be unique.
        const Example& e = info.param;
        return std::to_string(e.chips) + "ChipsEachThrow" + std::to_string(e.q1) +
               std::to_string(e.q2) + std::to_string(e.q3);
    });

TEST_F(VelmorTable, OnlySetFieldsWin) {
    tisch.setzen(VelmorRegeln::feldnummer({Bereich::MQ_1, 9}));
    // No 9 was thrown, so the list is empty although other fields match the throw, and the stake
    // of 10 stays deducted from the credit.
    EXPECT_EQ(winnersAfter(1, 1, 2), std::vector<std::string>{});
    EXPECT_EQ(tisch.Kredit, 50000 - 10);
}

TEST(VelmorFields, AddressingRoundTripsAndCaptionsFollowTheAreas) {
    // Getting each number back also shows that no two numbers share one area and index.
    for (int n = 0; n < VelmorRegeln::Feldanzahl; ++n)
        EXPECT_EQ(VelmorRegeln::feldnummer(VelmorRegeln::feld(n)), n);
    EXPECT_EQ(VelmorRegeln::beschriftung({Bereich::MQ_2, 7}), "77");
    EXPECT_EQ(VelmorRegeln::beschriftung({Bereich::Seq, 4}), "456");
    EXPECT_EQ(VelmorRegeln::beschriftung({Bereich::dreiW, 3}), "> 15");
    EXPECT_EQ(VelmorRegeln::multiplikator({Bereich::dreiW, 2}), 15);
    EXPECT_EQ(VelmorRegeln::multiplikator({Bereich::dreiW, 1}), 2);
}

// Whether a field wins, written from the numbers alone, without the evaluation's tricks.
bool winsIndependently(Velmorfeld f, std::vector<int> q) {
    // Sorted, the throw can be compared with a list: 9, 8, 7 becomes 7, 8, 9 and matches the
    // sequence with index 7. The vector is a copy, so the caller's order is untouched.
    std::sort(q.begin(), q.end());
    const auto has = [&](int n) { return std::count(q.begin(), q.end(), n) > 0; };
    // Exactly two, so three equal numbers would not count as a pair.
    const auto twice = [&](int n) { return std::count(q.begin(), q.end(), n) == 2; };
    const auto pairSum = [&](int s) {
        return q[0] + q[1] == s || q[0] + q[2] == s || q[1] + q[2] == s;
    };
    const int sum = q[0] + q[1] + q[2];
    switch (f.bereich) {
        case Bereich::zweiW_10:
            return pairSum(f.index == 1 ? 3 : 17);
        case Bereich::zweiW_5:
            return pairSum(f.index == 1 ? 5 : 15);
        case Bereich::MQ_1:
            return has(f.index);
        case Bereich::MQ_2:
            return twice(f.index);
        case Bereich::dreiW:
            return f.index == 1 ? sum < 15 : f.index == 2 ? sum == 15 : sum > 15;
        case Bereich::Seq:
            return q == std::vector<int>{f.index, f.index + 1, f.index + 2};
        case Bereich::Tinn:
            // Index 2 stands for 2, 2, 4. The doubled value is the largest, so it comes last after
            // sorting.
            return q == std::vector<int>{f.index, f.index, 2 * f.index};
    }
    return false;
}

TEST(VelmorFields, EveryFieldWinsOnExactlyTheThrowsItShould) {
    VelmorRegeln regeln;
    // The same stake of 10 on all fields lets the payout be checked as 10 times the multiplier.
    std::vector<std::int16_t> stakes(VelmorRegeln::Feldanzahl, 10);
    std::vector<int> wins(VelmorRegeln::Feldanzahl, 0), expected(VelmorRegeln::Feldanzahl, 0);
    std::vector<Gewinnfeld> g;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int c = 1; c <= 6; ++c) {
                // The loops choose a face of each die, not the number on it; the numbers go up to
                // 9 and are read back with Zahl.
                const Wurf w = Wurf::geordnet(Augenzahl(1, a), Augenzahl(2, b), Augenzahl(3, c));
                // The list is reused, so it is emptied lest a win from the previous throw be
                // counted again.
                g.clear();
                regeln.auswerten(w, stakes, g);
                // Starts afresh with each throw: a number thrown twice, like the 1 in 1, 1, 2,
                // must still pay its field once.
                std::vector<bool> seen(VelmorRegeln::Feldanzahl, false);
                for (const auto& x : g) {
                    ASSERT_FALSE(seen[x.feld]) << "field " << x.feld << " paid twice";
                    seen[x.feld] = true;
                    ++wins[x.feld];
                    EXPECT_EQ(x.gewinn,
                              10 * VelmorRegeln::multiplikator(VelmorRegeln::feld(x.feld)));
                }
                for (int n = 0; n < VelmorRegeln::Feldanzahl; ++n)
                    expected[n] +=
                        winsIndependently(VelmorRegeln::feld(n), {w.Zahl(1), w.Zahl(2), w.Zahl(3)});
            }
    for (int n = 0; n < VelmorRegeln::Feldanzahl; ++n)
        EXPECT_EQ(wins[n], expected[n]) << VelmorRegeln::beschriftung(VelmorRegeln::feld(n));

    // A few counts known from the dice themselves.
    const auto count = [&](Bereich b, int i) { return wins[VelmorRegeln::feldnummer({b, i})]; };
    EXPECT_EQ(count(Bereich::zweiW_10, 1), 16);  // printed as 1/12 in the side window
    EXPECT_EQ(count(Bereich::MQ_1, 5), 66);      // 11/36
    EXPECT_EQ(count(Bereich::MQ_2, 5), 6);       // 1/36
    // The three sum fields divide the throws among them without overlap: 101 + 14 + 101 = 216.
    EXPECT_EQ(count(Bereich::dreiW, 1), 101);
    EXPECT_EQ(count(Bereich::dreiW, 2), 14);
    EXPECT_EQ(count(Bereich::dreiW, 3), 101);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(count(Bereich::Seq, k), 2) << k;
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(count(Bereich::Tinn, x), 1) << x;
}

}  // namespace
