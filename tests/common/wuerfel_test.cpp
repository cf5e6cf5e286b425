/*
 * Checks the set of three dice, the step from a random float to a face, and the throws built on
 * both. The dice are tested by going through all their faces. The random part feeds scripted
 * floats, so every draw has a known result and the number left over shows how many were taken, and
 * adds long runs from generators for what must hold in every throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "scripted_random.h"
#include "wuerfel.h"

using namespace kit;

namespace {

TEST(Wuerfelsatz, EveryNumberTwiceAndNeverTwiceOnOneDie) {
    // Indexed by the number itself, so entry 0 stays unused. The range checks below are ASSERTs
    // because z is used as the index. Three dice with six faces give 18 places, two for each of
    // nine numbers.
    int count[10] = {};
    for (int w = 1; w <= 3; ++w) {
        std::set<int> on_die;
        for (int s = 1; s <= 6; ++s) {
            const int z = Augenzahl(w, s);
            ASSERT_GE(z, 1);
            ASSERT_LE(z, 9);
            EXPECT_TRUE(on_die.insert(z).second) << "die " << w << " shows " << z << " twice";
            ++count[z];
        }
    }
    for (int z = 1; z <= 9; ++z) EXPECT_EQ(count[z], 2) << z;
}

TEST(Wuerfelsatz, EachDieSumsToThirtyAndOppositeFacesToNineTenOrEleven) {
    for (int w = 1; w <= 3; ++w) {
        int sum = 0;
        for (int s = 1; s <= 6; ++s) {
            sum += Augenzahl(w, s);
            // Faces s and 7 - s are opposite, so the loop meets each pair twice, once from either
            // side.
            const int opposite = Augenzahl(w, s) + Augenzahl(w, 7 - s);
            EXPECT_TRUE(opposite >= 9 && opposite <= 11) << "die " << w << " face " << s;
        }
        EXPECT_EQ(sum, 30) << w;
    }
}

// Of the 36 pairs of faces 17 win and 16 lose, which leaves three ties.
TEST(Wuerfelsatz, EachDieBeatsTheNextSeventeenToSixteen) {
    for (int a = 1; a <= 3; ++a) {
        const int b = a % 3 + 1;  // 1 beats 2, 2 beats 3, 3 beats 1
        int higher = 0, lower = 0;
        for (int s = 1; s <= 6; ++s)
            for (int t = 1; t <= 6; ++t) {
                higher += Augenzahl(a, s) > Augenzahl(b, t);
                lower += Augenzahl(a, s) < Augenzahl(b, t);
            }
        EXPECT_EQ(higher, 17) << a << " against " << b;
        EXPECT_EQ(lower, 16) << a << " against " << b;
    }
}

TEST(Zufall, DrawJustBelowOneStillYieldsN) {
    for (int n : {3, 6, 9, 10, 100}) {
        // 0.99999994f is 1 - 2^-24, the largest float below one. It has to give n and not n + 1,
        // just as 0 gives 1.
        ScriptedRandom src{0.0f, 0.99999994f};
        EXPECT_EQ(uniformInt(src, n), 1);
        EXPECT_EQ(uniformInt(src, n), n);
    }
}

// The face n * r gives, worked out in integers: every float from 1/16 up is a whole multiple
// of 2^-28, so r = m / 2^28 exactly.
int exakte_zahl(float r, int n) {
    // For r = 0.5 and n = 6, m is 2^27, and 6 * 2^27 >> 28 is 3, so the face is 4. The product is
    // formed in 64 bits and shifted without any rounding. An r below 1/16 could lose bits in the
    // cast; the smallest one used here lies close to 1/10.
    const auto m = static_cast<std::uint64_t>(std::ldexp(static_cast<double>(r), 28));
    return static_cast<int>(static_cast<std::uint64_t>(n) * m >> 28) + 1;
}

TEST(Zufall, FloatsAtEachFacesUpperBoundaryGiveTheExactFace) {
    for (const int n : {3, 6, 9, 10}) {
        for (int k = 1; k < n; ++k) {
            // The floats on both sides of k / n, where n * r rounded in float reaches k.
            float r = static_cast<float>(static_cast<double>(k) / n);
            // Steps 64 floats down, then checks 128 in a row, so the boundary k / n is passed from
            // below.
            for (int i = 0; i < 64; ++i) r = std::nextafter(r, 0.0f);
            for (int i = 0; i < 128; ++i, r = std::nextafter(r, 1.0f)) {
                ScriptedRandom src{r};
                ASSERT_EQ(uniformInt(src, n), exakte_zahl(r, n))
                    << "n " << n << ", r " << std::hexfloat << r;
            }
        }
    }
}

TEST(Zufall, LargestFloatBelowFiveSixthsShowsFaceFiveNotSix) {
    // This is 13981013 / 2^24, and six times it is 5 - 2^-23. Floats just below 5 are 2^-21 apart,
    // so a product taken in float rounds up to 5 and would show face 6.
    const float r = std::ldexp(13981013.0f, -24);
    ASSERT_LT(static_cast<double>(r), 5.0 / 6.0);
    ScriptedRandom face{r};
    EXPECT_EQ(uniformInt(face, 6), 5);
    // Die 3 shows 7 on face 5 and 8 on face 6.
    ScriptedRandom wurf{0.0f, 0.0f, r};
    EXPECT_EQ(Wurf_geordnet(wurf), Wurf::geordnet(1, 1, 7));
}

TEST(Zufall, ClockSeededSourceStaysBelowOne) {
    ClockSeededRandom src(12345);
    for (int i = 0; i < 100000; ++i) {
        const float r = src.Zufallszahl();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(Wurf, CommonThrowRedrawsSecondDieUntilItDiffers) {
    // place 1: die 2; place 2: die 2 again (redrawn), then die 2 again, then die 1.
    ScriptedRandom src{0.5f, 0.4f, 0.6f, 0.1f, 0.0f, 0.2f, 0.99f};
    const Wurf w = Wurf_gemischt(src);
    EXPECT_EQ(src.left(), 0u);
    EXPECT_EQ(w.Wuerfel(1), 2);
    EXPECT_EQ(w.Wuerfel(2), 1);
    EXPECT_EQ(w.Wuerfel(3), 3);
    EXPECT_EQ(w.Zahl(1), Augenzahl(2, 1));
    EXPECT_EQ(w.Zahl(2), Augenzahl(1, 2));
    EXPECT_EQ(w.Zahl(3), Augenzahl(3, 6));
}

TEST(Wurf, FixedOrderThrowPutsDieKInPlaceK) {
    // One draw for each die, as the dice are fixed: faces 1, 6 and 4, which show 1, 9 and 6.
    ScriptedRandom src{0.0f, 0.99f, 0.5f};
    const Wurf w = Wurf_geordnet(src);
    EXPECT_EQ(src.left(), 0u);
    EXPECT_EQ(w, Wurf::geordnet(1, 9, 6));
}

TEST(Wurf, CommonThrowNeverPutsOneDieInTwoPlaces) {
    SeededRandom src(7);
    for (int i = 0; i < 20000; ++i) {
        const Wurf w = Wurf_gemischt(src);
        // A die used twice would make the set smaller than three.
        std::set<int> dice{w.Wuerfel(1), w.Wuerfel(2), w.Wuerfel(3)};
        ASSERT_EQ(dice, (std::set<int>{1, 2, 3}));
        for (int k = 1; k <= 3; ++k) ASSERT_NE(faceOf(w.Wuerfel(k), w.Zahl(k)), 0);
    }
}

}  // namespace
