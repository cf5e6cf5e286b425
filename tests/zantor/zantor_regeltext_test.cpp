#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "zantor_regeltext.h"

namespace {

using namespace zantor;

// One unit a code point, so widths are plain to read.
double zeichen(std::string_view s) {
    double n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::vector<std::string> gegeben() {
    std::vector<std::string> z;
    for (const Regelzeile& r : Regeltext()) z.emplace_back(r.text);
    return z;
}

TEST(ZantorRegeltext, EveryLineOfTextStartsWithABlankAndTheTextRunsFromTitleToVariants) {
    const auto z = gegeben();
    ASSERT_GE(z.size(), 6u);
    EXPECT_EQ(z[0], "");
    EXPECT_EQ(z[1], " ZANTOR - Solitär");
    EXPECT_NE(z[2], "");  // the author's line after the title
    EXPECT_EQ(z[3], "");
    EXPECT_EQ(z[4], " Ziel:");
    EXPECT_EQ(z[z.size() - 2], " Viel Spaß bei den 1088640 Varianten!");
    EXPECT_NE(z.back(), "");  // and after the last line
    for (const std::string& l : z) {
        if (!l.empty()) {
            EXPECT_EQ(l[0], ' ') << l;
        }
    }
    EXPECT_NE(std::find(z.begin(), z.end(), " nebeneinader zu liegen kommen, oder dass sie ein"),
              z.end());
}

TEST(ZantorRegeltext, AWindowWideEnoughShowsTheLinesExactlyAsGiven) {
    EXPECT_EQ(Regelzeilen(1000, zeichen), gegeben());
}

TEST(ZantorRegeltext, ANarrowWindowBreaksOnlyTooWideParagraphsAtBlanksAndLosesNoWord) {
    constexpr double breite = 45;
    const auto z = Regelzeilen(breite, zeichen);
    std::string alle_gegeben, alle_gebrochen;
    for (const std::string& l : gegeben()) alle_gegeben += l;
    for (const std::string& l : z) {
        EXPECT_LE(zeichen(l), breite) << l;
        if (!l.empty()) {
            EXPECT_EQ(l[0], ' ') << l;
            EXPECT_NE(l[1], ' ') << l;
        }
        alle_gebrochen += l;
    }
    EXPECT_EQ(alle_gebrochen, alle_gegeben);
    // Short paragraphs keep their lines; a broken one leaves no stub behind.
    EXPECT_NE(std::find(z.begin(), z.end(), " ZANTOR - Solitär"), z.end());
    EXPECT_NE(std::find(z.begin(), z.end(), " so haben Sie gewonnen!"), z.end());
    EXPECT_EQ(std::find(z.begin(), z.end(), " Zentralfeld"), z.end());
    const auto g = gegeben();
    EXPECT_EQ(std::count(z.begin(), z.end(), std::string()),
              std::count(g.begin(), g.end(), std::string()));
}

TEST(ZantorRegeltext, AWordWiderThanTheWindowStandsAloneOnItsLine) {
    const auto z = Regelzeilen(12, zeichen);
    EXPECT_NE(std::find(z.begin(), z.end(), " Gegenuhrzeigersinn,"), z.end());
    for (const std::string& l : z) {
        if (zeichen(l) > 12) {
            EXPECT_EQ(l.find(' ', 1), std::string::npos) << l;
        }
    }
}

}  // namespace
