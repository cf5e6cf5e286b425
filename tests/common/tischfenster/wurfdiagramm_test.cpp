/*
 * Draws dice-throw charts onto a recording surface and compares the recorded lines with
 * coordinates worked out by hand. A chart is built from a parameter set, then asked to draw its
 * axes, enter a throw or reset. The expected lines are picked by index, so the tests fix the
 * drawing order as well as the geometry: axes first, then the nine bar ticks, then the steps up
 * the vertical axis. Y shrinks upwards, so a taller bar ends at a smaller y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "recording_surface.h"
#include "varnelle_diagramm.h"
#include "velmor_diagramm.h"
#include "wurfdiagramm.h"

using namespace kit;
using varnelle::Varnelle_Diagramm;
using velmor::Velmor_Diagramm;

namespace {

using Call = RecordingSurface::Call;

// The coordinates are compared exactly as doubles, without a tolerance. A failed ASSERT leaves
// just this helper, and the calling test goes on to its next line.
void erwarte_linie(const Call& c, double x1, double y1, double x2, double y2, Rgb farbe) {
    ASSERT_EQ(c.op, "line");
    EXPECT_EQ(c.v, (std::vector<double>{x1, y1, x2, y2}));
    EXPECT_EQ(c.colour, farbe);
    EXPECT_EQ(c.width, 1);
}

constexpr Rgb gruen = rgb(0, 128, 0);

// The background is set before each test because wipes are expected in that colour: a green line
// in the record is an erased bar.
struct Diagramm : ::testing::Test {
    RecordingSurface s;
    void SetUp() override { s.setBackground(gruen); }
};

TEST_F(Diagramm, VelmorAxesTicksAndGridLinesStandWhereTheyBelong) {
    Wurfdiagramm d(Velmor_Diagramm);
    d.achsen_zeichnen(s);
    const auto l = s.of("line");
    // Two axes, nine bar ticks and 25 steps: the axis is 3800 - 1500 = 2300 high, and 2300 / 90
    // leaves room for 25 whole steps.
    ASSERT_EQ(l.size(), 2u + 9u + 25u);
    const Rgb schwarz = rgb(0, 0, 0);
    erwarte_linie(l[0], 8650, 3800, 9600, 3800, schwarz);
    erwarte_linie(l[1], 8720, 3850, 8720, 1500, schwarz);
    for (int i = 1; i <= 9; ++i)
        erwarte_linie(l[1 + i], 8720 + 90 * i, 3800, 8720 + 90 * i, 3750, schwarz);
    for (int i = 1; i <= 25; ++i) {
        const double y = 3800 - 90 * i;
        if (i % 5 == 0)
            erwarte_linie(l[10 + i], 8650, y, 9600, y, schwarz);
        else
            erwarte_linie(l[10 + i], 8720, y, 8770, y, schwarz);
    }
}

TEST_F(Diagramm, VarnelleAxesAreGreenWithFortyFiveTicks) {
    Wurfdiagramm d(Varnelle_Diagramm);
    d.achsen_zeichnen(s);
    const auto l = s.of("line");
    ASSERT_EQ(l.size(), 2u + 9u + 45u);
    const Rgb g = rgb(0, 255, 0);
    erwarte_linie(l[0], 250, 5500, 1500, 5500, g);
    erwarte_linie(l[1], 250, 5500, 250, 1400, g);
    erwarte_linie(l[2], 384, 5500, 384, 5450, g);
    // Index 11 is the first step, at 5500 - 90 = 5410. Index 15 is the fifth, a grid line across
    // the chart, and index 55 the 45th, at 5500 - 45 * 90 = 1450.
    erwarte_linie(l[11], 240, 5410, 290, 5410, g);
    erwarte_linie(l[15], 240, 5050, 1500, 5050, g);
    erwarte_linie(l[55], 240, 1450, 1500, 1450, g);
}

// The ticks were numbers of their own beside the bars and axes they belong to; a chart with
// other bars or a longer axis kept the old ticks.
TEST_F(Diagramm, TicksStandUnderEachBarAndAsFarUpAsTheAxisReaches) {
    Diagrammparameter p = Velmor_Diagramm;
    p.waagrechte_achse = {90, 1000, 600, 1000};
    p.senkrechte_achse = {100, 1000, 100, 700};
    p.balken_x0 = 100;
    p.balken_dx = 50;
    p.marken_laenge = 20;
    p.marken_abstand = 40;
    p.marken_x = 100;
    p.gitter_jede = 3;
    p.gitter_x1 = 90;
    Wurfdiagramm d(p);
    d.achsen_zeichnen(s);
    const auto l = s.of("line");
    ASSERT_EQ(l.size(), 2u + 9u + 7u) << "seven steps of 40 fit on an axis 300 high";
    const Rgb schwarz = rgb(0, 0, 0);
    for (int v = 1; v <= 9; ++v)
        erwarte_linie(l[static_cast<std::size_t>(1 + v)], 100 + 50 * v, 1000, 100 + 50 * v, 980,
                      schwarz);
    for (int i = 1; i <= 7; ++i) {
        const double y = 1000 - 40 * i;
        if (i % 3 == 0)
            erwarte_linie(l[static_cast<std::size_t>(10 + i)], 90, y, 600, y, schwarz);
        else
            erwarte_linie(l[static_cast<std::size_t>(10 + i)], 100, y, 120, y, schwarz);
    }
}

TEST_F(Diagramm, VelmorBarsRiseByAHundredAndAPaschCountsTwice) {
    Wurfdiagramm d(Velmor_Diagramm);
    d.wurf_eintragen(s, Wurf::geordnet(1, 1, 2));
    EXPECT_EQ(d.Haeufigkeit(1), 2);
    EXPECT_EQ(d.Haeufigkeit(2), 1);
    const auto l = s.of("line");
    ASSERT_EQ(l.size(), 3u);
    // Both ones are counted before anything is drawn, so the same bar is drawn twice at its final
    // height, 3800 - 2 * 100 = 3600.
    erwarte_linie(l[0], 8810, 3800, 8810, 3600, rgb(20, 0, 0));
    erwarte_linie(l[1], 8810, 3800, 8810, 3600, rgb(20, 0, 0));
    erwarte_linie(l[2], 8900, 3800, 8900, 3700, rgb(40, 0, 0));
}

// Wipe and bar have their own base and height per count, since Varnelle wipes from 5450 in steps
// of 100 but draws from 5500 in steps of 90.
struct Grenzfall {
    const char* name;
    const Diagrammparameter* p;
    int grenze;
    double wisch_y0, wisch_hoehe;
    double balken_y0, balken_hoehe;
    Rgb farbe_9;
};

const Grenzfall grenzfaelle[] = {
    {"Velmor", &Velmor_Diagramm, 20, 3800, 100, 3800, 100, rgb(180, 0, 0)},
    {"Varnelle", &Varnelle_Diagramm, 44, 5450, 100, 5500, 90, rgb(255, 0, 0)},
};

TEST_F(Diagramm, ABarPastItsLimitIsWipedOnlyWhenItsNumberComesAgain) {
    for (const Grenzfall& f : grenzfaelle) {
        SCOPED_TRACE(f.name);
        RecordingSurface rs;
        rs.setBackground(gruen);
        Wurfdiagramm d(*f.p);
        d.setzeHaeufigkeit(9, f.grenze);
        d.wurf_eintragen(rs, Wurf::geordnet(9, 3, 4));  // count limit + 1: kept
        EXPECT_EQ(d.Haeufigkeit(9), f.grenze + 1);
        for (const Call& c : rs.of("line")) EXPECT_NE(c.colour, gruen) << "no wipe yet";
        // Emptying the record makes index 0 the first line of the second throw.
        rs.calls.clear();
        d.wurf_eintragen(rs, Wurf::geordnet(9, 3, 4));
        EXPECT_EQ(d.Haeufigkeit(9), 1);
        const auto l = rs.of("line");
        ASSERT_EQ(l.size(), 4u);
        const double x = d.balken_x(9);
        // The wipe covers the old count, limit + 1: for Velmor 3800 - 100 * 21 = 1700. The bar
        // then starts again at a count of one.
        erwarte_linie(l[0], x, f.wisch_y0, x, f.wisch_y0 - f.wisch_hoehe * (f.grenze + 1), gruen);
        erwarte_linie(l[1], d.balken_x(9), f.balken_y0, x, f.balken_y0 - f.balken_hoehe, f.farbe_9);
    }
}

TEST_F(Diagramm, ANewGameSetsEveryCountToZeroAndWipesEveryBar) {
    Wurfdiagramm d(Varnelle_Diagramm);
    d.wurf_eintragen(s, Wurf::geordnet(5, 5, 3));
    s.calls.clear();
    d.zuruecksetzen(s);
    const auto l = s.of("line");
    ASSERT_EQ(l.size(), 9u);
    for (int v = 1; v <= 9; ++v) {
        EXPECT_EQ(d.Haeufigkeit(v), 0);
        // Each wipe has the full height whatever the count was, 5450 - 45 * 100 = 950, so numbers
        // never thrown are wiped too.
        erwarte_linie(l[static_cast<std::size_t>(v - 1)], 250 + 134 * v, 5450, 250 + 134 * v, 950,
                      gruen);
    }
}

}  // namespace
