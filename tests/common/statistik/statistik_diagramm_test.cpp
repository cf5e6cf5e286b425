/*
 * Draws the statistics chart for each layout onto a surface that records its drawing calls, and
 * checks their order, coordinates, colours and texts instead of pixels. One table holds what
 * differs between the layouts, and the tests run through it for a chart without games, for the
 * bars, and for the lines and labels. Each case has its own surface and Spielstand, since calls
 * pile up in the surface and drawing also writes the total into the Spielstand.
 */
#include <gtest/gtest.h>
#include <functional>

#include <algorithm>
#include <vector>

#include "alle_layouts.h"
#include "recording_surface.h"
#include "statistik_diagramm.h"

using namespace kit;

namespace {

using Call = RecordingSurface::Call;

constexpr Rgb schwarz = rgb(0, 0, 0);

// The tolerance absorbs rounding in values such as 1/3. The direction counts: a line drawn from
// its other end is not found.
bool hat_linie(const std::vector<Call>& linien, double x1, double y1, double x2, double y2) {
    return std::any_of(linien.begin(), linien.end(), [&](const Call& c) {
        return std::abs(c.v[0] - x1) < 1e-9 && std::abs(c.v[1] - y1) < 1e-9 &&
               std::abs(c.v[2] - x2) < 1e-9 && std::abs(c.v[3] - y2) < 1e-9;
    });
}

struct Diagrammfall {
    std::reference_wrapper<const Statistiklayout> programm;
    double links, rechts;
    int balken;
    std::vector<double> trenner;  // x of the separator lines
    double textx;
};

// Made when a test asks: the layouts of other files are not there yet while this file's
// constants are made.
std::vector<Diagrammfall> diagrammfaelle() {
    // The right edge lies half a unit beyond the last bar: 2.5 for two bars, 3.5 for three. The
    // last layout has three bars but no separators.
    return {
        {layout("Rilo_.dat"), -0.8, 2.5, 2, {1}, -0.7},
        {layout("Hurlo_.dat"), -0.8, 3.5, 3, {1, 2}, -0.7},
        {layout("Murrin_.dat"), -0.8, 3.5, 3, {1, 2}, -0.7},
        {layout("ZANTOR_s.dat"), -0.8, 2.5, 2, {1}, -0.7},
        {layout("Olbrun_.dat"), -0.5, 3.5, 3, {}, -0.5},
    };
}

TEST(Statistikdiagramm, WithoutGamesTheBoxIsOnlyCleared) {
    for (const auto& f : diagrammfaelle()) {
        RecordingSurface bild;
        Spielstand s;
        s.gesamte_partien = 5;  // stale total from a file
        statistik_diagramm_zeichnen(bild, s, f.programm);
        ASSERT_EQ(bild.calls.size(), 2u);
        EXPECT_EQ(bild.calls[0].op, "scale");
        EXPECT_EQ(bild.calls[1].op, "clear");
        // Drawing recomputes the total from the counts and stores it. If the stale 5 were
        // believed, the chart would not count as empty.
        EXPECT_EQ(s.gesamte_partien, 0);
    }
}

TEST(Statistikdiagramm, BarsStandOnZeroWithTheShareOfAllGamesAsHeight) {
    for (const auto& f : diagrammfaelle()) {
        RecordingSurface bild;
        Spielstand s;
        s.gewonnene_partien = 1;
        s.verlorene_partien = 1;
        s.remis_partien = 2;
        // Layouts with three bars show one of these two counts as the third bar. Setting both to 2
        // gives 1 + 1 + 2 = 4 games either way, so the shares are 1/4, 1/4 and 1/2. Layouts with
        // two bars leave both out, and 1 of 2 games gives 1/2.
        s.ausgleich_partien = 2;
        statistik_diagramm_zeichnen(bild, s, f.programm);
        const std::vector<double> skala{f.links, 1.1, f.rechts, -0.1};
        EXPECT_EQ(bild.calls.front().v, skala);
        const auto balken = bild.of("rectangle");
        ASSERT_EQ(static_cast<int>(balken.size()), f.balken);
        const double teil = f.balken == 3 ? 0.25 : 0.5;
        const std::vector<double> hoehen{teil, teil, 0.5};
        const Rgb farben[] = {rgb(255, 0, 0), rgb(0, 0, 255), schwarz};
        for (int i = 0; i < f.balken; ++i) {
            // Bar i fills the whole unit from i to i + 1. The heights are halves and quarters,
            // which binary numbers hold exactly, so comparing without a tolerance works.
            const std::vector<double> erwartet{double(i), 0, double(i + 1), hoehen[i]};
            EXPECT_EQ(balken[i].v, erwartet) << i;
            EXPECT_EQ(balken[i].colour, schwarz);
            EXPECT_EQ(balken[i].fill, farben[i]);
        }
        // Lines and texts lie over the bars.
        const auto erste_linie =
            std::find_if(bild.calls.begin(), bild.calls.end(),
                         [](const Call& c) { return c.op == "line" || c.op == "print"; });
        EXPECT_TRUE(std::none_of(erste_linie, bild.calls.end(),
                                 [](const Call& c) { return c.op == "rectangle"; }));
    }
}

TEST(Statistikdiagramm, SeparatorsQuarterMarksScaleAndThirdsOfEachVariant) {
    for (const auto& f : diagrammfaelle()) {
        RecordingSurface bild;
        Spielstand s;
        s.gewonnene_partien = 3;
        statistik_diagramm_zeichnen(bild, s, f.programm);
        const auto linien = bild.of("line");
        for (const Call& c : linien) {
            EXPECT_EQ(c.colour, schwarz);
            EXPECT_EQ(c.width, 1);
        }
        // Separators, two quarter lines, two wide marks at 1 and 1/2, four eighths, eight
        // sixteenths, and two heights of thirds with a left and a right piece each: 20 without
        // separators, up to 22 with two. The exact count rules out lines the checks below do not
        // look for.
        const std::size_t erwartet = f.trenner.size() + 2 + 2 + 4 + 8 + 4;
        EXPECT_EQ(linien.size(), erwartet);
        for (const double x : f.trenner) EXPECT_TRUE(hat_linie(linien, x, 0, x, 1)) << x;
        EXPECT_EQ(hat_linie(linien, 2, 0, 2, 1), f.trenner.size() == 2);
        // The quarter lines end at x = 2 even where a third bar stands.
        EXPECT_TRUE(hat_linie(linien, 0, 0.25, 2, 0.25));
        EXPECT_TRUE(hat_linie(linien, 0, 0.75, 2, 0.75));
        EXPECT_TRUE(hat_linie(linien, 0.6, 1, 1.4, 1));
        EXPECT_TRUE(hat_linie(linien, 0.6, 0.5, 1.4, 0.5));
        // Only odd numerators, since 2/8, 4/8 and 6/8 are the quarters and the half drawn already.
        // The marks centre on x = 1 and get shorter as the division gets finer: 0.8, 0.4, then 0.2
        // wide.
        for (int k = 1; k <= 7; k += 2) EXPECT_TRUE(hat_linie(linien, 0.8, k / 8.0, 1.2, k / 8.0));
        for (int k = 1; k <= 15; k += 2) {
            EXPECT_TRUE(hat_linie(linien, 0.9, k / 16.0, 1.1, k / 16.0)) << k;
        }
        for (const double y : {1.0 / 3, 2.0 / 3}) {
            EXPECT_TRUE(hat_linie(linien, 0, y, 0.5, y));
            EXPECT_TRUE(hat_linie(linien, 1.5, y, 2, y));
        }
        const auto texte = bild.of("print");
        ASSERT_EQ(texte.size(), 2u);
        EXPECT_EQ(texte[0].text, "1/4");
        // The labels sit 0.05 above the lines they name, at 0.25 and 0.75, and start left of the
        // first bar.
        EXPECT_EQ(texte[0].v, (std::vector<double>{f.textx, 0.3}));
        EXPECT_EQ(texte[1].text, "3/4");
        EXPECT_EQ(texte[1].v, (std::vector<double>{f.textx, 0.8}));
        EXPECT_EQ(texte[0].colour, schwarz);
    }
}

}  // namespace
