/*
 * Checks the rules and payouts of a dice table whose 81 fields each pair a column number with a
 * row number from 1 to 9. The fixture joins the rules and a scripted random source in one table,
 * so a test lays chips, queues three dice values and compares the wins with sums worked out by
 * hand. The last test bypasses the table: it gives the rules all 216 face combinations and
 * compares the totals with a separate statement of the payouts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scripted_random.h"
#include "varnelle_regeln.h"

using namespace kit;
using namespace varnelle;

namespace {

struct VarnelleTable : ::testing::Test {
    VarnelleRegeln regeln;
    ScriptedRandom src;
    // Built from regeln and src, so it must stay declared after both: members are initialised in
    // declaration order.
    Tisch tisch{regeln, src};

    // One call of setzen per field lays 10 on it. The three numbers must be queued before wuerfeln
    // draws them.
    const Auswertung& throwAll10(int q1, int q2, int q3) {
        for (int f = 0; f < VarnelleRegeln::Feldanzahl; ++f) tisch.setzen(f);
        src.pushGeordnet(q1, q2, q3);
        return tisch.wuerfeln();
    }
    // A field that is not among the winners counts as a win of 0, so losing fields can be checked
    // the same way.
    int winOf(const Auswertung& a, int c, int r) {
        for (const auto& g : a.gewinner)
            if (g.feld == VarnelleRegeln::index(c, r)) return g.gewinn;
        return 0;
    }
};

TEST(VarnelleFields, IndexMapsToColumnAndRowAtTheCorners) {
    EXPECT_EQ(VarnelleRegeln::index(1, 1), 0);
    EXPECT_EQ(VarnelleRegeln::index(1, 9), 8);
    EXPECT_EQ(VarnelleRegeln::index(9, 9), 80);
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(VarnelleRegeln::index(VarnelleRegeln::spalte(i), VarnelleRegeln::reihe(i)), i);
}

TEST(VarnelleFields, KindsAreNineDiagonalEighteenBlueFiftyFourOther) {
    int n[3] = {};
    // The enum value is the array index, so the kinds must keep the values 0 to 2 in this order.
    for (int i = 0; i < 81; ++i) ++n[static_cast<int>(VarnelleRegeln::art(i))];
    EXPECT_EQ(n[0], 9);
    EXPECT_EQ(n[1], 18);
    EXPECT_EQ(n[2], 54);
    EXPECT_EQ(VarnelleRegeln::art(VarnelleRegeln::index(1, 5)), Feldart::blau);
    EXPECT_EQ(VarnelleRegeln::art(VarnelleRegeln::index(8, 3)), Feldart::blau);
    EXPECT_EQ(VarnelleRegeln::art(VarnelleRegeln::index(1, 6)), Feldart::andere);
}

TEST_F(VarnelleTable, OneOneTwoWithAllFieldsSet) {
    const auto& a = throwAll10(1, 1, 2);
    EXPECT_EQ(tisch.Einsatz, 810);
    EXPECT_EQ(winOf(a, 1, 1), 300);
    EXPECT_EQ(winOf(a, 1, 2), 30);
    EXPECT_EQ(winOf(a, 2, 1), 30);
    EXPECT_EQ(winOf(a, 2, 2), 0);
    EXPECT_EQ(winOf(a, 1, 7), 15);
    EXPECT_EQ(winOf(a, 5, 2), 15);
    // One double, two mixed pairs, and 28 fields sharing one number: columns 1 and 2 and rows 1
    // and 2 have 7 such fields each. 300 + 2 * 30 + 28 * 15 = 780.
    EXPECT_EQ(a.gewinner.size(), 1u + 2u + 28u);
    EXPECT_EQ(a.Gewinn, 780);
}

TEST_F(VarnelleTable, OneThreeTwoPaysSixPairsAndThirtySixSingles) {
    const auto& a = throwAll10(1, 3, 2);
    // Six ordered pairs at 30 and 3 * 6 * 2 = 36 single matches at 15 make 180 + 540.
    EXPECT_EQ(a.Gewinn, 720);
    EXPECT_EQ(a.gewinner.size(), 42u);
    for (const auto& g : a.gewinner)
        EXPECT_NE(VarnelleRegeln::art(g.feld), Feldart::diagonal) << g.feld;
    // Column 1 first, bottom to top.
    ASSERT_GE(a.gewinner.size(), 3u);
    EXPECT_EQ(a.gewinner[0].feld, 1);
    EXPECT_EQ(a.gewinner[1].feld, 2);
    EXPECT_EQ(a.gewinner[2].feld, 3);
    EXPECT_TRUE(std::is_sorted(a.gewinner.begin(), a.gewinner.end(),
                               [](auto& x, auto& y) { return x.feld < y.feld; }));
}

struct Single {
    int c, r, q1, q2, q3, gewinn;
};

class VarnelleSingle : public VarnelleTable, public ::testing::WithParamInterface<Single> {};

TEST_P(VarnelleSingle, OneStakeAgainstOneThrow) {
    const auto& s = GetParam();
    tisch.setzen(VarnelleRegeln::index(s.c, s.r));
    src.pushGeordnet(s.q1, s.q2, s.q3);
    EXPECT_EQ(tisch.wuerfeln().Gewinn, s.gewinn);
}

// A lone 5 pays nothing on 5/5, and a double 1 on 1/5 still pays the single 15, not twice that.
INSTANTIATE_TEST_SUITE_P(Cases, VarnelleSingle,
                         ::testing::Values(Single{5, 5, 5, 5, 3, 300}, Single{5, 5, 5, 1, 3, 0},
                                           Single{1, 5, 1, 5, 3, 30}, Single{1, 5, 1, 1, 3, 15},
                                           Single{5, 1, 1, 1, 3, 15}, Single{9, 8, 9, 9, 8, 30}),
                         [](const auto& info) {
                             const Single& s = info.param;
                             // googletest needs a unique name without punctuation for each case,
                             // here for example Field55Throw553.
                             return "Field" + std::to_string(s.c) + std::to_string(s.r) + "Throw" +
                                    std::to_string(s.q1) + std::to_string(s.q2) +
                                    std::to_string(s.q3);
                         });

TEST(VarnelleFields, EveryFieldWinsOnExactlyTheThrowsItShould) {
    VarnelleRegeln regeln;
    std::vector<std::int16_t> stakes(81, 10);
    std::vector<int> paid(81, 0), expected(81, 0);
    std::vector<Gewinnfeld> g;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int c = 1; c <= 6; ++c) {
                // a, b and c number the faces; Augenzahl turns die and face into the number shown.
                const std::vector<int> q{Augenzahl(1, a), Augenzahl(2, b), Augenzahl(3, c)};
                g.clear();
                regeln.auswerten(Wurf::geordnet(q[0], q[1], q[2]), stakes, g);
                for (const auto& x : g) paid[x.feld] += x.gewinn;
                for (int i = 0; i < 81; ++i) {
                    const int col = VarnelleRegeln::spalte(i), row = VarnelleRegeln::reihe(i);
                    const auto n = [&](int v) { return std::count(q.begin(), q.end(), v); };
                    if (col == row)
                        expected[i] += n(col) >= 2 ? 300 : 0;
                    else
                        expected[i] += n(col) && n(row) ? 30 : (n(col) || n(row)) ? 15 : 0;
                }
            }
    for (int i = 0; i < 81; ++i) EXPECT_EQ(paid[i], expected[i]) << i;
    // A blue field wins with both numbers in 12 of 216 throws, another field in 16.
    const auto bothCount = [&](int c, int r) {
        int n = 0;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                for (int d = 1; d <= 6; ++d) {
                    const std::vector<int> q{Augenzahl(1, a), Augenzahl(2, b), Augenzahl(3, d)};
                    // The && yields 0 or 1, so a throw with one of the numbers doubled still
                    // counts once.
                    n += std::count(q.begin(), q.end(), c) && std::count(q.begin(), q.end(), r);
                }
        return n;
    };
    EXPECT_EQ(bothCount(1, 5), 12);
    EXPECT_EQ(bothCount(1, 6), 16);
}

}  // namespace
