/*
 * Checks the drawing of the board, its stones and strokes, the display of a throw and the dark
 * window, without a real window. The drawing functions run against a RecordingSurface, and the
 * tests then pick calls out of its list by kind, pen width or colour and compare their
 * coordinates. The surface's background matters as input: the throw display erases in that colour
 * and picks the colour of the pips by it, so the tests set it before they draw. Wurfanzeige
 * carries state from one throw to the next, namely the dice to erase and the chart's counters.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "brettbild.h"
#include "recording_surface.h"

namespace {

using namespace kit;
using Call = RecordingSurface::Call;

std::vector<double> v(const Call& c) {
    return c.v;
}

struct Raster {
    const char* name;
    Brettbild bild;
    // Side of the square drawing scale: 9 fields of 500 make 4500, and a margin of 500 on both
    // sides makes 5500.
    double mass;
    std::vector<std::vector<double>> linien;  // in drawing order
    std::vector<double> rahmen;
};

void PrintTo(const Raster& f, std::ostream* os) {
    *os << f.name;
}

// Eight inner lines each way part nine fields; the outer edge is left to the frame. Verticals come
// first, because the test compares line by line in drawing order.
std::vector<std::vector<double>> gewoehnliche_linien() {
    std::vector<std::vector<double>> l;
    for (int i = 1; i <= 8; ++i) l.push_back({500.0 * i, 0, 500.0 * i, 4500});
    for (int i = 1; i <= 8; ++i) l.push_back({0, 500.0 * i, 4500, 500.0 * i});
    return l;
}

// The margin moves the verticals to 1000 up to 4500 and they stop at the board's edges, 500 and
// 5000. The horizontals run through the margin over the full 5500, and there are ten of them,
// since the board's top and bottom edges are drawn as lines as well.
std::vector<std::vector<double>> randlose_linien() {
    std::vector<std::vector<double>> l;
    for (int i = 1; i <= 8; ++i) l.push_back({500 + 500.0 * i, 500, 500 + 500.0 * i, 5000});
    for (int i = 1; i <= 10; ++i) l.push_back({0, 500.0 * i, 5500, 500.0 * i});
    return l;
}

class BrettRaster : public ::testing::TestWithParam<Raster> {};

TEST_P(BrettRaster, GridAndFrameStandWhereTheFieldsAre) {
    const Raster& r = GetParam();
    RecordingSurface s;
    brett_zeichnen(s, r.bild);
    // The size checks are ASSERTs because the lines after them index into the lists. The scale has
    // to be the second call, ahead of the grid, for the grid's coordinates to count in it.
    ASSERT_GE(s.calls.size(), 2u);
    EXPECT_EQ(s.calls[0].op, "clear");
    EXPECT_EQ(v(s.calls[1]), (std::vector<double>{0, 0, r.mass, r.mass}));
    const auto linien = s.of("line");
    ASSERT_EQ(linien.size(), r.linien.size());
    for (std::size_t i = 0; i < linien.size(); ++i) {
        EXPECT_EQ(v(linien[i]), r.linien[i]) << i;
        EXPECT_EQ(linien[i].width, 1);
        EXPECT_EQ(linien[i].colour, Schwarz);
    }
    const auto rahmen = s.of("rectangle");
    ASSERT_EQ(rahmen.size(), 1u);
    // The frame's far corner lies 10 short of the board's edge: 4490 for 4500, 4990 for 5000.
    EXPECT_EQ(v(rahmen[0]), r.rahmen);
    EXPECT_EQ(rahmen[0].width, 3);
    // A filled frame drawn after the grid would cover it.
    EXPECT_FALSE(rahmen[0].fill.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Varianten, BrettRaster,
    ::testing::Values(
        Raster{"Ordinary", {}, 4500, gewoehnliche_linien(), {0, 0, 4490, 4490}},
        Raster{"Borderless", {500, 9, true}, 5500, randlose_linien(), {500, 500, 4990, 4990}}),
    [](const auto& info) { return std::string(info.param.name); });

// A field is given as row, then column, both from 1. {9, 3} lies at x = 2 * 500 + 250 = 1250 and y
// = 8 * 500 + 250 = 4250; with the margin, {1, 1} lies at 500 + 250 = 750 both ways.
TEST(BrettStein, StoneSitsOnItsFieldsCentreAndTheMarginShiftsIt) {
    RecordingSurface s;
    stein_zeichnen(s, {}, {9, 3}, Steinrot);
    stein_zeichnen(s, {500, 9, true}, {1, 1}, Steinblau);
    const auto kreise = s.of("circle");
    ASSERT_EQ(kreise.size(), 2u);
    EXPECT_EQ(v(kreise[0]), (std::vector<double>{1250, 4250, 180}));
    EXPECT_EQ(kreise[0].fill, Steinrot);
    EXPECT_EQ(kreise[0].colour, Schwarz);
    EXPECT_EQ(kreise[0].width, 3);
    EXPECT_EQ(v(kreise[1]), (std::vector<double>{750, 750, 180}));
    EXPECT_EQ(kreise[1].fill, Steinblau);
}

TEST(BrettStrich, StrokeRunsFromCentreToCentre) {
    RecordingSurface s;
    strich_zeichnen(s, {}, {9, 1}, {5, 5});
    const auto l = s.of("line");
    ASSERT_EQ(l.size(), 1u);
    // {9, 1} gives 250, 4250 and {5, 5} gives 4 * 500 + 250 = 2250 both ways.
    EXPECT_EQ(v(l[0]), (std::vector<double>{250, 4250, 2250, 2250}));
    EXPECT_EQ(l[0].width, 3);
}

// The column marks: the lower row for each number, the upper row once for a double.
std::vector<std::vector<double>> marken(const RecordingSurface& s, Rgb farbe) {
    std::vector<std::vector<double>> m;
    // Pen width 2 keeps out the squares, which use 4; the colour tells erased marks from set ones.
    // The drawing order is kept.
    for (const Call& c : s.of("rectangle"))
        if (c.colour == farbe && c.width == 2) m.push_back(c.v);
    return m;
}

// A fresh Wurfanzeige already holds 1, 3, 2 as the last throw, so 1 + 3 + 2 = 6 circles are erased
// before the new 7 + 3 + 3 = 13 are drawn. The new numbers are then stored, ready to be erased by
// the next throw.
TEST(Wurfanzeige, FirstThrowErasesOneThreeTwoThenDrawsItsOwnDice) {
    RecordingSurface s;
    s.setBackground(Gruen);
    Wurfanzeige a;
    wurf_zeigen(s, a, Wurf{{2, 1, 3}, {7, 3, 3}});
    // Ring-style pips: the first circles are the old dice 1, 3, 2 in the background.
    const auto kreise = s.of("circle");
    ASSERT_GE(kreise.size(), 6u + 7 + 3 + 3);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(kreise[i].colour, Gruen) << i;
    for (std::size_t i = 6; i < 6 + 13; ++i) EXPECT_EQ(kreise[i].colour, classic::c5) << i;
    EXPECT_EQ(a.letzter_wurf, (std::array<int, 3>{7, 3, 3}));
}

TEST(Wurfanzeige, SquaresGrowFromEachDiesCornerToItsNumber) {
    RecordingSurface s;
    s.setBackground(Gruen);
    Wurfanzeige a;
    wurf_zeigen(s, a, Wurf{{2, 1, 3}, {7, 3, 5}});
    std::vector<Call> quadrate;
    for (const Call& c : s.of("rectangle"))
        if (c.width == 4) quadrate.push_back(c);
    ASSERT_EQ(quadrate.size(), 3u);
    EXPECT_EQ(v(quadrate[0]), (std::vector<double>{30, 30, 100, 100}));
    EXPECT_EQ(quadrate[0].colour, rgb(255, 0, 0));
    EXPECT_EQ(v(quadrate[1]), (std::vector<double>{30, 30, 50, 50}));
    EXPECT_EQ(quadrate[1].colour, rgb(0, 255, 0));
    // A square whose corners coincide is still drawn.
    EXPECT_EQ(v(quadrate[2]), (std::vector<double>{60, 60, 60, 60}));
    EXPECT_EQ(quadrate[2].colour, rgb(0, 0, 255));
}

// Columns are 33 apart in the ordinary window, so 4 starts at 175 + 3 * 33 = 274, and 27 apart in
// the borderless one, where 5 starts at 204 + 4 * 27 = 312. A double marks its lower column twice
// and adds one mark in the upper row.
TEST(Wurfanzeige, MarksEraseEveryColumnThenMarkTheThrowAndTheDouble) {
    struct Fall {
        Wurfparameter p;
        Wurf wurf;
        std::vector<std::vector<double>> magenta;
    };
    const Fall faelle[] = {
        {{},
         Wurf{{1, 2, 3}, {4, 4, 9}},
         {{274, 25, 294, 30}, {274, 25, 294, 30}, {439, 25, 459, 30}, {274, 15, 294, 20}}},
        {{},
         Wurf{{1, 2, 3}, {1, 2, 3}},
         {{175, 25, 195, 30}, {208, 25, 228, 30}, {241, 25, 261, 30}}},
        {{168, true},
         Wurf{{1, 2, 3}, {1, 5, 5}},
         {{204, 25, 220, 30}, {312, 25, 328, 30}, {312, 25, 328, 30}, {312, 15, 328, 20}}},
    };
    for (const Fall& f : faelle) {
        RecordingSurface s;
        s.setBackground(Gruen);
        Wurfanzeige a;
        wurf_zeigen(s, a, f.wurf, f.p);
        // Nine columns in two rows are erased, whatever was marked before.
        EXPECT_EQ(marken(s, Gruen).size(), 18u);
        EXPECT_EQ(marken(s, rgb(255, 0, 255)), f.magenta) << f.wurf.Zahl(1) << f.p.randlos;
    }
}

TEST(Wurfanzeige, DarkWindowDrawsTheDiceGreenAndErasesInDarkBlue) {
    RecordingSurface s;
    s.setBackground(Dunkel);
    Wurfanzeige a;
    // Three fives to erase give 15 circles, the new 1, 2, 3 give 6.
    a.letzter_wurf = {5, 5, 5};
    wurf_zeigen(s, a, Wurf{{1, 2, 3}, {1, 2, 3}});
    const auto kreise = s.of("circle");
    ASSERT_EQ(kreise.size(), 15u + 6);
    for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(kreise[i].colour, Dunkel);
    for (std::size_t i = 15; i < kreise.size(); ++i) EXPECT_EQ(kreise[i].colour, Gruen);
}

// The dice go back to 1, 3, 2 either way, while the counters survive a new game unless the
// argument is true. They are indexed by the number itself: two fours leave 2 at index 4.
TEST(Wurfanzeige, NewGameForgetsTheDiceAndResetsTheChartOnlyWhenAsked) {
    Wurfanzeige a;
    RecordingSurface s;
    wurf_zeigen(s, a, Wurf{{1, 2, 3}, {4, 4, 9}});
    a.neues_spiel(false);
    EXPECT_EQ(a.letzter_wurf, (std::array<int, 3>{1, 3, 2}));
    EXPECT_EQ(a.zaehler.zahl_zaehler[4], 2);
    a.neues_spiel(true);
    EXPECT_EQ(a.zaehler.zahl_zaehler[4], 0);
    EXPECT_EQ(a.zaehler.pasch_zaehler[4], 0);
}

TEST(Dunkel, NineDiceLinesLeftAndThirtyOneNamesFlushRight) {
    RecordingSurface s;
    s.setBackground(Gruen);
    dunkel_zeichnen(s, "Kastun", 495, 1);
    EXPECT_EQ(s.background(), Dunkel);
    EXPECT_EQ(s.calls.front().op, "clear");
    // The clear is already recorded in the dark colour, so the background has to change before it.
    EXPECT_EQ(s.calls.front().colour, Dunkel);
    const auto drucke = s.of("print");
    ASSERT_EQ(drucke.size(), 9u + 31);
    std::vector<double> groessen;
    for (const Call& c : s.of("font")) groessen.push_back(c.v[0]);
    // Ten font calls serve forty prints, so the font is not set anew for each name.
    EXPECT_EQ(groessen, (std::vector<double>{14, 12, 12, 10, 10, 8, 8, 8, 8, 8}));
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(drucke[i].text, "Brenk'sche Würfel");
        EXPECT_EQ(drucke[i].v[0], 3);
        EXPECT_EQ(drucke[i].v[1], 200.0 * static_cast<double>(i));
        EXPECT_EQ(drucke[i].colour, classic::c5);
    }
    for (std::size_t i = 9; i < drucke.size(); ++i) {
        EXPECT_EQ(drucke[i].text, "Kastun");
        // 495 - 601 = -106: a name wider than the window starts left of its edge and is not held
        // at 0.
        EXPECT_EQ(drucke[i].v[0], 495 - (600 + 1));
        // The names start again at the top, in a second column beside the nine lines.
        EXPECT_EQ(drucke[i].v[1], 200.0 * static_cast<double>(i - 9));
    }
}

}  // namespace
