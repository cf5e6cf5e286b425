/*
 * Checks how a click on the board becomes a step of the red piece, and which colours a flash runs
 * through. The clicks form one table for a single parameterized test, where a case holds the
 * piece's field, the click and the expected step or nothing. Fields are 500 units wide, and the
 * borderless picture puts the board one field further in. The flash test walks the colour steps in
 * order and bounds their total time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "rilo_blinken.h"
#include "rilo_brett.h"
#include "rilo_regeltext.h"

namespace {

using namespace rilo;

// ---- Clicks on the board ----

struct Klickfall {
    const char* name;
    bool randlos;
    int spalte, zeile;  // the red piece
    double x, y;        // the click in the picture's scale
    std::optional<Schritt> schritt;
    // Distance from a grid line that still counts as on it. At 7.5 a click at x 2007 is 7 away
    // from the line at 2000 and gives nothing, while 2008 is 8 away and counts.
    double linie = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const Klickfall& f, std::ostream* os) {
    *os << f.name;
}

class KlickSchritt : public ::testing::TestWithParam<Klickfall> {};

TEST_P(KlickSchritt, TurnsAClickIntoAStepOfTheRedPieceOrNothing) {
    const auto& f = GetParam();
    const auto s = klick_schritt(f.x, f.y, f.spalte, f.zeile, f.randlos, f.linie);
    // Ends the test on a mismatch, because the lines below read f.schritt, which is empty when
    // nothing is expected.
    ASSERT_EQ(s.has_value(), f.schritt.has_value());
    if (s) {
        EXPECT_EQ(s->dx, f.schritt->dx);
        EXPECT_EQ(s->dy, f.schritt->dy);
    }
}

constexpr std::optional<Schritt> keiner = std::nullopt;

// Borderless, x 2750 less the margin of 500 is 2250, which is column 5. A click at 2250 becomes
// 1750, column 4, hence the step to the left.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KlickSchritt,
    ::testing::Values(
        // The red piece at its start (5, 9): field (5, 9) spans x 2000..2500, y 4000..4500.
        Klickfall{"OwnFieldIsThePass", false, 5, 9, 2250, 4250, Schritt{0, 0}},
        Klickfall{"UpLeft", false, 5, 9, 1750, 3750, Schritt{-1, -1}},
        Klickfall{"UpRight", false, 5, 9, 2999, 3501, Schritt{1, -1}},
        Klickfall{"Left", false, 5, 9, 1501, 4499, Schritt{-1, 0}},
        Klickfall{"TwoFieldsLeftIsNothing", false, 5, 9, 1400, 4250, keiner},
        Klickfall{"TwoRowsUpIsNothing", false, 5, 9, 2250, 3400, keiner},
        Klickfall{"VerticalGridLineIsNothing", false, 5, 9, 2000, 4250, keiner},
        Klickfall{"HorizontalGridLineIsNothing", false, 5, 9, 2250, 4000, keiner},
        Klickfall{"CrossingOfGridLinesIsNothing", false, 5, 9, 2500, 4000, keiner},
        // A click on the drawn width of a line is on the line too.
        Klickfall{"WithinTheLineWidthIsNothing", false, 5, 9, 2007, 4250, keiner, 7.5},
        Klickfall{"JustBesideTheLineWidthCounts", false, 5, 9, 2008, 4250, Schritt{0, 0}, 7.5},
        Klickfall{"CornerFieldFromTheCorner", false, 1, 1, 10, 10, Schritt{0, 0}},
        // Borderless: the board lies one field inside the picture.
        Klickfall{"BorderlessOwnField", true, 5, 9, 2750, 4750, Schritt{0, 0}},
        Klickfall{"BorderlessUnshiftedFieldIsAnother", true, 5, 9, 2250, 4250, Schritt{-1, -1}},
        Klickfall{"LeftMarginStepsOverTheEdge", true, 1, 5, 250, 2750, Schritt{-1, 0}},
        Klickfall{"LeftMarginDiagonally", true, 1, 5, 250, 2250, Schritt{-1, -1}},
        Klickfall{"RightMarginStepsOverTheEdge", true, 9, 5, 5250, 2750, Schritt{1, 0}},
        Klickfall{"RightMarginFarFromTheRedPieceIsNothing", true, 5, 5, 5250, 2750, keiner},
        Klickfall{"TopMarginAsksARowTheRulesRefuse", true, 5, 1, 2750, 250, Schritt{0, -1}},
        Klickfall{"RowLineInTheMarginIsNothing", true, 1, 5, 250, 2500, keiner},
        Klickfall{"BoardEdgeBesideTheMarginIsNothing", true, 1, 5, 500, 2750, keiner}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The flashes ----

TEST(RiloBlinken, EachFlashKeepsItsColourSequence) {
    struct Fall {
        Blinkart art;
        Steinfarbe zwischen, zuletzt;
    };
    for (const Fall& f : {Fall{Blinkart::sieg, Steinfarbe::blau, Steinfarbe::rot},
                          Fall{Blinkart::stein_unten, Steinfarbe::rot, Steinfarbe::blau},
                          Fall{Blinkart::rilo_getroffen, Steinfarbe::rot, Steinfarbe::rot}}) {
        // Steps count from 1 and the last has its own expected colour, so the loop stops before
        // Blinkschritte.
        for (int i = 1; i < Blinkschritte; ++i)
            EXPECT_EQ(blinkfarbe(f.art, i), f.zwischen) << static_cast<int>(f.art) << " " << i;
        EXPECT_EQ(blinkfarbe(f.art, Blinkschritte), f.zuletzt);
    }
    // Seen on a screen, and over well before a second.
    EXPECT_GT(Blinkpause, 0);
    EXPECT_LT(Blinkschritte * Blinkpause, 0.75);
}

}  // namespace
