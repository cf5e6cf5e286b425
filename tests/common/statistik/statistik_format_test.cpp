/*
 * Checks the two forms a Spielstand takes as text: the strings for the labels, built from counts,
 * shares and points, and the data file with one whole number per line. The tests run tables of
 * cases, in which a layout decides which fields count and in which order they are stored. A
 * Statistikleser is given the text through lesen, in one piece or several, then ende, and only
 * after that are its values and sauber read. The rows of lesefaelle serve two tests, one reading
 * them whole and one in pieces, so a new row of ordinary length is tried both ways.
 */
#include <gtest/gtest.h>
#include <functional>

#include <limits>
#include <string>
#include <vector>

#include "alle_layouts.h"
#include "statistik_format.h"

using namespace kit;

namespace {

// A value, the decimal mark handed to format_prozent with it, and the exact text expected back.
struct Prozentfall {
    double wert;
    const char* dezimal;
    const char* text;
};

// The rows sit on the edges of rounding: 200.0 / 3 gives 66.67, 0.004 drops to .00 and 0.005 goes
// up to .01. A value that rounds to zero loses its minus as well, so -0.001 is .00 and not -.00,
// and 1234.5 gets no thousands separator.
TEST(Prozentmuster, ShowsNoLeadingZeroAndTwoDecimalsInTheGivenDecimalMark) {
    const Prozentfall faelle[] = {
        {50, ".", "50.00"},        {0, ".", ".00"},           {100, ".", "100.00"},
        {200.0 / 3, ".", "66.67"}, {100.0 / 3, ",", "33,33"}, {0.004, ".", ".00"},
        {0.005, ".", ".01"},       {7.5, ",", "7,50"},        {-25, ".", "-25.00"},
        {-0.001, ".", ".00"},      {1234.5, ".", "1234.50"},
    };
    for (const auto& f : faelle) EXPECT_EQ(format_prozent(f.wert, f.dezimal), f.text) << f.wert;
}

// 0.5 must give 1, which rules out rounding halves to the even number, as that would give 0 and so
// an empty text. The test for zero applies to the rounded value: 0.4 and -0.3 show nothing, just
// as 0 does.
TEST(Punktemuster, RoundsToTheNearestWholeNumberAndShowsZeroAsNothing) {
    const std::pair<double, const char*> faelle[] = {
        {0, ""}, {0.4, ""}, {0.5, "1"}, {150.4, "150"}, {149.5, "150"}, {-3.2, "-3"}, {-0.3, ""},
    };
    for (const auto& [wert, text] : faelle) EXPECT_EQ(format_ganzzahl(wert), text) << wert;
}

// The blank holds the place of the sign, so 17 and -17 both take three characters. Zero counts as
// not negative and gets the blank too.
TEST(Anzahl, HasOneBlankBeforeItOrTheMinusSignInItsPlace) {
    EXPECT_EQ(anzahl_text(0), " 0");
    EXPECT_EQ(anzahl_text(17), " 17");
    EXPECT_EQ(anzahl_text(-17), "-17");
}

// One row of the label test. The layout is held by reference because the test later compares its
// address with that of Rilo's layout; a copy would never match. The last member is the total
// expected in the Spielstand after the call, which some layouts show in no label.
struct Beschriftungsfall {
    const char* name;
    std::reference_wrapper<const Statistiklayout> programm;
    Spielstand stand;
    std::vector<std::string> lbl_Anzahl;
    std::int32_t gesamt;
};

// The total starts at 999, which no case expects, so a row passes only if statistik_beschriften
// works out the total itself and writes it back.
Spielstand stand_mit(std::int32_t gew, std::int32_t verl, std::int32_t remis,
                     std::int32_t ausgleich, std::int32_t punkte = 0) {
    Spielstand s;
    s.gewonnene_partien = gew;
    s.verlorene_partien = verl;
    s.remis_partien = remis;
    s.ausgleich_partien = ausgleich;
    s.Punkte = punkte;
    s.gesamte_partien = 999;  // whatever the file said
    return s;
}

// The layouts count differently. Rilo with 1 won and 3 lost has a total of 4 and a share of 25.00,
// and 10 points plus 25 make 35; its draws are left out. Under Hurlo_.dat, 1 won, 1 lost and 2
// draws give (1 + 2 / 2) / 4, so 50.00. Zantor takes 2 of 2 + 1 for 66.67, and Olbrun's total 6 is
// 1 + 2 + 3, with ausgleich_partien in and the 9 draws out.
TEST(Statistiklabels, ShowTheCountsTheTotalAndTheShareWonOfEachProgram) {
    const Beschriftungsfall faelle[] = {
        {"Rilo without games",
         layout("Rilo_.dat"),
         stand_mit(0, 0, 0, 0, 40),
         {" 0", " 0", " 0", "000", "000"},
         0},
        {"Rilo adds the share to the points",
         layout("Rilo_.dat"),
         stand_mit(1, 3, 5, 5, 10),
         {" 1", " 3", " 4", "25.00", "35"},
         4},
        {"Kastun counts a draw half",
         layout("Hurlo_.dat"),
         stand_mit(1, 1, 2, 7),
         {" 1", " 1", " 2", " 4", "50.00"},
         4},
        {"Kastun without games",
         layout("Hurlo_.dat"),
         stand_mit(0, 0, 0, 3),
         {" 0", " 0", " 0", " 0", ".00"},
         0},
        {"Murrin as Kastun",
         layout("Murrin_.dat"),
         stand_mit(3, 0, 0, 0),
         {" 3", " 0", " 0", " 3", "100.00"},
         3},
        {"Zantor without games",
         layout("ZANTOR_s.dat"),
         stand_mit(0, 0, 4, 4),
         {" 0", " 0", " 0", "000"},
         0},
        {"Zantor ignores draws",
         layout("ZANTOR_s.dat"),
         stand_mit(2, 1, 4, 4),
         {" 2", " 1", " 3", "66.67"},
         3},
        {"Olbrun shows no total",
         layout("Olbrun_.dat"),
         stand_mit(1, 2, 9, 3),
         {" 1", " 2", " 3"},
         6},
        {"negative counts from a file",
         layout("Hurlo_.dat"),
         stand_mit(-2, 1, 0, 0),
         {"-2", " 1", " 0", "-1", ".00"},
         -1},
    };
    for (const auto& f : faelle) {
        // The call writes the total into its argument, so it works on a copy and the table stays
        // as it is.
        Spielstand s = f.stand;
        const Statistiktexte t = statistik_beschriften(s, f.programm, ".");
        EXPECT_EQ(t.lbl_Anzahl, f.lbl_Anzahl) << f.name;
        EXPECT_EQ(s.gesamte_partien, f.gesamt) << f.name;
        // Before any game Rilo's main window is handed nothing.
        EXPECT_EQ(t.gemeldet.has_value(), &f.programm.get() == &layout("Rilo_.dat") && f.gesamt > 0)
            << f.name;
        // What is handed on has to be the last label's text: 35 in the Rilo case with games, the
        // points with the share already added.
        if (t.gemeldet) {
            EXPECT_EQ(*t.gemeldet, f.lbl_Anzahl.back()) << f.name;
        }
    }
}

// The sum has to stop at the end of the range instead of wrapping round. Under Hurlo_.dat the
// maximum plus 5 lost and 5 drawn would lie 10 above it, and under Rilo the minimum less 5 would
// lie below the smallest value.
TEST(Statistiklabels, TotalOfHugeCountsFromAFileStaysWithin32Bits) {
    Spielstand s = stand_mit(std::numeric_limits<std::int32_t>::max(), 5, 5, 0);
    statistik_beschriften(s, layout("Hurlo_.dat"), ".");
    EXPECT_EQ(s.gesamte_partien, std::numeric_limits<std::int32_t>::max());
    s = stand_mit(std::numeric_limits<std::int32_t>::min(), -5, 0, 0);
    statistik_beschriften(s, layout("Rilo_.dat"), ".");
    EXPECT_EQ(s.gesamte_partien, std::numeric_limits<std::int32_t>::min());
}

// One text for the reader and what must come of it. The text is a std::string and not a plain
// pointer because one row holds a zero byte, where a C string would end.
struct Lesefall {
    const char* name;
    std::string inhalt;
    std::vector<std::int32_t> rilo;  // the six values of a Rilo file, in file order
    // Whether the values read hold all of the text, so that a save loses nothing of it.
    bool sauber = true;
};

// The order here has to match the lines of a Rilo file, since the expected lists are written in
// file order. The credit is fifth, which is why 5000 stands there in rows whose text is too short.
std::vector<std::int32_t> rilo_werte(const Spielstand& s) {
    return {
        s.gewonnene_partien, s.verlorene_partien, s.gesamte_partien, s.Einsatz, s.Kredit, s.Punkte};
}

// 10^69999. Not "1" + std::string(...): GCC 12 warns falsely (-Wrestrict) on that.
const std::string lange_zeile = [] {
    // lesefaelle copies this string while it is being initialized, so this constant has to stand
    // above it: objects at namespace scope in one file are initialized in the order of their
    // definitions.
    std::string zeile(70000, '0');
    zeile.front() = '1';
    return zeile;
}();

// Each value that cannot be read takes its new-file value (0, 0, 0, 0, 5000, 0).
const Lesefall lesefaelle[] = {
    {"empty", "", {0, 0, 0, 0, 5000, 0}},
    {"short", "3\r\n4\r\n", {3, 4, 0, 0, 5000, 0}},
    {"letters", "3\r\nabc\r\n7\r\n1\r\n200\r\n9\r\n", {3, 0, 7, 1, 200, 9}, false},
    // The number a line starts with is its value, as a comma ends one; the text after it
    // is kept beside by the file's reader.
    {"digits then letters", "12abc\r\n5\r\n5abc\r\n", {12, 5, 5, 0, 5000, 0}, false},
    {"digits, a blank and more", "12 34\r\n", {12, 0, 0, 0, 5000, 0}, false},
    {"value ends at a comma", "12,34\r\n5,x\r\n", {12, 5, 0, 0, 5000, 0}, false},
    {"leading and trailing blanks", "  7\r\n\t8 \r\n 9\t\r\n", {7, 8, 9, 0, 5000, 0}},
    {"leading zeros", "007\r\n-0\r\n", {7, 0, 0, 0, 5000, 0}},
    // One damaged line a case: another line that is not clean would hide a reader that takes
    // this one as clean.
    {"one above 32 bits, clamped", "2147483648\r\n", {2147483647, 0, 0, 0, 5000, 0}, false},
    {"one below 32 bits, clamped", "-2147483649\r\n", {-2147483648, 0, 0, 0, 5000, 0}, false},
    {"far beyond 32 bits, clamped",
     "1\r\n99999999999999999999\r\n",
     {1, 2147483647, 0, 0, 5000, 0},
     false},
    {"the ends of 32 bits",
     "2147483647\r\n-2147483648\r\n",
     {2147483647, -2147483648, 0, 0, 5000, 0}},
    {"a line of 70,000 digits shifts nothing",
     lange_zeile + "\r\n-" + lange_zeile + "\r\n3\r\n4\r\n5\r\n6\r\n",
     {2147483647, -2147483648, 3, 4, 5, 6},
     false},
    {"a line of 70,000 blanks before its number",
     std::string(70000, ' ') + "8\r\n9\r\n",
     {8, 9, 0, 0, 5000, 0}},
    {"no final line end", "1\r\n2\r\n3\r\n4\r\n5\r\n6", {1, 2, 3, 4, 5, 6}},
    {"byte order mark",
     "\xEF\xBB\xBF"
     "9\r\n8\r\n",
     {9, 8, 0, 0, 5000, 0}},
    {"part of a byte order mark",
     "\xEF\xBB"
     "7\r\n8\r\n",
     {0, 8, 0, 0, 5000, 0},
     false},
    {"line feeds only", "1\n2\n3\n4\n5\n6\n", {1, 2, 3, 4, 5, 6}},
    {"carriage returns only", "1\r2\r3\r", {1, 2, 3, 0, 5000, 0}},
    {"empty lines", "\r\n\r\n3\r\n", {0, 0, 3, 0, 5000, 0}},
    {"stray bytes", std::string("1\r\n\0\x01\xff\r\n3\r\n", 11), {1, 0, 3, 0, 5000, 0}, false},
    {"a minus alone", "-\r\n", {0, 0, 0, 0, 5000, 0}, false},
    {"a plus alone", "+\r\n", {0, 0, 0, 0, 5000, 0}, false},
    {"a minus alone ending the text", "3\r\n-", {3, 0, 0, 0, 5000, 0}, false},
    {"a doubled minus", "--4\r\n", {0, 0, 0, 0, 5000, 0}, false},
    {"more lines than the layout",
     "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n",
     {1, 2, 3, 4, 5, 6},
     false},
    {"empty lines after the layout's",
     "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n\r\n \r\n",
     {1, 2, 3, 4, 5, 6}},
};

// Reading has to set the fields of the layout even where the text has no line for them, and leave
// the others alone. With the empty text, the 77 must become 0 although nothing was read. sauber is
// checked apart from the values: 12abc gives 12, yet counts as damaged.
TEST(Statistikdatei, DamagedTextIsReadAsFarAsItIsSound) {
    for (const auto& f : lesefaelle) {
        Spielstand s;
        s.gewonnene_partien = 77;  // left from before: must not survive
        s.remis_partien = 55;      // outside Rilo's layout: must stay
        Statistikleser leser(s, layout("Rilo_.dat"));
        leser.lesen(f.inhalt);
        // A last line without a line end, such as the 6 in one of the rows, could still go on in a
        // further piece. Only ende tells the reader that the number is complete, so it comes
        // before the checks.
        leser.ende();
        EXPECT_EQ(rilo_werte(s), f.rilo) << f.name;
        EXPECT_EQ(leser.sauber(), f.sauber) << f.name;
        EXPECT_EQ(s.remis_partien, 55) << f.name << ": a field outside the layout changed";
    }
}

TEST(Statistikdatei, TextReadInPiecesGivesWhatItGivesReadAtOnce) {
    // A file is read in pieces; a line end, a number or a byte order mark cut by a piece's
    // end must not change what is read. Pieces of every size up to the whole text.
    for (const auto& f : lesefaelle) {
        if (f.inhalt.size() > 200) continue;  // the long lines: their pieces are alike
        // The empty text has no piece size to try, so this loop skips it and only the test above
        // covers it. In pieces of 2, the text 1 CR LF 2 CR LF is cut between the first CR and its
        // LF, which must still end one line and not two.
        for (std::size_t groesse = 1; groesse <= f.inhalt.size(); ++groesse) {
            Spielstand s;
            Statistikleser leser(s, layout("Rilo_.dat"));
            for (std::size_t i = 0; i < f.inhalt.size(); i += groesse)
                leser.lesen(std::string_view(f.inhalt).substr(i, groesse));
            leser.ende();
            EXPECT_EQ(rilo_werte(s), f.rilo) << f.name << ", pieces of " << groesse;
            EXPECT_EQ(leser.sauber(), f.sauber) << f.name << ", pieces of " << groesse;
        }
    }
}

TEST(Statistikdatei, LineEndsConvertedTwiceStillEndOneLineEach) {
    // Copying between systems can turn CR LF into CR CR LF (or worse); the values must not
    // slide into the next counter, so that the credit stays the credit.
    const Lesefall faelle[] = {
        {"CR CR LF", "3\r\r\n4\r\r\n7\r\r\n20\r\r\n4800\r\r\n9\r\r\n", {3, 4, 7, 20, 4800, 9}},
        {"three CRs",
         "3\r\r\r\n4\r\r\r\n7\r\r\r\n20\r\r\r\n4800\r\r\r\n9\r\r\r\n",
         {3, 4, 7, 20, 4800, 9}},
        {"mixed", "3\r\n4\r\r\n7\n20\r\r\n4800\r\n9", {3, 4, 7, 20, 4800, 9}},
        {"empty line kept",
         "3\r\r\n\r\r\n7\r\r\n20\r\r\n4800\r\r\n9\r\r\n",
         {3, 0, 7, 20, 4800, 9}},
    };
    // In the last row, two CR CR LF follow each other: the first ends the line with the 3, the
    // second ends an empty line. The second value is therefore 0 and the 7 stays in third place.
    for (const auto& f : faelle) {
        Spielstand s;
        statistik_lesen(f.inhalt, s, layout("Rilo_.dat"));
        EXPECT_EQ(rilo_werte(s), f.rilo) << f.name;
    }
}

TEST(Statistikdatei, TextOfEveryLayoutRoundTripsExtremeAndNegativeValues) {
    for (const Statistiklayout& p : alle_layouts()) {
        Spielstand s;
        const auto& felder = p.felder;
        std::int32_t wert = -3;
        // The series runs 22, -153, 1072, -7503 and so on, with changing signs and no value twice,
        // so two swapped fields would show. Its tenth value is -882735153 and an eleventh would
        // overflow, so it serves layouts of up to ten fields.
        for (const Statistikfeld f : felder) s.*f = (wert = wert * -7 + 1);
        // The two extremes replace the first and last value of the series, so they are set after
        // the loop. The layout must have at least one field for front and back to exist.
        s.*felder.front() = std::numeric_limits<std::int32_t>::min();
        s.*felder.back() = std::numeric_limits<std::int32_t>::max();
        const std::string text = statistik_text(s, p);
        Spielstand gelesen;
        Statistikleser leser(gelesen, p);
        leser.lesen(text);
        leser.ende();
        EXPECT_EQ(leser.gelesen(), static_cast<int>(felder.size()));
        // The program's own text is never kept beside as damaged.
        EXPECT_TRUE(leser.sauber()) << text;
        // Only the layout's own fields are compared, because the text carries no others.
        for (const Statistikfeld f : felder) EXPECT_EQ(gelesen.*f, s.*f) << text;
    }
}

TEST(Statistikdatei, TextHasOneDecimalPerLineEachEndedByCrLf) {
    Spielstand s;
    s.gewonnene_partien = 12;
    s.verlorene_partien = -3;
    s.remis_partien = 4;
    s.gesamte_partien = 13;
    s.Einsatz = 250;
    s.Kredit = 4750;
    s.Punkte = -40;
    EXPECT_EQ(statistik_text(s, layout("Hurlo_.dat")),
              "12\r\n-3\r\n4\r\n13\r\n250\r\n4750\r\n-40\r\n");
    // The third line shows the layout at work: Hurlo_.dat writes the 4 draws there, while
    // Olbrun_.dat writes ausgleich_partien, the 8, and ends after three lines.
    s.ausgleich_partien = 8;
    EXPECT_EQ(statistik_text(s, layout("Olbrun_.dat")), "12\r\n-3\r\n8\r\n");
}

}  // namespace
