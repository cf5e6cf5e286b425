/*
 * Runs the routines that draw the emblem, the pip picture and the throw chart against a surface
 * that records each call, then compares the recorded coordinates, widths and colours with values
 * worked out by hand or rebuilt here from the geometry. Calls are picked out by operation name,
 * and their order within one operation matters, since the emblem's strokes are checked by index
 * and the chart's last line by its place. The emblem and pip tests take a fresh surface for each
 * drawing. The chart's counters belong to the caller and carry over from one call to the next, so
 * one test draws twice on the same pair.
 */
#include <gtest/gtest.h>

#include <string>

#include <cmath>
#include <set>
#include <utility>

#include "alle_spiele.h"
#include "recording_surface.h"
#include "velmor_beschreibung.h"
#include "zantor_beschreibung.h"
#include "zeichnen.h"

using namespace kit;

namespace {

// The two tables' disc styles.
constexpr Augenstil Velmorstil{true, 20, 60};
constexpr Augenstil Varnellestil{true, 15, 30};

using Call = RecordingSurface::Call;

// Compares two neighbouring coordinates from index at. For a line, 0 is the start and 2 the end; a
// circle or an arc has its centre at 0 and its radius at index 2. The tolerance of 0.05 lets
// expected values be written to one decimal.
void expectPoint(const Call& c, size_t at, double x, double y) {
    EXPECT_NEAR(c.v[at], x, 0.05) << c.op;
    EXPECT_NEAR(c.v[at + 1], y, 0.05) << c.op;
}

// The numbers follow from h = 200 times the root of 3, about 346.4. The base runs from 10700 -
// 346.4 = 10353.6 to 11046.4 at 6750 + 200 = 6950, and the left side climbs to 6750 - 2 * 200 =
// 6350.
TEST(Emblem, VelmorWorkedExampleToOneDecimal) {
    RecordingSurface s;
    emblem_zeichnen(s, velmor::emblem, 10700, 6750, 200, rgb(0, 0, 0));
    const auto circles = s.of("circle");
    ASSERT_EQ(circles.size(), 1u);
    expectPoint(circles[0], 0, 10700, 6750);
    EXPECT_EQ(circles[0].v[2], 200);
    EXPECT_FALSE(circles[0].fill.has_value());

    const auto lines = s.of("line");
    // Five lines: base, left side, arrow shaft and two head strokes. The triangle has no line for
    // its right side; the arc stands there instead.
    ASSERT_EQ(lines.size(), 5u);
    expectPoint(lines[0], 0, 10353.6, 6950);  // base line
    expectPoint(lines[0], 2, 11046.4, 6950);
    expectPoint(lines[1], 0, 10353.6, 6950);  // left side
    expectPoint(lines[1], 2, 10700, 6350);
    expectPoint(lines[2], 0, 10800, 6576.8);  // arrow shaft
    expectPoint(lines[2], 2, 10850, 6490.2);
    expectPoint(lines[3], 2, 10763.4, 6515.2);  // head ends
    expectPoint(lines[4], 2, 10856.9, 6570.2);
    for (const auto& l : lines) EXPECT_EQ(l.width, 1);

    const auto arcs = s.of("arc");
    ASSERT_EQ(arcs.size(), 1u);
    // The arc's centre is the triangle's lower left corner and its radius is h, not the circle's
    // radius.
    expectPoint(arcs[0], 0, 10353.6, 6950);
    EXPECT_NEAR(arcs[0].v[2], 346.4, 0.05);
    EXPECT_EQ(arcs[0].v[3], 5.6);
    EXPECT_EQ(arcs[0].v[4], 1.58);
}

TEST(Emblem, FractionsOfThePlaceAreDroppedAndZantorShiftsItsCircle) {
    RecordingSurface s;
    // The place counts as 7100, 6300: the fractions .9 and .7 would show if they were rounded
    // instead of cut, as the tolerance is far below 1.
    emblem_zeichnen(s, zantor::emblem, 7100.9, 6300.7, 120, rgb(126, 10, 255));
    const auto c = s.of("circle").at(0);
    expectPoint(c, 0, 7100, 6300 - 14);
    const auto lines = s.of("line");
    const double h = 120 * std::sqrt(3.0);
    // Q is reached in two steps from the place, 60 + 30 to the right and h / 2 + h / 4 up. It
    // starts from the unshifted place, so the 14 by which the circle stands higher does not move
    // the arrow.
    const double qx = 7100 + 60 + 30, qy = 6300 - h / 2 - h / 4;
    expectPoint(lines[2], 2, qx + 25, qy - 25);              // tip
    expectPoint(lines[3], 2, qx - h / 8 - 10, qy + 15);      // E1
    expectPoint(lines[4], 2, qx + 10, qy + 120.0 / 4 + 20);  // E2
}

// The arrow's tip and head ends of each game's emblem, from Q (a quarter up the triangle's
// right side), the size s and h = s times the root of 3; where its circle stands above the
// place. Written out per game, so that a wrong value in a game's description shows here.
struct Emblempfeil {
    double tx, ty, e1x, e1y, e2x, e2y;
};
struct Emblemerwartung {
    const char* spiel;
    // When false, pfeil is null and must not be called; the test skips such a game before it gets
    // there.
    bool hat_emblem;
    double kreis_hoeher;
    // A plain function pointer, which lambdas without captures convert to, so that the table below
    // can be constexpr.
    Emblempfeil (*pfeil)(double qx, double qy, double s, double h);
};

// One row for each name in the games' descriptions. A new game needs a row here even if it has no
// emblem, or the test below stops at it.
constexpr Emblemerwartung emblemerwartungen[] = {
    {"Velmor", true, 0,
     [](double qx, double qy, double s, double h) {
         return Emblempfeil{qx, qy, qx - h / 4, qy + s / 8, qx + h / 50, qy + s / 2.5};
     }},
    {"Varnelle", true, 0,
     [](double qx, double qy, double s, double h) {
         return Emblempfeil{qx, qy, qx - h / 4, qy + s / 8, qx + h / 50, qy + s / 2.5};
     }},
    {"Kastun", true, 0,
     [](double qx, double qy, double s, double h) {
         return Emblempfeil{qx, qy, qx - h / 4, qy + s / 8, qx + h / 14, qy + s / 2.8};
     }},
    {"Murrin", true, 0,
     [](double qx, double qy, double s, double h) {
         return Emblempfeil{qx, qy, qx - h / 4, qy + s / 8, qx + h / 14, qy + s / 2.8};
     }},
    {"Rilo", true, 0,
     [](double qx, double qy, double s, double h) {
         return Emblempfeil{qx, qy, qx - h / 8, qy + s / 8, qx, qy + s / 4};
     }},
    {"Zantor Solo", true, 14,
     [](double qx, double qy, double s, double h) {
         return Emblempfeil{qx + 25,    qy - 25, qx - h / 8 - 10,
                            qy + s / 8, qx + 10, qy + s / 4 + 20};
     }},
    {"Olbrun", false, 0, nullptr},
};

TEST(Emblem, EveryGamesDescriptionDrawsItsOwnStrokes) {
    for (const Spielbeschreibung* b : spiele::beschreibungen) {
        // Held as a std::string so that the search below compares the text of the names and not
        // two pointers.
        const std::string name = b->kennung.name;
        const Emblemerwartung* e = nullptr;
        for (const auto& kandidat : emblemerwartungen)
            if (kandidat.spiel == name) e = &kandidat;
        // A failed ASSERT leaves the whole test, so the games after an unknown one are not checked
        // in that run.
        ASSERT_NE(e, nullptr) << name << ": a game whose emblem this test does not know";
        if (!e->hat_emblem) continue;
        // At a place with fractions, which are dropped, and a size where every divisor shows.
        constexpr double X = 1000, Y = 2000, s = 200;
        RecordingSurface flaeche;
        emblem_zeichnen(flaeche, b->emblem, X + 0.7, Y + 0.4, s, rgb(1, 2, 3));
        const double h = s * std::sqrt(3.0);
        // P lies on the circle of radius s around the place, 60 degrees up to the right, and Q
        // half a radius further out on the same ray. With s = 200, P is (1100, 1826.8) and Q is
        // (1150, 1740.2).
        const double px = X + s / 2, py = Y - h / 2, qx = px + s / 4, qy = py - h / 4;
        const Emblempfeil pfeil = e->pfeil(qx, qy, s, h);
        SCOPED_TRACE(name);

        const auto kreise = flaeche.of("circle");
        ASSERT_EQ(kreise.size(), 1u);
        // Y grows downwards, so a circle that stands higher has the smaller y.
        expectPoint(kreise[0], 0, X, Y - e->kreis_hoeher);
        EXPECT_EQ(kreise[0].v[2], s);
        const auto linien = flaeche.of("line");
        ASSERT_EQ(linien.size(), 5u);
        // Start and end of each stroke in the order in which they must be drawn. Both head strokes
        // start at the tip, which is also where the shaft ends.
        const double strecken[5][4] = {
            {X - h, Y + s, X + h, Y + s},  // the triangle's base
            {X - h, Y + s, X, Y - 2 * s},  // its left side
            {px, py, pfeil.tx, pfeil.ty},  // the arrow's shaft
            {pfeil.tx, pfeil.ty, pfeil.e1x, pfeil.e1y},
            {pfeil.tx, pfeil.ty, pfeil.e2x, pfeil.e2y},
        };
        for (std::size_t i = 0; i < 5; ++i) {
            expectPoint(linien[i], 0, strecken[i][0], strecken[i][1]);
            expectPoint(linien[i], 2, strecken[i][2], strecken[i][3]);
        }
        const auto boegen = flaeche.of("arc");
        ASSERT_EQ(boegen.size(), 1u);
        expectPoint(boegen[0], 0, X - h, Y + s);
        EXPECT_NEAR(boegen[0].v[2], h, 0.05);
    }
}

// A number and the pip centres expected for it, as offsets from the picture's place in the ring
// style.
struct PipCase {
    int n;
    std::set<std::pair<int, int>> pips;
};

class PipPictures : public ::testing::TestWithParam<PipCase> {};

TEST_P(PipPictures, RingStylePipsAtTheirGridPositions) {
    const auto& p = GetParam();
    RecordingSurface s;
    augen_zeichnen(s, p.n, 100, 200, rgb(1, 2, 3), Ringstil);
    std::set<std::pair<int, int>> got;
    for (const auto& c : s.of("circle")) {
        // The style's pip radius is 2, and the rings stay unfilled.
        EXPECT_EQ(c.v[2], 2);
        EXPECT_FALSE(c.fill.has_value());
        got.insert({static_cast<int>(c.v[0]) - 100, static_cast<int>(c.v[1]) - 200});
    }
    EXPECT_EQ(got, p.pips);
    // The set swallows a pip drawn twice at the same spot; comparing the number of circles as well
    // catches it.
    EXPECT_EQ(s.of("circle").size(), p.pips.size());
    EXPECT_TRUE(s.of("rectangle").empty());
}

// 0 and 10 lie outside the numbers that have a picture and must draw no circle at all.
INSTANTIATE_TEST_SUITE_P(
    AllNumbers, PipPictures,
    ::testing::Values(
        PipCase{0, {}}, PipCase{1, {{25, 25}}}, PipCase{2, {{20, 20}, {30, 30}}},
        PipCase{3, {{20, 28}, {25, 20}, {30, 28}}},
        PipCase{4, {{25, 17}, {17, 25}, {33, 25}, {25, 33}}},
        PipCase{5, {{25, 17}, {17, 25}, {25, 25}, {33, 25}, {25, 33}}},
        PipCase{6, {{25, 17}, {17, 21}, {33, 21}, {17, 29}, {33, 29}, {25, 33}}},
        PipCase{7, {{25, 17}, {17, 21}, {33, 21}, {17, 29}, {33, 29}, {25, 33}, {25, 25}}},
        PipCase{8,
                {{17, 17}, {17, 25}, {17, 33}, {25, 17}, {25, 33}, {33, 17}, {33, 25}, {33, 33}}},
        PipCase{9,
                {{17, 17},
                 {17, 25},
                 {17, 33},
                 {25, 17},
                 {25, 25},
                 {25, 33},
                 {33, 17},
                 {33, 25},
                 {33, 33}}},
        PipCase{10, {}}),
    [](const auto& info) { return "Number" + std::to_string(info.param.n); });

TEST(PipPictures, DiscStyleFramesThePicture) {
    RecordingSurface s;
    augen_zeichnen(s, 1, 8550, 4500, rgb(0, 0, 255), Velmorstil);
    const auto disc = s.of("circle").at(0);
    // The single pip sits at 25, 25 on the grid, and this style stretches the grid by 20: 25 * 20
    // = 500.
    expectPoint(disc, 0, 8550 + 500, 4500 + 500);
    EXPECT_EQ(disc.v[2], 60);
    EXPECT_EQ(disc.fill, rgb(0, 0, 255));
    const auto frame = s.of("rectangle").at(0);
    // The frame stands two disc radii outside the outermost pip centres, at 17 and 33 on the grid:
    // 17 * 20 - 2 * 60 = 220 and 33 * 20 + 2 * 60 = 780. The second style gives 17 * 15 - 2 * 30 =
    // 195 and 33 * 15 + 2 * 30 = 555.
    expectPoint(frame, 0, 8550 + 220, 4500 + 220);
    expectPoint(frame, 2, 8550 + 780, 4500 + 780);
    EXPECT_FALSE(frame.fill.has_value());

    RecordingSurface v;
    augen_zeichnen(v, 1, 40, 6500, rgb(0, 0, 255), Varnellestil);
    const auto vf = v.of("rectangle").at(0);
    expectPoint(vf, 0, 40 + 195, 6500 + 195);
    expectPoint(vf, 2, 40 + 555, 6500 + 555);
}

// The bar lines of number i in the colour of the chart, heights by their top y.
std::vector<double> barTops(const RecordingSurface& s, double x, Rgb colour) {
    std::vector<double> tops;
    // A bar is an upright line that starts at its foot, y = 260. The exact comparisons hold
    // because the tests use whole-number positions; a bar drawn from the top down would not be
    // found.
    for (const auto& c : s.of("line"))
        if (c.v[0] == x && c.v[2] == x && c.v[1] == 260 && c.colour == colour)
            tops.push_back(c.v[3]);
    return tops;
}

// Each count is worth 10 units of height, so two fives reach 260 - 20 = 240 and one double 260 -
// 10 = 250. The list holds a single top: the bar is drawn once, after both fives are counted, with
// no earlier line at 250.
TEST(Chart, DoubleCountsTheNumberTwiceAndTheDoubleOnce) {
    RecordingSurface s;
    s.setBackground(Gruen);
    Balkenzaehler z;
    balken_zeichnen(s, z, 5, 2, 5);
    EXPECT_EQ(z.zahl_zaehler[5], 2);
    EXPECT_EQ(z.zahl_zaehler[2], 1);
    EXPECT_EQ(z.pasch_zaehler[5], 1);
    EXPECT_EQ(z.pasch_zaehler[2], 0);
    EXPECT_EQ(barTops(s, 16 * 5 + 3, rgb(149, 149, 0)), std::vector<double>{240});
    EXPECT_EQ(barTops(s, 16 * 5 + 6, rgb(149, 0, 149)), std::vector<double>{250});
}

// Starting at 10, one more 3 makes 11. The bar is then overdrawn in the background colour up to
// 260 - 11 * 10 = 150 and its counter goes back to 0, so the next 3 counts as the first again.
TEST(Chart, EleventhCountWipesTheBarAndTheNextStartsAtTen) {
    RecordingSurface s;
    s.setBackground(Gruen);
    Balkenzaehler z;
    z.zahl_zaehler[3] = 10;
    balken_zeichnen(s, z, 3, 1, 2);
    EXPECT_EQ(z.zahl_zaehler[3], 0);
    EXPECT_EQ(barTops(s, 51, Gruen), std::vector<double>{260 - 110});
    EXPECT_TRUE(barTops(s, 51, rgb(149, 149, 0)).empty());
    // Forgets the first call's lines so that the check below sees the second call alone; the
    // counters in z stay.
    s.calls.clear();
    balken_zeichnen(s, z, 3, 1, 2);
    EXPECT_EQ(barTops(s, 51, rgb(149, 149, 0)), std::vector<double>{250});
}

TEST(Chart, NumberRowAxisAndTicksFollowTheBackground) {
    for (const Rgb bg : {Gruen, Dunkel}) {
        RecordingSurface s;
        s.setBackground(bg);
        Balkenzaehler z;
        balken_zeichnen(s, z, 1, 3, 2);
        const auto prints = s.of("print");
        ASSERT_EQ(prints.size(), 9u);
        // Each digit centred under its pair of bars, at 16 i + 3 and 16 i + 6.
        for (int i = 1; i <= 9; ++i) {
            const auto& p = prints[static_cast<std::size_t>(i - 1)];
            EXPECT_EQ(p.text, std::to_string(i));
            // 4.5 is the middle between the bars at 3 and 6. The recorded x is the text's left
            // edge, hence half its width is added.
            EXPECT_DOUBLE_EQ(p.v[0] + s.textWidth(p.text) / 2, 16 * i + 4.5) << i;
            EXPECT_DOUBLE_EQ(p.v[1], 262);
        }
        // The row's box is cleared in the background before it is printed again, clear of
        // the base line and the axis above it.
        const auto boxes = s.of("fillBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].colour, bg);
        EXPECT_LT(boxes[0].v[0], 16 + 3);
        EXPECT_GT(boxes[0].v[2], 16 * 9 + 6);
        // 261.5 is the bars' foot at 260 plus half the base line's width of 3; a box starting
        // higher would cut into that line.
        EXPECT_GT(boxes[0].v[1], 261.5);
        EXPECT_LE(boxes[0].v[1], 262);
        EXPECT_GE(boxes[0].v[3], 262 + s.textHeight());
        const auto lines = s.of("line");
        // The base line has to be the last line drawn, after the bars and the ticks.
        const auto& last = lines.back();
        EXPECT_EQ(last.colour, bg);  // base line in the background colour
        EXPECT_EQ(last.width, 3);
        int ticks = 0;
        for (const auto& l : lines)
            if (l.v[0] == 7 && l.v[2] == 14) {
                ++ticks;
                // The ticks take whichever of the two colours is not the background, or they would
                // vanish into it.
                EXPECT_EQ(l.colour, bg == Dunkel ? Gruen : Dunkel);
            }
        EXPECT_EQ(ticks, 10);
    }
}

}  // namespace
