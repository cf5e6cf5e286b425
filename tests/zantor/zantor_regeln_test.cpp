/*
 * Checks the Zantor rules one action at a time on positions laid out by hand. The fixture ties a
 * rules object to scripted random numbers, a set of counters and a recorder standing in for the
 * window. A test queues the draws it needs, lays a position with legen, calls one action and then
 * compares the board, the counters and the recorded calls, often in their exact order. Tables of
 * cases cover the shuffle, black's move, wins, losses and Pirk's moves, and also clicks and the
 * start of a new game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "scripted_random.h"
#include "zantor_regeln.h"

using namespace kit;
using namespace zantor;

namespace {

// Keeps what the window was told, in order, and the labels as they stand.
struct Recorder final : ZantorAnzeige {
    // One entry per call, so a test can check the order of calls as well as their content.
    std::vector<std::string> log;
    std::string text, ergebnis;
    bool start_frei = true;
    bool feier = false;

    void nummern_zeichnen(const std::array<std::uint8_t, 10>& n) override {
        std::string s = "nummern";
        for (int k = 1; k <= 9; ++k) s += " " + std::to_string(n[k]);
        log.push_back(s);
    }
    // Only the fact of drawing is kept; tests read the stones from regeln.Belegung.
    void steine_zeichnen(const std::array<Stein, 10>&) override { log.push_back("steine"); }
    void pirk_gezogen(int von, int nach) override {
        log.push_back("pirk " + std::to_string(von) + ">" + std::to_string(nach));
    }
    void schwarz_gezogen(int von, int nach) override {
        log.push_back("schwarz " + std::to_string(von) + ">" + std::to_string(nach));
    }
    void text_zeigen(std::string_view t) override {
        // The view is copied into a string, so the label stays readable after the caller's text is
        // gone.
        text = t;
        log.push_back("text " + text);
    }
    void ergebnis_zeigen(std::string_view w) override {
        ergebnis = w;
        log.push_back("ergebnis " + ergebnis);
    }
    void start_freigeben(bool frei) override {
        start_frei = frei;
        log.push_back(frei ? "start an" : "start aus");
    }
    void feier_zeigen(bool sichtbar) override {
        feier = sichtbar;
        log.push_back(sichtbar ? "feier an" : "feier aus");
    }
};

using Nummern = std::array<std::uint8_t, 10>;
// Numbers for fields 1 to 9 (the centre keeps 0).
Nummern nummern(std::array<int, 9> n) {
    Nummern r{};
    // The list counts from 0 and the fields from 1, so n[0] lands on field 1.
    for (int k = 1; k <= 9; ++k) r[k] = static_cast<std::uint8_t>(n[k - 1]);
    return r;
}
// Field k carries number k, so the stone on the highest place is also the one that is asked to
// move first. This lets a case be followed by field numbers alone.
const Nummern Ortsfolge = nummern({1, 2, 3, 4, 5, 6, 7, 8, 9});

struct Zantor : ::testing::Test {
    ScriptedRandom zufall;
    Spielstand stand;
    Recorder anzeige;
    // Declared last because members are built in this order, and the rules object is handed the
    // three above it.
    ZantorRegeln regeln{zufall, stand, anzeige};

    // A game in progress: the given numbering, black stones and Pirk.
    void legen(const Nummern& n, std::array<int, 3> schwarz, int pirk, int verlassen = 0) {
        regeln.Nummer = n;
        // Neither this nor the direct writes around it reach the recorder, so the log holds just
        // what the tested action causes.
        regeln.Stellung_setzen(schwarz, pirk);
        regeln.Spiel_laeuft = true;
        // The field black left last, which Pirk may not enter from the centre. The default 0 bars
        // nothing: Pirk can still go to the centre.
        regeln.verlassenes_Feld = verlassen;
        // A running game has the start button locked, so a later true proves that the end of the
        // game released it.
        anzeige.start_frei = false;
    }
    // Fields come out in ascending order, so expected lists must be sorted too: stones on 7, 1 and
    // 2 after 7 moves to 9 read 1, 2, 9.
    std::vector<int> schwarze() const {
        std::vector<int> f;
        for (int k = 0; k <= 9; ++k)
            if (regeln.Belegung[k] == Stein::schwarz) f.push_back(k);
        return f;
    }
};

// Building the rules object sets up a board but tells the window nothing, hence the empty log.
TEST_F(Zantor, BeforeTheFirstGameTheBoardShowsThePlaceOrderAndTheRedTriangle) {
    EXPECT_EQ(regeln.Nummer, Ortsfolge);
    EXPECT_EQ(schwarze(), (std::vector<int>{2, 5, 8}));
    EXPECT_EQ(regeln.Pirk_Feld(), 0);
    EXPECT_FALSE(regeln.Spiel_laeuft);
    EXPECT_TRUE(anzeige.log.empty());
}

// ---- Nummern_mischen ---------------------------------------------------------------

struct Mischfall {
    const char* name;
    std::vector<int> ziehungen;  // whole numbers 1..9 in the order they are drawn
    // The last entry is never drawn; it is the number the eight draws leave over.
    std::array<int, 9> ergebnis;
};

// Zantor is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class ZantorNummernMischen : public Zantor, public ::testing::WithParamInterface<Mischfall> {};

TEST_P(ZantorNummernMischen, DrawsInOrderRedrawsRepeatsAndDerivesTheNinth) {
    const auto& c = GetParam();
    for (int z : c.ziehungen) zufall.pushWhole(z, 9);
    regeln.Nummern_mischen();
    EXPECT_EQ(regeln.Nummer, nummern(c.ergebnis));
    // Catches a shuffle that stops early, and with the result above also one that keeps a repeated
    // number.
    EXPECT_EQ(zufall.left(), 0u) << "every scripted draw is used, and no more";
    ASSERT_EQ(anzeige.log.size(), 1u);
    std::string erwartet = "nummern";
    for (int n : c.ergebnis) erwartet += " " + std::to_string(n);
    EXPECT_EQ(anzeige.log[0], erwartet);
}

// In RepeatsRedrawn the accepted draws are 4, 1, 2, 9, 3, 8, 7, 6. They sum to 40, and since 1 to
// 9 sum to 45 the ninth field gets 5. In LongRedrawForTheEighth seven draws in a row are rejected
// before 9 is accepted, which leaves 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZantorNummernMischen,
    ::testing::Values(Mischfall{"NoRepeats", {9, 8, 7, 6, 5, 4, 3, 2}, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
                      Mischfall{"RepeatsRedrawn",
                                {4, 4, 1, 4, 1, 2, 9, 9, 3, 8, 7, 6},
                                {4, 1, 2, 9, 3, 8, 7, 6, 5}},
                      // The eighth number is the last one missing but one: many redraws before it.
                      Mischfall{"LongRedrawForTheEighth",
                                {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 9},
                                {1, 2, 3, 4, 5, 6, 7, 9, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest float below 1 is the edge where rounding could yield a tenth value. It must give 9;
// the seven draws after it complete the eight, and 8 is left for the last field.
TEST_F(Zantor, ADrawJustBelowOneStillGivesNine) {
    zufall.push(std::nextafter(1.0f, 0.0f));
    for (int z : {1, 2, 3, 4, 5, 6, 7}) zufall.pushWhole(z, 9);
    regeln.Nummern_mischen();
    EXPECT_EQ(regeln.Nummer, nummern({9, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// ---- The black stones' move ------------------------------------------------------

struct Zugfall {
    const char* name;
    Nummern nummer;
    std::array<int, 3> schwarz;
    int pirk;
    int von, nach;  // the stone that moves; 0, 0 when none can
};

class ZantorSchwarzZieht : public Zantor, public ::testing::WithParamInterface<Zugfall> {};

// Black's move is fixed by the position: stones are tried from the highest number down, and the
// first whose field two steps on is empty goes there.
TEST_P(ZantorSchwarzZieht, TheStoneOnTheHighestNumberWithAnEmptyTargetMoves) {
    const auto& c = GetParam();
    legen(c.nummer, c.schwarz, c.pirk);
    regeln.Schwarz_zieht();
    // This field outlives the move, because Pirk's next move is checked against it.
    EXPECT_EQ(regeln.verlassenes_Feld, c.von);
    EXPECT_EQ(regeln.Zielfeld, c.nach);
    EXPECT_EQ(regeln.Belegung[c.von], Stein::leer);
    EXPECT_EQ(regeln.Belegung[c.nach], Stein::schwarz);
    EXPECT_EQ(regeln.Pirk_Feld(), c.pirk);
    EXPECT_EQ(anzeige.log.front(),
              "schwarz " + std::to_string(c.von) + ">" + std::to_string(c.nach));
    EXPECT_EQ(stand.gewonnene_partien, 0);
}

// OrderIsByNumberNotByPlace puts 8, 5 and 2 on fields 2, 5 and 8, so the stone on 2 goes to 4. In
// TwoBlockedTheLowestMoves the stone on 9 finds Pirk on 2, the one on 7 finds black on 9, and the
// one on 3 goes to 5. Targets wrap past 9, so 8 leads to 1 and 9 to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZantorSchwarzZieht,
    ::testing::Values(
        // Numbers 7, 3, 9 on fields 2, 5, 8.
        Zugfall{
            "HighestNumberMovesFirst", nummern({1, 7, 2, 4, 3, 5, 6, 9, 8}), {2, 5, 8}, 0, 8, 1},
        Zugfall{
            "OrderIsByNumberNotByPlace", nummern({9, 8, 7, 6, 5, 4, 3, 2, 1}), {2, 5, 8}, 0, 2, 4},
        Zugfall{"TargetPastNineIsFieldOne", Ortsfolge, {2, 4, 8}, 0, 8, 1},
        Zugfall{"HighestBlockedByBlackSecondMoves", Ortsfolge, {9, 2, 5}, 0, 5, 7},
        Zugfall{"HighestBlockedByPirkSecondMoves", Ortsfolge, {9, 4, 6}, 2, 6, 8},
        Zugfall{"TwoBlockedTheLowestMoves", Ortsfolge, {9, 7, 3}, 2, 3, 5},
        Zugfall{"PirkInTheCentreBlocksNothing", Ortsfolge, {1, 4, 7}, 0, 7, 9}),
    [](const auto& info) { return std::string(info.param.name); });

struct Gewinnfall {
    const char* name;
    Nummern nummer;
    std::array<int, 3> schwarz;
    int pirk;
};

class ZantorAlleBlockiert : public Zantor, public ::testing::WithParamInterface<Gewinnfall> {};

// Black having no move is how Pirk wins, and it is found out when black tries to move, not when
// Pirk does.
TEST_P(ZantorAlleBlockiert, WinsWithoutMovingAStone) {
    const auto& c = GetParam();
    legen(c.nummer, c.schwarz, c.pirk);
    const auto vorher = regeln.Belegung;
    // Starting above zero shows that a win leaves the count of losses as it was.
    stand.verlorene_partien = 3;
    regeln.Schwarz_zieht();
    EXPECT_EQ(regeln.Belegung, vorher);
    EXPECT_FALSE(regeln.Spiel_laeuft);
    EXPECT_FALSE(regeln.verloren);
    EXPECT_EQ(stand.gewonnene_partien, 1);
    EXPECT_EQ(stand.verlorene_partien, 3);
    EXPECT_EQ(anzeige.text, "Gratulation zum Gewinn!");
    EXPECT_EQ(anzeige.ergebnis, "Gewonnen!");
    EXPECT_TRUE(anzeige.start_frei);
    EXPECT_TRUE(anzeige.feier);
    // rfind with position 0 only matches at the start of the entry, so this says that no black
    // move was reported.
    for (const auto& e : anzeige.log) EXPECT_NE(e.rfind("schwarz", 0), 0u) << e;
}

// The stone on 5 is held by 7, 7 by 9, and 9 by Pirk on 2, since two past 9 is 2. Numbers only
// decide who is tried first, so turning them round frees nobody.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZantorAlleBlockiert,
    ::testing::Values(
        Gewinnfall{"ChainOfThreeAndPirk", Ortsfolge, {5, 7, 9}, 2},
        Gewinnfall{"NumberingDoesNotMatter", nummern({9, 8, 7, 6, 5, 4, 3, 2, 1}), {5, 7, 9}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Loss tests -------------------------------------------------------------------

struct Verlustfall {
    const char* name;
    std::array<int, 3> schwarz;
    int pirk;
    // Listed in ascending order, as schwarze returns them.
    std::vector<int> danach;  // the black stones after the move
    const char* text;         // empty: the game goes on
};

class ZantorVerlust : public Zantor, public ::testing::WithParamInterface<Verlustfall> {};

// Loss is judged after black has moved and by fields alone; the numbers only choose which stone
// moves.
TEST_P(ZantorVerlust, IsJudgedOnTheRingByPlaceAndCountedOnce) {
    const auto& c = GetParam();
    legen(Ortsfolge, c.schwarz, c.pirk);
    stand.gewonnene_partien = 5;
    stand.verlorene_partien = 2;
    regeln.Schwarz_zieht();
    EXPECT_EQ(schwarze(), c.danach);
    // Converted to a string so that the characters are compared and not the pointers.
    const bool verloren = std::string(c.text) != "";
    EXPECT_EQ(regeln.verloren, verloren);
    EXPECT_EQ(regeln.Spiel_laeuft, !verloren);
    EXPECT_EQ(stand.verlorene_partien, verloren ? 3 : 2);
    EXPECT_EQ(stand.gewonnene_partien, 5);
    EXPECT_EQ(anzeige.start_frei, verloren);
    EXPECT_FALSE(anzeige.feier);
    if (verloren) {
        EXPECT_EQ(anzeige.text, c.text);
        EXPECT_EQ(anzeige.ergebnis, "Verloren!");
    } else {
        EXPECT_EQ(anzeige.text, "Du musst auf das Feld klicken, auf das du ziehen willst!");
        EXPECT_EQ(anzeige.ergebnis, "");
    }
}

// The space at the end belongs to the text, because the label is compared exactly.
constexpr const char* Nebeneinander = "Drei nebeneinander! Du hast verloren! ";
constexpr const char* Dreieck = "Drei im Dreieck! Du hast verloren! ";

// Each start position leads to the wanted stones by one forced move. In SideBySideInTheMiddle 6 is
// stopped by Pirk on 8 and 4 by black on 6, so 3 goes to 5 and gives 4, 5, 6. In
// TriangleOneFourSevenAfterWrap 8 goes to 1 and completes 1, 4, 7. The last three come close to a
// losing pattern but must let the game go on.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZantorVerlust,
    ::testing::Values(
        Verlustfall{"SideBySideInTheMiddle", {3, 4, 6}, 8, {4, 5, 6}, Nebeneinander},
        Verlustfall{"RingClosesAtNineOneTwo", {7, 1, 2}, 0, {1, 2, 9}, Nebeneinander},
        Verlustfall{"RingClosesAtEightNineOne", {9, 1, 6}, 2, {1, 8, 9}, Nebeneinander},
        Verlustfall{"TriangleThreeSixNine", {3, 6, 7}, 0, {3, 6, 9}, Dreieck},
        Verlustfall{"TriangleOneFourSevenAfterWrap", {4, 7, 8}, 0, {1, 4, 7}, Dreieck},
        Verlustfall{"TwoSideBySideAreNoLoss", {1, 2, 5}, 0, {1, 2, 7}, ""},
        Verlustfall{"EveryOtherFieldIsNoLoss", {3, 5, 8}, 0, {1, 3, 5}, ""},
        Verlustfall{"TwoOfATriangleAreNoLoss", {1, 4, 6}, 0, {1, 4, 8}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Fields 3, 6, 9 form the same triangle whether counted from 3, from 6 or from 9, so a search over
// all nine starts meets it three times. The loss must still add one.
TEST_F(Zantor, ALossIsCountedOnceAlthoughTheTriangleMatchesFromEachCorner) {
    legen(Ortsfolge, {3, 6, 7}, 0);
    regeln.Schwarz_zieht();
    EXPECT_EQ(stand.verlorene_partien, 1);
}

// Both counters stop at the largest 32-bit value. Adding one more would overflow a signed integer,
// which C++ leaves undefined.
TEST_F(Zantor, CountersAtTheirLargestValueDoNotOverflow) {
    stand.verlorene_partien = std::numeric_limits<std::int32_t>::max();
    stand.gewonnene_partien = std::numeric_limits<std::int32_t>::max();
    legen(Ortsfolge, {3, 6, 7}, 0);
    regeln.Schwarz_zieht();
    EXPECT_EQ(stand.verlorene_partien, std::numeric_limits<std::int32_t>::max());
    legen(Ortsfolge, {5, 7, 9}, 2);
    regeln.Schwarz_zieht();
    EXPECT_EQ(stand.gewonnene_partien, std::numeric_limits<std::int32_t>::max());
}

// ---- Pirk's moves -----------------------------------------------------------------

struct Pirkfall {
    int von;
    std::array<int, 3> schwarz;
    // The field barred to Pirk because black has just left it; 0 when there is none.
    int verlassen;
    int nach;
    bool erlaubt;
};

class ZantorPirkZieht : public Zantor, public ::testing::WithParamInterface<Pirkfall> {};

// "From1To3Allowed": where Pirk stands, where it is sent, and whether it may go.
std::string pirkname(const ::testing::TestParamInfo<Pirkfall>& info) {
    // Test names may hold only letters, digits and underscores, so -1 is spelled Minus1. The
    // ending Allowed or Refused also keeps apart the two cases that send Pirk from 1 to 3.
    const auto feld = [](int f) {
        return f < 0 ? "Minus" + std::to_string(-f) : std::to_string(f);
    };
    return "From" + feld(info.param.von) + "To" + feld(info.param.nach) +
           (info.param.erlaubt ? "Allowed" : "Refused");
}

TEST_P(ZantorPirkZieht, GoesTwoFieldsEitherWayOrThroughTheCentre) {
    const auto& c = GetParam();
    legen(Ortsfolge, c.schwarz, c.von, c.verlassen);
    const auto vorher = regeln.Belegung;
    EXPECT_EQ(regeln.Pirk_darf(c.nach), c.erlaubt);
    // The question and the move must give the same answer for every case.
    EXPECT_EQ(regeln.Pirk_zieht(c.nach), c.erlaubt);
    if (c.erlaubt) {
        // Black has already replied by now, but its move never shifts Pirk.
        EXPECT_EQ(regeln.Pirk_Feld(), c.nach);
        // Stops the test here if entries are missing, since the next lines index the log.
        ASSERT_GE(anzeige.log.size(), 2u);
        EXPECT_EQ(anzeige.log[0], "pirk " + std::to_string(c.von) + ">" + std::to_string(c.nach));
        EXPECT_EQ(anzeige.log[1].rfind("schwarz", 0), 0u) << "the black move follows at once";
    } else {
        // A refused move costs nothing: the board stays, black does not reply and the window hears
        // nothing.
        EXPECT_EQ(regeln.Belegung, vorher);
        EXPECT_TRUE(regeln.Spiel_laeuft);
        EXPECT_TRUE(anzeige.log.empty());
    }
}

// Two steps from 1 are 3 and, going back across the end of the ring, 8. Neighbours 2 and 9, the
// more distant 5 and Pirk's own field are refused. The last case puts a black stone on 3, which
// closes a target that was open in the first.
INSTANTIATE_TEST_SUITE_P(
    FromFieldOne, ZantorPirkZieht,
    ::testing::Values(Pirkfall{1, {4, 6, 7}, 0, 3, true}, Pirkfall{1, {4, 6, 7}, 0, 8, true},
                      Pirkfall{1, {4, 6, 7}, 0, 0, true}, Pirkfall{1, {4, 6, 7}, 0, 2, false},
                      Pirkfall{1, {4, 6, 7}, 0, 9, false}, Pirkfall{1, {4, 6, 7}, 0, 5, false},
                      Pirkfall{1, {4, 6, 7}, 0, 1, false}, Pirkfall{1, {3, 5, 7}, 0, 3, false}),
    pirkname);
// Two back from 2 is 9, not 0. The centre is a separate target, so both 9 and 0 are allowed.
INSTANTIATE_TEST_SUITE_P(
    FromFieldTwo, ZantorPirkZieht,
    ::testing::Values(Pirkfall{2, {5, 6, 7}, 0, 4, true}, Pirkfall{2, {5, 6, 7}, 0, 9, true},
                      Pirkfall{2, {5, 6, 7}, 0, 0, true}, Pirkfall{2, {5, 6, 7}, 0, 1, false},
                      Pirkfall{2, {5, 6, 7}, 0, 3, false}, Pirkfall{2, {5, 6, 7}, 0, 7, false}),
    pirkname);
INSTANTIATE_TEST_SUITE_P(AcrossTheEndOfTheRing, ZantorPirkZieht,
                         ::testing::Values(Pirkfall{9, {3, 4, 5}, 0, 2, true},
                                           Pirkfall{9, {3, 4, 5}, 0, 7, true},
                                           Pirkfall{8, {3, 4, 5}, 0, 1, true},
                                           Pirkfall{8, {3, 4, 5}, 0, 6, true}),
                         pirkname);
// From the centre any empty ring field is open except the one black just left. Field 4 is empty
// yet refused for that reason, while 5 is refused because a black stone stands there.
INSTANTIATE_TEST_SUITE_P(
    FromTheCentre, ZantorPirkZieht,
    ::testing::Values(Pirkfall{0, {2, 5, 6}, 4, 4, false}, Pirkfall{0, {2, 5, 6}, 4, 1, true},
                      Pirkfall{0, {2, 5, 6}, 4, 3, true}, Pirkfall{0, {2, 5, 6}, 4, 9, true},
                      Pirkfall{0, {2, 5, 6}, 4, 5, false}, Pirkfall{0, {2, 5, 6}, 4, 0, false}),
    pirkname);
// Belegung has entries 0 to 9, so these targets must be turned away by their range and not looked
// up.
INSTANTIATE_TEST_SUITE_P(OutsideTheBoard, ZantorPirkZieht,
                         ::testing::Values(Pirkfall{1, {4, 6, 7}, 0, -1, false},
                                           Pirkfall{1, {4, 6, 7}, 0, 10, false}),
                         pirkname);

// The same move from 1 to 3 is allowed in a running game, so the flag alone makes the difference
// here.
TEST_F(Zantor, PirkCannotMoveWhileNoGameRuns) {
    legen(Ortsfolge, {4, 6, 7}, 1);
    regeln.Spiel_laeuft = false;
    EXPECT_FALSE(regeln.Pirk_zieht(3));
    EXPECT_EQ(regeln.Pirk_Feld(), 1);
    EXPECT_TRUE(anzeige.log.empty());
}

// ---- Clicks on the board ----------------------------------------------------------

TEST(ZantorFelder, CentresLieOnTheRingAtFortyDegreeSteps) {
    EXPECT_EQ(Feld_X[0], 4000);
    EXPECT_EQ(Feld_Y[0], 4000);
    for (int k = 1; k <= 9; ++k) {
        // Field 5 has angle 0 and lies at the top, at 4000, 1000, as y grows downwards. Each
        // further field turns 40 degrees clockwise on a radius of 3000. Field 9 is at 160 degrees,
        // which gives 5026, 6819 after rounding.
        const double w = (k - 5) * 40.0 * std::numbers::pi / 180.0;
        EXPECT_EQ(Feld_X[k], std::lround(4000 + 3000 * std::sin(w))) << "field " << k;
        EXPECT_EQ(Feld_Y[k], std::lround(4000 - 3000 * std::cos(w))) << "field " << k;
    }
}

struct Klickfall {
    // feld is the field hit, or -1 when the click is beside all of them.
    int x, y, feld;
};

class ZantorFeldBei : public ::testing::TestWithParam<Klickfall> {};

TEST_P(ZantorFeldBei, AClickHitsTheSquareOfLessThan500AboutACentre) {
    const auto& c = GetParam();
    EXPECT_EQ(Feld_bei(c.x, c.y), c.feld);
}

// The limit is tested on both axes: 499 off the centre hits even in the corner at 4499, 3501,
// while 500 off on one axis misses. The click at 5525, 7318 is 499 right of and below field 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZantorFeldBei,
    ::testing::Values(Klickfall{4000, 4000, 0}, Klickfall{4499, 3501, 0}, Klickfall{4500, 4000, -1},
                      Klickfall{4000, 3500, -1}, Klickfall{2974, 6819, 1}, Klickfall{5525, 7318, 9},
                      Klickfall{1046 - 499, 3479, 3}, Klickfall{1046 - 500, 3479, -1},
                      Klickfall{0, 0, -1}, Klickfall{7100, 6300, -1}),
    [](const auto& info) {
        const Klickfall& c = info.param;
        return "At" + std::to_string(c.x) + "_" + std::to_string(c.y) +
               (c.feld < 0 ? std::string("HitsNothing") : "HitsField" + std::to_string(c.feld));
    });

TEST_F(Zantor, AClickWhileNoGameRunsChangesNothingNotEvenTheMessage) {
    regeln.Maustaste(Feld_X[1], Feld_Y[1]);
    EXPECT_TRUE(anzeige.log.empty());
}

TEST_F(Zantor, AClickBesideEveryFieldOnlySaysZiehSchon) {
    legen(Ortsfolge, {4, 6, 7}, 1);
    const auto vorher = regeln.Belegung;
    // Field 3 is a move Pirk could make, so only the distance of 500 keeps the click from
    // counting.
    regeln.Maustaste(Feld_X[3] + 500, Feld_Y[3]);
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{"text Zieh schon!"}));
    EXPECT_EQ(regeln.Belegung, vorher);
    EXPECT_TRUE(regeln.Spiel_laeuft);
}

// The message is set before the move is tried, and a refused move does not replace it.
TEST_F(Zantor, AClickOnAFieldPirkMayNotEnterLeavesZiehSchon) {
    legen(Ortsfolge, {4, 6, 7}, 1);
    regeln.Maustaste(Feld_X[4], Feld_Y[4]);
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{"text Zieh schon!"}));
    EXPECT_EQ(regeln.Pirk_Feld(), 1);
}

TEST_F(Zantor, AClickOnAnAllowedFieldMovesPirkAndTheBlackMoveReplacesTheMessage) {
    legen(Ortsfolge, {4, 6, 7}, 1);
    // A corner just inside the square, to show that a hit need not be near the centre of the
    // field.
    regeln.Maustaste(Feld_X[3] + 499, Feld_Y[3] - 499);
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{
                               "text Zieh schon!", "pirk 1>3", "schwarz 7>9",
                               "text Du musst auf das Feld klicken, auf das du ziehen willst!"}));
}

// ---- A new game -------------------------------------------------------------------

struct Startfall {
    // The draws must all differ, since the expected ninth number is worked out from their sum
    // without allowing for redraws.
    std::array<int, 8> ziehungen;
    int von, nach;
};

class ZantorNeuesSpiel : public Zantor, public ::testing::WithParamInterface<Startfall> {};

TEST_P(ZantorNeuesSpiel, ClearsTheLabelsShufflesSetsUpAndBlackMovesFirstWithoutEndingTheGame) {
    const auto& c = GetParam();
    for (int z : c.ziehungen) zufall.pushWhole(z, 9);
    // A won game leaves both labels filled and the celebration showing, so the new game has
    // something to clear.
    legen(Ortsfolge, {5, 7, 9}, 2);
    regeln.Schwarz_zieht();  // the game before is won and stays on the board
    anzeige.log.clear();

    regeln.neues_spiel();
    // All eight draws count towards the sum: 1, 9, 2, 3, 4, 5, 6, 7 make 37, which leaves 8 for
    // field 9.
    const int summe = c.ziehungen[0] + c.ziehungen[1] + c.ziehungen[2] + c.ziehungen[3] +
                      c.ziehungen[4] + c.ziehungen[5] + c.ziehungen[6] + c.ziehungen[7];
    std::string nummern = "nummern";
    for (int z : c.ziehungen) nummern += " " + std::to_string(z);
    nummern += " " + std::to_string(45 - summe);
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{
                               "text ", "ergebnis ", "feier aus", nummern, "steine", "start aus",
                               "schwarz " + std::to_string(c.von) + ">" + std::to_string(c.nach),
                               "text Du musst auf das Feld klicken, auf das du ziehen willst!"}));
    // The start stones on 2, 5 and 8 are themselves a triangle. The game goes on because the
    // position is judged only after black's first move has broken it, for example into 4, 5, 8.
    EXPECT_TRUE(regeln.Spiel_laeuft);
    EXPECT_EQ(regeln.Pirk_Feld(), 0);
    EXPECT_EQ(regeln.verlassenes_Feld, c.von);
    EXPECT_EQ(stand.verlorene_partien, 0);
    EXPECT_EQ(stand.gewonnene_partien, 1);
}

// One numbering for each of the three start stones carrying the highest number.
INSTANTIATE_TEST_SUITE_P(Cases, ZantorNeuesSpiel,
                         ::testing::Values(Startfall{{1, 9, 2, 3, 4, 5, 6, 7}, 2, 4},
                                           Startfall{{1, 2, 3, 4, 9, 5, 6, 7}, 5, 7},
                                           Startfall{{1, 2, 3, 4, 5, 6, 7, 9}, 8, 1}),
                         [](const auto& info) {
                             return "HighestNumberOnField" + std::to_string(info.param.von);
                         });

TEST_F(Zantor, TheStartButtonDoesNothingWhileAGameRuns) {
    legen(Ortsfolge, {4, 6, 7}, 1);
    const auto vorher = regeln.Belegung;
    regeln.neues_spiel();
    EXPECT_EQ(regeln.Belegung, vorher);
    EXPECT_TRUE(anzeige.log.empty());
    // A shuffle would have drawn numbers, so zero draws shows that the call returned before it.
    EXPECT_EQ(zufall.used(), 0u);
}

// The position is one that black's move turns into a loss, so the check covers the end of a game,
// where the win and loss counters change.
TEST_F(Zantor, ZantorHasNoMoneyAGameLeavesStakeCreditAndPointsAlone) {
    stand.Einsatz = 100;
    stand.Kredit = 70;
    stand.Punkte = 3;
    legen(Ortsfolge, {3, 6, 7}, 0);
    regeln.Schwarz_zieht();
    EXPECT_EQ(stand.Einsatz, 100);
    EXPECT_EQ(stand.Kredit, 70);
    EXPECT_EQ(stand.Punkte, 3);
    EXPECT_EQ(stand.gesamte_partien, 0) << "the statistics window sums the total";
}

}  // namespace
