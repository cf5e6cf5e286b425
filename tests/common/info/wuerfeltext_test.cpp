/*
 * Checks the lines of the dice text and how they are printed at a size that fits the window. The
 * text tests build a version through zeilen() and compare it with quoted constants; just the
 * closing lines about collection and contact are checked loosely. The print tests go through
 * drucken(), which also passes the lines of the window's other language, because the font size
 * depends on both. They read the result from a surface with fixed character sizes for order and
 * position, and from one whose sizes follow the font for the fitting.
 */
#include "wuerfeltext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/toolkit/qt_language.h"
#include "recording_surface.h"

using namespace kit;

namespace {

using Zeilen = std::vector<std::string>;

// The three versions the two dice windows print: German, and English in the board games' and
// in the tables' window.
enum class Wuerfeltext { Deutsch, Englisch_BRK, Englisch_brk };

// German comes whole from wuerfeltext_deutsch(); an English version is put together from a
// translated heading and a translated body. Both English versions share Wuerfelrumpf, so a change
// to the body reaches the two of them.
Zeilen zeilen(Wuerfeltext text) {
    if (text == Wuerfeltext::Deutsch) return wuerfeltext_deutsch();
    const QString en = QStringLiteral("en");
    const Katalogtext& kopf = text == Wuerfeltext::Englisch_BRK ? Wuerfelkopf_BRK : Wuerfelkopf_brk;
    return wuerfeltext_zeilen(translatedIn(en, kopf).toStdString(),
                              translatedIn(en, Wuerfelrumpf).toStdString());
}

// What a window measures besides the version it prints: its other language.
std::vector<Zeilen> andere(Wuerfeltext text) {
    // Both English versions are measured together with the German text, but the German one
    // together with Englisch_BRK alone. A test that needs the tables' window must therefore print
    // Englisch_brk.
    if (text != Wuerfeltext::Deutsch) return {zeilen(Wuerfeltext::Deutsch)};
    return {zeilen(Wuerfeltext::Englisch_BRK)};
}

void drucken(Surface& f, Wuerfeltext text, double breite, double hoehe, double groesse) {
    const std::vector<Zeilen> a = andere(text);
    wuerfeltext_drucken(f, zeilen(text), a, breite, hoehe, groesse);
}

// Copies anzahl lines starting at index ab. The range is not checked, so ab + anzahl must not
// exceed z.size(); the tests against the quoted constants assert the line count first.
Zeilen von(const Zeilen& z, std::size_t ab, std::size_t anzahl) {
    return Zeilen(z.begin() + static_cast<std::ptrdiff_t>(ab),
                  z.begin() + static_cast<std::ptrdiff_t>(ab + anzahl));
}

// The 21 opening lines of the German version, compared byte for byte: the 46 spaces before the
// date, the old spelling and the empty lines at both ends all count.
const Zeilen deutsch_fest{
    "",
    "Die Brenk'schen Würfel:" + std::string(46, ' ') + "25.9.1998",
    "",
    "Die Brenk'schen Würfel bestehen aus einem Satz dreier unterschiedlicher Würfel,",
    "sie enthalten jede Zahl von 1 - 9 zweimal.",
    "Die Summe der Augenzahlen jedes einzelnen beträgt 30, der Mittelwert ist 5.",
    "Gegenüberliegende Augenzahlen ergeben in Summe entweder 9 oder 10 oder 11.",
    "",
    "Die drei Brenk'schen Würfel sind derart gestaltet, daß es nach Wahl eines",
    "beliebigen Würfels immer einen anderen gibt, der mit einer Wahrscheinlichkeit",
    "von 17:16 eine höhere Augenzahl würfelt. So gewinnt zyklisch Würfel (III) gegen",
    "Würfel (IV), Würfel (IV) gegen Würfel (V) und Würfel (V) wiederum gegen Würfel (III).",
    "",
    "Die Wahrscheinlichkeit eine bestimmte Zahl zu erhalten beträgt 11/36, dh.",
    "um 1/36 weniger als 1/3.",
    "Die Wahrscheinlichkeit eine bestimmte Zahl doppelt zu erhalten beträgt 1/36.",
    "",
    "Es gibt über hundert Spiele mit den Brenk'schen Würfeln",
    "Einfache Glücksspiele, bösartige Gesellschaftsspiele, Wortspiele und beinharte",
    "Strategie-Spiele",
    "",
};

// The 15 lines both English versions share after their heading. The blank at the end of the line
// about 17 to 16 belongs to the text; trimming it here makes the comparison fail.
const Zeilen englisch_fest{
    "",
    "The Brenk'ian Dice are a set of 3 different dice.",
    "The Brenk'ian Dice contain all numbers from 1 to 9, each twice.",
    "The sum of numbers of each die is 30, the mean value is 5.",
    "The numbers in opposite have the sum 9 or 10 or 11.",
    "",
    "The concept of the 3 Brenk'ian Dice is that after choosing one die there is always",
    "another die which wins with a chance of 17 to 16 to throw a higher number. ",
    "Therefore cyclical die (III) wins against die (IV), die (IV) against die (V)",
    "and die (V) against die (III). The chance to get a special number thrown is at 11/36,",
    "i.e. 1/36 less than 1/3. The chance to get a number twice is 1/36.",
    "",
    "There are more than 100 games with the Brenk'ian Dice.",
    "Simple games of chance, nasty parlor games, word games and tricky strategy games.",
    "",
};

TEST(Wuerfeltext, GermanTextHasTheQuotedLinesThenCollectionAndGreeting) {
    const Zeilen z = zeilen(Wuerfeltext::Deutsch);
    // The six are three collection lines, an empty one, the contact line and a last empty one,
    // which makes 27 lines. It has to be an ASSERT, since the code below indexes up to n + 5.
    ASSERT_EQ(z.size(), deutsch_fest.size() + 6);
    EXPECT_EQ(von(z, 0, deutsch_fest.size()), deutsch_fest);
    const std::size_t n = deutsch_fest.size();
    for (std::size_t i = n; i < n + 3; ++i) EXPECT_FALSE(z[i].empty()) << "collection line " << i;
    EXPECT_EQ(z[n + 3], "");
    EXPECT_NE(z[n + 4].find("example.org"), std::string::npos) << z[n + 4];
    EXPECT_EQ(z[n + 5], "");
}

// Also gives the parameterised tests their name suffix, so the results must be distinct and hold
// only letters, digits and underscores.
const char* name(Wuerfeltext text) {
    switch (text) {
        case Wuerfeltext::Deutsch:
            return "Deutsch";
        case Wuerfeltext::Englisch_BRK:
            return "Englisch_BRK";
        case Wuerfeltext::Englisch_brk:
            break;
    }
    return "Englisch_brk";
}

struct Englisch {
    Wuerfeltext text;
    Zeilen kopf;
};

void PrintTo(const Englisch& e, std::ostream* os) {
    *os << name(e.text);
}

class EnglischerText : public ::testing::TestWithParam<Englisch> {};

TEST_P(EnglischerText, HeadingThenTheQuotedLinesCollectionWishAndContact) {
    const Zeilen& kopf = GetParam().kopf;
    const Zeilen z = zeilen(GetParam().text);
    const std::size_t n = kopf.size() + englisch_fest.size();
    // Nine more lines follow: five about the collection, an empty one, the wish, another empty one
    // and the contact. With headings of three and two lines that gives 27 lines for Englisch_BRK
    // and 26 for Englisch_brk.
    ASSERT_EQ(z.size(), n + 9);
    EXPECT_EQ(von(z, 0, kopf.size()), kopf);
    EXPECT_EQ(von(z, kopf.size(), englisch_fest.size()), englisch_fest);
    for (std::size_t i = n; i < n + 5; ++i) EXPECT_FALSE(z[i].empty()) << "collection line " << i;
    EXPECT_EQ(von(z, n + 5, 3), (Zeilen{"", "Have a nice time!", ""}));
    EXPECT_NE(z[n + 8].find("example.org"), std::string::npos) << z[n + 8];
}

INSTANTIATE_TEST_SUITE_P(
    BeideFenster, EnglischerText,
    ::testing::Values(Englisch{Wuerfeltext::Englisch_BRK, {"", "", "Brenk Dice"}},
                      Englisch{Wuerfeltext::Englisch_brk, {"", "Brenk'ian Dice"}}),
    [](const auto& info) { return std::string(name(info.param.text)); });

TEST(Wuerfeltext, BothEnglishVersionsDifferOnlyInTheirHeading) {
    const Zeilen brk = zeilen(Wuerfeltext::Englisch_BRK), tisch = zeilen(Wuerfeltext::Englisch_brk);
    ASSERT_EQ(brk.size(), tisch.size() + 1);
    EXPECT_EQ(von(brk, 3, brk.size() - 3), von(tisch, 2, tisch.size() - 2));
}

class Drucken : public ::testing::TestWithParam<Wuerfeltext> {
  protected:
    RecordingSurface flaeche;
    // Wide and tall enough that the base size fits.
    static constexpr double breite = 100000, hoehe = 100000;
};

TEST_P(Drucken, ClearsThenPrintsEveryLineInOrderIndentedFiveCharacters) {
    drucken(flaeche, GetParam(), breite, hoehe, 8.25);
    ASSERT_FALSE(flaeche.calls.empty());
    // The clear has to come before the first print, or a repaint would draw over the text already
    // there.
    EXPECT_EQ(flaeche.calls.front().op, "clear");
    const auto gedruckt = flaeche.of("print");
    const Zeilen z = zeilen(GetParam());
    ASSERT_EQ(gedruckt.size(), z.size());
    for (std::size_t i = 0; i < z.size(); ++i) {
        EXPECT_EQ(gedruckt[i].text, z[i]) << i;
        EXPECT_EQ(gedruckt[i].v[0], 5 * flaeche.charWidth) << i;
        EXPECT_EQ(gedruckt[i].v[1], static_cast<double>(i) * flaeche.lineHeight) << i;
    }
    const auto schrift = flaeche.of("font");
    // With this much room the base size fits at once, so a single font call is expected, carrying
    // the 8.25 unchanged.
    ASSERT_EQ(schrift.size(), 1u);
    EXPECT_EQ(schrift[0].v[0], 8.25);
}

TEST_P(Drucken, APaintAfterAPaintPrintsTheSameLinesAtTheSamePlaces) {
    drucken(flaeche, GetParam(), breite, hoehe, 8.25);
    const auto erste = flaeche.of("print");
    // Drops the recorded calls but keeps the surface, so anything the first paint leaves behind,
    // such as a print position, would show up as shifted coordinates in the second.
    flaeche.calls.clear();
    drucken(flaeche, GetParam(), breite, hoehe, 8.25);
    const auto zweite = flaeche.of("print");
    ASSERT_EQ(zweite.size(), erste.size());
    for (std::size_t i = 0; i < erste.size(); ++i) {
        EXPECT_EQ(zweite[i].text, erste[i].text) << i;
        EXPECT_EQ(zweite[i].v, erste[i].v) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(AlleTexte, Drucken,
                         ::testing::Values(Wuerfeltext::Deutsch, Wuerfeltext::Englisch_BRK,
                                           Wuerfeltext::Englisch_brk),
                         [](const auto& info) { return std::string(name(info.param)); });

// A surface whose characters and lines grow with the font size, as real fonts do.
class Schriftflaeche final : public Surface {
  public:
    RecordingSurface rec;
    // The size set last. Fitting may try several sizes, so the tests read this after the paint.
    double groesse = 0;

    void setScale(double l, double t, double r, double b) override { rec.setScale(l, t, r, b); }
    void clear() override { rec.clear(); }
    void setBackground(Rgb c) override { rec.setBackground(c); }
    Rgb background() const override { return rec.background(); }
    void line(double, double, double, double, Rgb, int) override {}
    void rectangle(double, double, double, double, Rgb, int, std::optional<Rgb>) override {}
    void fillBox(double, double, double, double, Rgb) override {}
    void circle(double, double, double, Rgb, int, std::optional<Rgb>) override {}
    void arc(double, double, double, double, double, Rgb, int) override {}
    void setFont(double pointSize, bool bold) override {
        groesse = pointSize;
        rec.charWidth = 10 * pointSize;
        rec.lineHeight = 20 * pointSize;
        rec.setFont(pointSize, bold);
    }
    void setTextColour(Rgb c) override { rec.setTextColour(c); }
    void setPrintPosition(double x, double y) override { rec.setPrintPosition(x, y); }
    double printX() const override { return rec.printX(); }
    double printY() const override { return rec.printY(); }
    void print(std::string_view text, bool lineEnd) override { rec.print(text, lineEnd); }
    double textWidth(std::string_view text) const override { return rec.textWidth(text); }
    double textHeight() const override { return rec.textHeight(); }
};

constexpr Wuerfeltext Alle[] = {Wuerfeltext::Deutsch, Wuerfeltext::Englisch_BRK,
                                Wuerfeltext::Englisch_brk};

// In characters.
std::size_t laengste_zeile(Wuerfeltext text) {
    std::size_t n = 0;
    for (std::string_view z : zeilen(text)) {
        std::size_t zeichen = 0;
        // Counts the bytes that begin a UTF-8 character and skips continuation bytes of the form
        // 10xxxxxx: "Würfel" has seven bytes but six characters.
        for (unsigned char c : z) zeichen += (c & 0xC0) != 0x80;
        n = std::max(n, zeichen);
    }
    return n;
}

// Over a window's two languages: it prints both at one size.
std::size_t laengste_zeile() {
    return std::max(laengste_zeile(Wuerfeltext::Deutsch),
                    laengste_zeile(Wuerfeltext::Englisch_BRK));
}

TEST(WuerfeltextSchrift, ANarrowWindowGetsTheLargestQuarterPointSizeAtWhichTheWidestLineFits) {
    Schriftflaeche f;
    // At 8 points a character is 80 wide: the widest line and 6 characters fit exactly.
    const double breite = 80.0 * (static_cast<double>(laengste_zeile()) + 6);
    // Five of the six extra characters are the indent and one is room at the right. A quarter
    // point more, 8.25, makes a character 82.5 wide and the same text too wide; the height of 1e9
    // keeps the number of lines from mattering.
    drucken(f, Wuerfeltext::Deutsch, breite, 1e9, 9.0);
    EXPECT_EQ(f.groesse, 8.0);
    for (const auto& p : f.rec.of("print")) {
        EXPECT_EQ(p.v[0], 5 * 80.0) << p.text;
        EXPECT_LE(p.v[0] + f.textWidth(p.text), breite) << p.text;
    }
}

TEST(WuerfeltextSchrift, AShortWindowShrinksTheFontUntilEveryLineFitsBelowTheTop) {
    Schriftflaeche f;
    double zeilen = 0;
    for (Wuerfeltext t : {Wuerfeltext::Deutsch, Wuerfeltext::Englisch_brk})
        zeilen = std::max(zeilen, static_cast<double>(::zeilen(t).size()));
    // German has 27 lines, giving a height of 3510. The 26 lines of Englisch_brk alone would still
    // fit there at 6.75 points, so the expected 6.5 shows that the other language is measured too.
    const double hoehe = 20 * 6.5 * zeilen;
    drucken(f, Wuerfeltext::Englisch_brk, 1e9, hoehe, 8.25);
    EXPECT_EQ(f.groesse, 6.5);
    const auto gedruckt = f.rec.of("print");
    ASSERT_FALSE(gedruckt.empty());
    EXPECT_LE(gedruckt.back().v[1] + f.textHeight(), hoehe);
}

// Fitted one by one, the German text came out at another size than the English in the same
// window.
TEST(WuerfeltextSchrift, EveryLanguageOfAWindowPrintsAtOneSize) {
    // Just high enough at 8.25 points for the version with the fewest lines.
    std::size_t wenigste = 1000, meiste = 0;
    for (Wuerfeltext t : Alle) {
        wenigste = std::min(wenigste, zeilen(t).size());
        meiste = std::max(meiste, zeilen(t).size());
    }
    ASSERT_LT(wenigste, meiste);
    // 26 lines give a height of 4290, while 27 lines at 8.25 points need 4455, so German and
    // Englisch_BRK both have to shrink.
    const double hoehe = 20 * 8.25 * static_cast<double>(wenigste);
    std::vector<double> groessen;
    for (Wuerfeltext t : {Wuerfeltext::Deutsch, Wuerfeltext::Englisch_BRK}) {
        Schriftflaeche f;
        drucken(f, t, 1e9, hoehe, 8.25);
        groessen.push_back(f.groesse);
    }
    EXPECT_LT(groessen[0], 8.25);
    EXPECT_EQ(groessen[0], groessen[1]);
}

TEST(WuerfeltextSchrift, AWindowTooSmallForAnySizeStillGetsTheWholeTextAtTheSmallestSize) {
    Schriftflaeche f;
    drucken(f, Wuerfeltext::Deutsch, 10, 10, 8.25);
    EXPECT_EQ(f.groesse, kleinste_schriftgroesse);
    // The text is not cut to the window; the lines that do not fit are printed past its edge.
    EXPECT_EQ(f.rec.of("print").size(), zeilen(Wuerfeltext::Deutsch).size());
}

}  // namespace
