/*
 * Checks how a throw of three framed dice is drawn by reading back the calls a recording surface
 * has kept. Each test starts with a fresh surface and display, shows one or more throws and
 * filters the recorded calls by operation, colour, line width or position. The display carries
 * state from one throw to the next, so the order of calls matters: the values shown last decide
 * what is erased. Emptying the call list between throws limits a check to what the later throw
 * drew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "murrin_wurfanzeige.h"
#include "recording_surface.h"

using namespace kit;
using namespace murrin;

namespace {

using Call = RecordingSurface::Call;

// The pip pictures a drawing left at (x, y), by their colour: the frame of a picture is the
// rectangle from (x + 11, y + 11) to (x + 39, y + 39).
std::vector<Rgb> rahmen_bei(const RecordingSurface& s, double x, double y) {
    std::vector<Rgb> farben;
    // The frames are collected in drawing order, so an erased frame must come before the new one
    // on the same spot.
    for (const auto& r : s.of("rectangle"))
        if (r.v == std::vector<double>{x + 11, y + 11, x + 39, y + 39}) {
            EXPECT_EQ(r.width, 1);
            EXPECT_FALSE(r.fill.has_value());
            farben.push_back(r.colour);
        }
    return farben;
}

struct Anzeige {
    Anzeige() {
        s.setBackground(Gruen);
        s.lineHeight = 13;
    }
    // Members are built in this order, and the display needs the surface for its initialiser. The
    // constructor body runs after both, so background and line height are set once the display
    // already exists.
    RecordingSurface s;
    GerahmteWurfanzeige anzeige{s};
};

TEST(FramedThrow, FirstThrowErasesOneThreeTwoThenDrawsEachDieInItsColour) {
    Anzeige a;
    a.anzeige.zeigen(Wurf::geordnet(2, 9, 4));
    const std::vector<Rgb> erwartet[3]{
        {Gruen, rgb(0, 0, 255)}, {Gruen, rgb(255, 0, 0)}, {Gruen, rgb(149, 149, 149)}};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(rahmen_bei(a.s, Wuerfelorte[i].x, Wuerfelorte[i].y), erwartet[i]) << i;

    // The erased pictures are those of 1, 3 and 2: 1 + 3 + 2 pips in the background.
    int geloescht = 0, neu = 0;
    for (const auto& c : a.s.of("circle")) (c.colour == Gruen ? geloescht : neu) += 1;
    EXPECT_EQ(geloescht, 6);
    EXPECT_EQ(neu, 2 + 9 + 4);
    EXPECT_EQ(a.anzeige.letzter_wurf(), (std::array<int, 3>{2, 9, 4}));

    // The next throw erases these, in the background the surface has then.
    a.s.calls.clear();
    a.s.setBackground(Dunkel);
    a.anzeige.zeigen(Wurf::geordnet(1, 1, 2));
    EXPECT_EQ(rahmen_bei(a.s, 295, 345), (std::vector<Rgb>{Dunkel, rgb(255, 0, 0)}));
    int dunkel = 0;
    for (const auto& c : a.s.of("circle")) dunkel += c.colour == Dunkel;
    // Only circles in the new background count: the 15 pips of the first throw, not the 1 + 1 + 2
    // just drawn.
    EXPECT_EQ(dunkel, 2 + 9 + 4);
}

TEST(FramedThrow, SquaresGrowFromTheirFixedCorners) {
    Anzeige a;
    a.anzeige.zeigen(Wurf::geordnet(3, 7, 9));
    std::vector<Call> quadrate;
    // Line width 4 tells the squares from the pip frames, which are drawn with width 1.
    for (const auto& r : a.s.of("rectangle"))
        if (r.width == 4) quadrate.push_back(r);
    ASSERT_EQ(quadrate.size(), 3u);
    EXPECT_EQ(quadrate[0].v, (std::vector<double>{10, 10, 60, 60}));
    EXPECT_EQ(quadrate[0].colour, rgb(255, 0, 0));
    EXPECT_EQ(quadrate[1].v, (std::vector<double>{20, 20, 90, 90}));
    EXPECT_EQ(quadrate[1].colour, rgb(0, 255, 0));
    EXPECT_EQ(quadrate[2].v, (std::vector<double>{30, 30, 100, 100}));
    EXPECT_EQ(quadrate[2].colour, rgb(0, 0, 255));
    for (const auto& q : quadrate) EXPECT_FALSE(q.fill.has_value());
}

TEST(FramedThrow, ColumnAndRowNumbersBesideTheBoardAndNoColumnMarks) {
    Anzeige a;
    a.anzeige.zeigen(Wurf::geordnet(5, 5, 7));
    std::vector<Call> nummern;
    for (const auto& p : a.s.of("print"))
        if (p.v[1] != 262) nummern.push_back(p);  // the chart's own row stands at 262
    ASSERT_EQ(nummern.size(), 18u);
    // The columns are 33 units apart up to 378, then 32.
    const double spalten[9]{180, 213, 246, 279, 312, 345, 378, 410, 442};
    for (int i = 0; i < 9; ++i) {
        const auto& p = nummern[static_cast<size_t>(i)];
        EXPECT_EQ(p.text, std::string(" ").append(std::to_string(i + 1)).append(" "));
        EXPECT_EQ(p.v, (std::vector<double>{spalten[i], 20}));
    }
    // Each row number 20 units below the line the one before it ended.
    for (int i = 0; i < 9; ++i) {
        const auto& p = nummern[static_cast<size_t>(9 + i)];
        EXPECT_EQ(p.text, std::string(" ").append(std::to_string(i + 1)).append(" "));
        // With a line height of 13 the rows stand 33 apart: 50, 83, 116 and so on.
        EXPECT_EQ(p.v, (std::vector<double>{475, 30 + 20 * (i + 1) + 13.0 * i}));
    }
    // Nothing but the numbers stands above the board, which starts at (168, 40).
    for (const auto& c : a.s.calls) {
        // A print holds only x and y, so reading v[2] and v[3] below would run past its end.
        if (c.op != "rectangle" && c.op != "fillBox" && c.op != "line") continue;
        // The corners may come in either order, hence max and min. A square from (10, 10) to (60,
        // 60) is high enough but ends left of 168, so it does not count.
        const bool ueber_dem_brett =
            std::max(c.v[0], c.v[2]) > 168 && std::min(c.v[1], c.v[3]) < 40;
        EXPECT_FALSE(ueber_dem_brett) << c.op;
    }
}

TEST(FramedThrow, NumbersArePrintedOncePerClearSoTheyDoNotThicken) {
    Anzeige a;
    a.anzeige.nummern_drucken();
    a.anzeige.zeigen(Wurf::geordnet(2, 3, 4));
    a.anzeige.nummern_drucken();
    auto ueber_dem_diagramm = [&] {
        int n = 0;
        for (const auto& p : a.s.of("print")) n += p.v[1] != 262;
        return n;
    };
    EXPECT_EQ(ueber_dem_diagramm(), 18);
    a.s.clear();
    // The display is told of the clearing separately from the surface. The call list still holds
    // the first 18 numbers, so printing them again makes 36.
    a.anzeige.geloescht();
    a.anzeige.zeigen(Wurf::geordnet(2, 3, 4));
    EXPECT_EQ(ueber_dem_diagramm(), 36);
}

TEST(FramedThrow, TheChartCountsEveryThrow) {
    Anzeige a;
    a.anzeige.zeigen(Wurf::geordnet(5, 5, 7));
    a.anzeige.zeigen(Wurf::geordnet(5, 4, 7));
    // Two fives in the first throw and one in the second make 3, but only the first throw holds a
    // pair of them.
    EXPECT_EQ(a.anzeige.zaehler().zahl_zaehler[5], 3);
    EXPECT_EQ(a.anzeige.zaehler().pasch_zaehler[5], 1);
    EXPECT_EQ(a.anzeige.zaehler().zahl_zaehler[7], 2);
}

TEST(FramedThrow, ANewGameErasesOneThreeTwoAgain) {
    Anzeige a;
    a.anzeige.zeigen(Wurf::geordnet(9, 9, 8));
    a.anzeige.neues_spiel();
    a.s.calls.clear();
    a.anzeige.zeigen(Wurf::geordnet(2, 2, 2));
    int geloescht = 0;
    for (const auto& c : a.s.of("circle")) geloescht += c.colour == Gruen;
    // Without the reset the pips of 9, 9 and 8 would be erased, 26 instead of 6.
    EXPECT_EQ(geloescht, 1 + 3 + 2);
}

}  // namespace
