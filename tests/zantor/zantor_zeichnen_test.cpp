#include <gtest/gtest.h>

#include <string>

#include "recording_surface.h"
#include "zantor_zeichnen.h"

namespace {

using namespace kit;
using namespace zantor;
using Call = RecordingSurface::Call;

constexpr Rgb schwarz = rgb(0, 0, 0);
constexpr Rgb weiss = rgb(255, 255, 255);

std::array<std::uint8_t, 10> Ortsfolge() {
    std::array<std::uint8_t, 10> n{};
    for (int k = 0; k <= 9; ++k) n[k] = static_cast<std::uint8_t>(k);
    return n;
}

std::array<Stein, 10> Startstellung() {
    std::array<Stein, 10> b{};
    b[0] = Stein::Pirk;
    b[2] = b[5] = b[8] = Stein::schwarz;
    return b;
}

std::vector<Call> circles(const RecordingSurface& s, double r) {
    std::vector<Call> out;
    for (const Call& c : s.of("circle"))
        if (c.v[2] == r) out.push_back(c);
    return out;
}

bool at(const Call& c, int feld) {
    return c.v[0] == Feld_X[feld] && c.v[1] == Feld_Y[feld];
}

TEST(ZantorZeichnen, TheFirstPaintShowsTheBoardWithoutNumbersOrStones) {
    RecordingSurface s;
    Fenster_malen(s, false, Ortsfolge(), Startstellung());
    EXPECT_TRUE(s.of("print").empty());
    EXPECT_TRUE(circles(s, 350).empty());

    // Star and triangles first, then the discs: the grey centre, then red, green and blue.
    const auto lines = s.of("line");
    ASSERT_GE(lines.size(), 18u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(lines[i].colour, schwarz);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(lines[i].width, 3);
    const auto discs = circles(s, 500);
    const int order[] = {0, 5, 2, 8, 3, 6, 9, 7, 4, 1};
    ASSERT_EQ(discs.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(at(discs[i], order[i])) << i;
        EXPECT_EQ(discs[i].colour, schwarz);
        EXPECT_EQ(discs[i].fill, Klassenfarbe(order[i]));
        EXPECT_EQ(discs[i].width, 3);
    }
    EXPECT_EQ(Klassenfarbe(0), rgb(124, 124, 124));
    // The emblem's arc is its last stroke.
    EXPECT_EQ(s.calls.back().op, "arc");
    EXPECT_EQ(s.calls.back().colour, rgb(126, 10, 255));
}

TEST(ZantorZeichnen, ARepaintWritesTheNumbersOnTheDiscsAndDrawsTheStonesBeforeTheEmblem) {
    RecordingSurface s;
    Fenster_malen(s, true, Ortsfolge(), Startstellung());
    const auto prints = s.of("print");
    ASSERT_EQ(prints.size(), 9u);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(prints[k - 1].text, std::string(" ").append(std::to_string(k)));
        EXPECT_EQ(prints[k - 1].v[0], Feld_X[k] - 250);
        EXPECT_EQ(prints[k - 1].v[1], Feld_Y[k] - 250);
        EXPECT_EQ(prints[k - 1].colour, schwarz);
    }
    // No font change: the numbers take the window's font as it stands.
    EXPECT_TRUE(s.of("font").empty());

    const auto stones = circles(s, 350);
    ASSERT_EQ(stones.size(), 4u);
    EXPECT_TRUE(at(stones[0], 0));
    EXPECT_EQ(stones[0].colour, weiss);
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(at(stones[i], 3 * i - 1));
        EXPECT_EQ(stones[i].colour, schwarz);
        EXPECT_FALSE(stones[i].fill.has_value());
        EXPECT_EQ(stones[i].width, 7);
    }
    // Numbers and stones lie over the discs and under the emblem.
    std::size_t letzte_scheibe = 0, erste_nummer = 0, letzter_stein = 0, emblem = 0;
    for (std::size_t i = 0; i < s.calls.size(); ++i) {
        const Call& c = s.calls[i];
        if (c.op == "circle" && c.v[2] == 500) letzte_scheibe = i;
        if (c.op == "print" && !erste_nummer) erste_nummer = i;
        if (c.op == "circle" && c.v[2] == 350) letzter_stein = i;
        if (c.op == "circle" && c.v[2] == 120 && !emblem) emblem = i;
    }
    EXPECT_LT(letzte_scheibe, erste_nummer);
    EXPECT_LT(letzter_stein, emblem);
}

TEST(ZantorZeichnen, ANewNumberingCoversTheGameBeforeAndWritesInFifteenPoints) {
    RecordingSurface s;
    std::array<std::uint8_t, 10> n{0, 7, 3, 9, 1, 2, 4, 5, 6, 8};
    Nummern_zeichnen(s, n);
    ASSERT_FALSE(s.calls.empty());
    EXPECT_EQ(s.calls.front().op, "font");
    EXPECT_EQ(s.calls.front().v, (std::vector<double>{15, 1}));
    const auto discs = circles(s, 410);
    ASSERT_EQ(discs.size(), 10u);
    for (int k = 0; k <= 9; ++k) {
        const Rgb farbe = k == 0 ? rgb(126, 126, 126) : Klassenfarbe(k);
        EXPECT_TRUE(at(discs[k], k));
        EXPECT_EQ(discs[k].colour, farbe);
        EXPECT_EQ(discs[k].fill, farbe);
        EXPECT_EQ(discs[k].width, 7);
    }
    const auto prints = s.of("print");
    ASSERT_EQ(prints.size(), 9u);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(prints[k - 1].text, std::string(" ").append(std::to_string(n[k])));
}

TEST(ZantorZeichnen, AMoveDrawsTheNewFieldAndWipesTheOldInItsOwnColour) {
    struct Fall {
        bool pirk;
        int von, nach;
        Rgb neu, wisch;
    };
    const Fall faelle[] = {
        {true, 0, 4, weiss, rgb(124, 124, 124)},  // from the centre
        {true, 4, 6, weiss, rgb(0, 0, 255)},     {true, 2, 0, weiss, rgb(255, 0, 0)},
        {false, 8, 1, schwarz, rgb(255, 0, 0)},  {false, 9, 2, schwarz, rgb(0, 255, 0)},
    };
    for (const Fall& f : faelle) {
        RecordingSurface s;
        if (f.pirk) {
            Pirkzug_zeichnen(s, f.von, f.nach);
        } else {
            Schwarzzug_zeichnen(s, f.von, f.nach);
        }
        const auto c = circles(s, 350);
        ASSERT_EQ(c.size(), 2u);
        // Pirk appears before it is wiped; a black stone is wiped before it appears.
        const Call& neu = f.pirk ? c[0] : c[1];
        const Call& alt = f.pirk ? c[1] : c[0];
        EXPECT_TRUE(at(neu, f.nach)) << f.von << ">" << f.nach;
        EXPECT_EQ(neu.colour, f.neu);
        EXPECT_TRUE(at(alt, f.von));
        EXPECT_EQ(alt.colour, f.wisch);
        for (const Call& k : c) {
            EXPECT_EQ(k.width, 7);
            EXPECT_FALSE(k.fill.has_value());
        }
    }
}

}  // namespace
