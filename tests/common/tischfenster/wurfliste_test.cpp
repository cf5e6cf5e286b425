/*
 * Checks in which row a Wurfliste puts each throw and which row it marks, for lists of 7 and 12
 * rows. The list fills from the bottom row upwards; once it is full, each new throw enters at the
 * top and the oldest drops out. Throws are made from a running number, so a test can compute which
 * one a row must hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "wurfliste.h"

using namespace kit;

namespace {

// The remainders keep each value within 1 to 9; i = 1 gives 2, 5 and 7.
Wurf wurf_nr(int i) {
    // Distinct throws, so that a row shows which throw it holds.
    return Wurf::geordnet(i % 9 + 1, (i + 3) % 9 + 1, (i + 5) % 9 + 1);
}

// Zahl counts the dice from 1, the array from 0.
std::array<int, 3> werte(const Wurf& w) {
    return {w.Zahl(1), w.Zahl(2), w.Zahl(3)};
}

// The parameter is the number of rows.
struct Listengroesse : ::testing::TestWithParam<int> {};

TEST_P(Listengroesse, WhileFillingTheNewestStandsAboveTheOthersAndAloneIsMarked) {
    const int n = GetParam();
    Wurfliste liste(n);
    for (int nr = 1; nr <= n; ++nr) {
        liste.eintragen(nr, wurf_nr(nr));
        for (int r = 1; r <= n; ++r) {
            const Wurflistenzeile& z = liste.zeile(r);
            const int eintrag = n + 1 - r;  // row r holds entry n + 1 - r
            EXPECT_EQ(z.belegt, eintrag <= nr) << "throw " << nr << " row " << r;
            EXPECT_EQ(z.markiert, eintrag == nr) << "throw " << nr << " row " << r;
            if (z.belegt) {
                EXPECT_EQ(z.werte, werte(wurf_nr(eintrag)));
            }
        }
    }
}

TEST_P(Listengroesse, OnceFullTheOldestDropsOutAndTheTopRowStaysMarked) {
    const int n = GetParam();
    Wurfliste liste(n);
    // Three throws more than rows, so numbers 4 to n + 3 remain. With n = 7, row 1 holds throw 10
    // and row 7 holds throw 4.
    for (int nr = 1; nr <= n + 3; ++nr) liste.eintragen(nr, wurf_nr(nr));
    ASSERT_EQ(static_cast<int>(liste.eintraege().size()), n);
    for (int r = 1; r <= n; ++r) {
        const Wurflistenzeile& z = liste.zeile(r);
        EXPECT_TRUE(z.belegt);
        EXPECT_EQ(z.werte, werte(wurf_nr(n + 4 - r))) << "newest at the top, row " << r;
        EXPECT_EQ(z.markiert, r == 1) << "row " << r;
    }
}

TEST_P(Listengroesse, ANewGameEmptiesAndWhitensEveryRowAndFillsFromTheBottomAgain) {
    const int n = GetParam();
    Wurfliste liste(n);
    // One throw more than rows, so the list has already shifted when it is emptied.
    for (int nr = 1; nr <= n + 1; ++nr) liste.eintragen(nr, wurf_nr(nr));
    liste.leeren();
    for (int r = 1; r <= n; ++r) EXPECT_EQ(liste.zeile(r), Wurflistenzeile{}) << r;
    EXPECT_TRUE(liste.eintraege().empty());
    liste.eintragen(1, wurf_nr(40));
    EXPECT_EQ(liste.zeile(n).werte, werte(wurf_nr(40)));
    EXPECT_TRUE(liste.zeile(n).markiert);
    EXPECT_FALSE(liste.zeile(n - 1).belegt);
}

INSTANTIATE_TEST_SUITE_P(VelmorUndVarnelle, Listengroesse, ::testing::Values(7, 12),
                         [](const auto& info) { return std::to_string(info.param) + "Rows"; });

TEST(Wurfliste, EighthThrowOfSevenRowsMovesTheFirstThrowOut) {
    Wurfliste liste(7);
    for (int nr = 1; nr <= 8; ++nr) liste.eintragen(nr, wurf_nr(nr));
    // The entries run from oldest to newest, so with throw 1 gone the front is throw 2.
    EXPECT_EQ(liste.eintraege().front(), wurf_nr(2));
    EXPECT_EQ(liste.zeile(1).werte, werte(wurf_nr(8)));
    EXPECT_EQ(liste.zeile(7).werte, werte(wurf_nr(2)));
}

TEST(Wurfliste, AnUncountedNumberLeavesTheListAlone) {
    Wurfliste liste(7);
    // A table's game number falls back to 0 when a game ends, so a throw with number 0 must not
    // enter the list.
    liste.eintragen(0, wurf_nr(1));
    for (int r = 1; r <= 7; ++r) EXPECT_FALSE(liste.zeile(r).belegt);
}

}  // namespace
