/*
 * Pins down in numbers how the board is measured, painted and flashed, and how the rules text is
 * worded. The painting tests give a Murrinbild a RecordingSurface to draw on, then pick calls by
 * operation or fill from the recorded list to compare coordinates, colours, widths and order. A
 * field measures 500 units, so column s runs from 500 * (s - 1) to 500 * s across, and row z
 * likewise downwards. Murrinbild keeps its last fill colour between calls, so the flash test
 * depends on the order of its drawing calls.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "murrin_brett.h"
#include "murrin_regeltext.h"
#include "recording_surface.h"

using namespace kit;
using namespace murrin;

namespace {

using Call = RecordingSurface::Call;

// --- Clicks on the board -------------------------------------------------------------

struct Klickfall {
    double x, y;
    // Row first, then column, the reverse of x and y; empty when the point lies outside the board.
    std::optional<Brettfeld> feld;
};

// The point (2250, 1250) lies 4.5 fields across and 2.5 down, which makes column 5 and row 3. The
// two negative presses matter because a plain cast to int rounds towards zero: -0.5 / 500 would
// become 0 and so name the first column or row.
TEST(BoardClicks, EveryPointOfAFieldNamesItAndTheFarEdgeNamesNone) {
    const std::vector<Klickfall> faelle{
        {0, 0, Brettfeld{1, 1}},           {499.9, 499.9, Brettfeld{1, 1}},
        {500, 499.9, Brettfeld{1, 2}},      // a grid line belongs to the field right of it
        {499.9, 500, Brettfeld{2, 1}},      // and below it
        {2250, 1250, Brettfeld{3, 5}},      // x gives the column, y the row
        {4499.9, 4499.9, Brettfeld{9, 9}},  // the frame's far side is still field (9, 9)
        {4500, 100, std::nullopt},          // beyond column 9
        {100, 4500, std::nullopt},          // beyond row 9
        {-0.5, 100, std::nullopt},          // a press just left of the picture's edge
        {100, -0.5, std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.x) + ", " + std::to_string(f.y));
        EXPECT_EQ(feld_bei(f.x, f.y), f.feld);
    }
}

// --- The board picture ---------------------------------------------------------------

bool ist_rechteck(const Call& c, double x1, double y1, double x2, double y2) {
    // Compares doubles exactly, which works because the expected corners are whole numbers that a
    // double holds without rounding. The call must carry at least four values.
    return c.v[0] == x1 && c.v[1] == y1 && c.v[2] == x2 && c.v[3] == y2;
}

TEST(BoardPicture, ShadesFollowTheChanceOfABlueStone) {
    struct Schattenfall {
        int zeile, spalte;
        Rgb farbe;
    };
    const std::vector<Schattenfall> faelle{
        {1, 1, Diagonalgrau}, {9, 9, Diagonalgrau}, {1, 5, Hellgrau},  {9, 1, Hellgrau},
        {2, 7, Hellgrau},     {8, 3, Hellgrau},     {4, 8, Hellgrau},  {1, 2, Brettgrau},
        {5, 6, Brettgrau},    {3, 9, Brettgrau},    {7, 4, Brettgrau},
    };
    for (const auto& f : faelle) EXPECT_EQ(feldfarbe(f.zeile, f.spalte), f.farbe);
}

// Field (1, 5) spans 2000 to 2500 across and 0 to 500 down; an inset of 5 gives (2005, 5, 2495,
// 495). Field (2, 7) spans 3000 to 3500 and 500 to 1000; an inset of 15 gives (3015, 515, 3485,
// 985).
TEST(BoardPicture, LightFieldsAreInsetSoTheGridStaysVisible) {
    RecordingSurface s;
    Murrinbild bild(s);
    bild.malen({}, {});
    std::vector<Call> hell;
    for (const auto& r : s.of("rectangle"))
        if (r.fill == Hellgrau) hell.push_back(r);
    ASSERT_EQ(hell.size(), 18u);
    for (const auto& r : hell) {
        EXPECT_EQ(r.colour, Hellgrau);
        EXPECT_EQ(r.width, 1);
    }
    // Searches the whole list, so these checks hold whatever order the light fields are painted
    // in.
    auto hat = [&](double x1, double y1, double x2, double y2) {
        for (const auto& r : hell)
            if (ist_rechteck(r, x1, y1, x2, y2)) return true;
        return false;
    };
    EXPECT_TRUE(hat(2005, 5, 2495, 495));      // (1, 5): group 1, 5, 9 by 5 units
    EXPECT_TRUE(hat(4005, 2005, 4495, 2495));  // (5, 9)
    EXPECT_TRUE(hat(3015, 515, 3485, 985));    // (2, 7): the other groups by 15
    EXPECT_TRUE(hat(1015, 3515, 1485, 3985));  // (8, 3)
    EXPECT_FALSE(hat(5, 5, 495, 495));         // the diagonal is no light field
}

TEST(BoardPicture, DiagonalFrameAndGridInTheirWidthsAndTheGridOverTheLightFields) {
    RecordingSurface s;
    Murrinbild bild(s);
    bild.malen({}, {});
    ASSERT_FALSE(s.calls.empty());
    EXPECT_EQ(s.calls.front().op, "scale");
    EXPECT_EQ(s.calls.front().v, (std::vector<double>{0, 0, 4500, 4500}));

    const auto linien = s.of("line");
    // Nine fields in a direction have eight borders between them, so both directions together give
    // sixteen lines.
    ASSERT_EQ(linien.size(), 16u);
    for (const auto& l : linien) {
        EXPECT_EQ(l.colour, Schwarz);
        EXPECT_EQ(l.width, 1);
        const bool senkrecht = l.v[0] == l.v[2] && l.v[1] == 0 && l.v[3] == 4500;
        const bool waagerecht = l.v[1] == l.v[3] && l.v[0] == 0 && l.v[2] == 4500;
        EXPECT_TRUE(senkrecht || waagerecht);
    }

    std::vector<Call> diagonal;
    for (const auto& r : s.of("rectangle"))
        if (r.fill == Diagonalgrau) diagonal.push_back(r);
    ASSERT_EQ(diagonal.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        const auto& d = diagonal[static_cast<size_t>(i)];
        EXPECT_TRUE(ist_rechteck(d, 500 * i, 500 * i, 500 * (i + 1), 500 * (i + 1)));
        EXPECT_EQ(d.colour, Schwarz);
        EXPECT_EQ(d.width, 2);
    }
    // The grid goes over the light fields, the diagonal over the grid, the frame over all.
    size_t letztes_hell = 0, erste_linie = 0, erste_diagonale = 0;
    // The last light field is found by overwriting the index, the first line and first diagonal by
    // keeping it. Index 0 can stand for "not found yet" because the scale call checked above sits
    // there. Were no line recorded, erste_linie would stay 0 and the first comparison below would
    // fail.
    for (size_t i = 0; i < s.calls.size(); ++i) {
        const auto& c = s.calls[i];
        if (c.op == "rectangle" && c.fill == Hellgrau) letztes_hell = i;
        if (c.op == "line" && !erste_linie) erste_linie = i;
        if (c.op == "rectangle" && c.fill == Diagonalgrau && !erste_diagonale) erste_diagonale = i;
    }
    EXPECT_LT(letztes_hell, erste_linie);
    EXPECT_LT(erste_linie, erste_diagonale);
    const auto rechtecke = s.of("rectangle");
    const auto& rahmen = rechtecke.back();
    EXPECT_TRUE(ist_rechteck(rahmen, 0, 0, 4490, 4490));
    EXPECT_EQ(rahmen.width, 3);
    EXPECT_FALSE(rahmen.fill.has_value());
    // The eighteen light fields take indexes 0 to 17, so index 18 must be the first diagonal
    // field.
    EXPECT_EQ(rechtecke[18].fill, Diagonalgrau);
}

// The expected order goes down a column before moving to the next: (3, 1), then (1, 2) and (2, 2),
// then (9, 9). In column 2 the blue stone of row 1 therefore precedes the red one of row 2.
TEST(BoardPicture, StonesColumnByColumnRedBeforeBlue) {
    MurrinRegeln::Brett rote{}, blaue{};
    rote[3][1] = 1;
    blaue[1][2] = 1;
    rote[2][2] = 1;
    blaue[9][9] = 1;
    RecordingSurface s;
    Murrinbild bild(s);
    bild.malen(rote, blaue);
    const auto kreise = s.of("circle");
    ASSERT_EQ(kreise.size(), 4u);
    // Centre x, centre y and radius. The stone on row 3, column 1 has its centre at x = 250 and y
    // = 2 * 500 + 250 = 1250.
    const std::vector<std::vector<double>> orte{
        {250, 1250, 180}, {750, 250, 180}, {750, 750, 180}, {4250, 4250, 180}};
    const std::vector<Rgb> farben{Steinrot, Steinblau, Steinrot, Steinblau};
    for (size_t i = 0; i < kreise.size(); ++i) {
        EXPECT_EQ(kreise[i].v, orte[i]);
        EXPECT_EQ(kreise[i].fill, farben[i]);
        EXPECT_EQ(kreise[i].colour, Schwarz);
        EXPECT_EQ(kreise[i].width, 3);
    }
}

// --- The capture's flash -------------------------------------------------------------

TEST(CaptureFlash, ThreeRoundsOfBlueThenRedEachColourATenthOfASecond) {
    ASSERT_EQ(Blitzrunden, 3);
    EXPECT_EQ(Blitzrunde[0].umriss, Steinblau);
    // The times count from the start of a round: blue ends at 0.1 and red at 0.2, so red lasts 0.1
    // as well.
    EXPECT_DOUBLE_EQ(Blitzrunde[0].bis, 0.1);
    EXPECT_EQ(Blitzrunde[1].umriss, Steinrot);
    EXPECT_DOUBLE_EQ(Blitzrunde[1].bis, 0.2);
}

TEST(CaptureFlash, FillsInTheLastFillColourUsedOnTheBoard) {
    RecordingSurface s;
    Murrinbild bild(s);
    bild.malen({}, {});
    // An empty board ends its paint with the last diagonal field.
    EXPECT_EQ(bild.letzte_fuellfarbe(), Diagonalgrau);

    // The red stone that closes the trap was drawn last.
    bild.stein_zeichnen(4, 5, Steinfarbe::blau);
    bild.stein_zeichnen(5, 4, Steinfarbe::rot);
    // Empties the record but not the colour that bild remembers, so the flash still fills with the
    // red of the stone just drawn.
    s.calls.clear();
    bild.blitz_zeichnen(5, 5, Steinblau);
    bild.blitz_zeichnen(5, 5, Steinrot);
    // Clearing sets the remembered fill to this field's own shade, which the flash on (1, 2) below
    // then picks up.
    bild.feld_leeren(5, 5);
    auto kreise = s.of("circle");
    ASSERT_EQ(kreise.size(), 3u);
    EXPECT_EQ(kreise[0].fill, Steinrot);
    EXPECT_EQ(kreise[0].colour, Steinblau);
    EXPECT_EQ(kreise[1].fill, Steinrot);
    EXPECT_EQ(kreise[1].colour, Steinrot);
    for (const auto& k : kreise) {
        EXPECT_EQ(k.v, (std::vector<double>{2250, 2250, 180}));
        EXPECT_EQ(k.width, 3);
    }
    // Painted over in the diagonal's shade, outline too, so the field looks empty.
    EXPECT_EQ(kreise[2].fill, Diagonalgrau);
    EXPECT_EQ(kreise[2].colour, Diagonalgrau);

    // A second capture of the same pass flashes in the shade the first one left.
    s.calls.clear();
    bild.blitz_zeichnen(1, 2, Steinblau);
    EXPECT_EQ(s.of("circle").at(0).fill, Diagonalgrau);
    bild.feld_leeren(1, 2);
    EXPECT_EQ(bild.letzte_fuellfarbe(), Brettgrau);
    bild.blitz_zeichnen(1, 5, Steinblau);
    bild.feld_leeren(1, 5);
    EXPECT_EQ(s.of("circle").back().fill, Hellgrau);
}

// --- The rules text ------------------------------------------------------------------

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> out;
    size_t von = 0;
    // Takes the text between one CR LF and the next, keeping empty lines: "a\r\n\r\n" gives "a"
    // and "", and von ends at 5, the size of the text.
    for (size_t bis; (bis = text.find("\r\n", von)) != std::string::npos; von = bis + 2)
        out.push_back(text.substr(von, bis - von));
    // Text after the last CR LF would leave von short of the size. EXPECT is used because ASSERT
    // needs a function that returns void.
    EXPECT_EQ(von, text.size()) << "the last line has no CR LF";
    return out;
}

TEST(RulesText, StartsWithAnEmptyLineAndEndsWithOne) {
    const auto z = zeilen(murrin_regeltext());
    // Stops the test before the fixed indexes below could reach past a short list.
    ASSERT_GT(z.size(), 40u);
    EXPECT_EQ(z[0], "");
    EXPECT_EQ(z[1], "Murrin");
    EXPECT_EQ(z[2], "Ihre Strategie gegen den Zufall");
    EXPECT_EQ(z[3], "");
    EXPECT_EQ(z[z.size() - 2], "Für einen dunklen Hintergrund klicken Sie auf den grünen Bereich.");
    EXPECT_EQ(z.back(), "");
    for (const auto& zeile : z) EXPECT_EQ(zeile.find('\n'), std::string::npos);
}

TEST(RulesText, KeepsItsOwnWordingErrorsIncluded) {
    const auto z = zeilen(murrin_regeltext());
    // Each of these stands as a line of its own, followed by an empty line where marked.
    const std::vector<std::pair<std::string, bool>> erwartet{
        {"Spielmaterial:  Ein Satz Brenk'scher Würfel,", false},
        {"                       kariertes Papier und Bleistift", false},
        {"Spieltyp:         Taktik", true},
        {"Die Reihen und Spalten des Spielfeldes sind nummeriert von 1 bis 9.", true},
        {"Die 3 Würfelzahlen A,B,C ergeben 6 Kombinationen: AB, BA & AC, CA & BC, CB.", true},
        {"Wird ein blauer Stein von roten eingekreist, so ist dieser gefangen und wird ein "
         "roter Stein!",
         true},
        {"Sollte ein blauer Stein auf ein Feld kommen, dass von roten Steinen umgeben ist, so "
         "ist dieser gefangen und wird ein roter Stein!",
         true},
        {"W = 3/108 für die dunkelgrauen Diagonalfelder", false},
        {"W = 6/108 für die hellgrauen Felder", false},
        {"W = 8/108 für die grauen Felder", true},
    };
    size_t ab = 0;
    // Each search starts behind the previous hit, so the texts must appear in this order, though
    // other lines may stand between them.
    for (const auto& [text, leer_danach] : erwartet) {
        SCOPED_TRACE(text);
        size_t i = ab;
        while (i < z.size() && z[i] != text) ++i;
        ASSERT_LT(i, z.size()) << "missing or out of order";
        if (leer_danach) {
            // at() throws if the hit is the last line, where operator[] would read past the end.
            EXPECT_EQ(z.at(i + 1), "");
        }
        ab = i + 1;
    }
}

}  // namespace
