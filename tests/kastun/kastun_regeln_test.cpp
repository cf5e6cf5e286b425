/*
 * Checks Kastun's rules without a window: scripted dice go in, and a recorder standing in for the
 * display logs each call as a line of text. The fixture lays a checked position, makes one throw
 * or sets one stone, and compares boards, turn flags, counters and the order of the logged calls.
 * An ending starts the next game before the call returns, so the board is empty by then; what
 * happened is read from the counters and the recorder, or inside bei_statistik, which runs in the
 * middle of the ending. Tables of named cases drive most tests, and the last part checks the table
 * of runs that lines are judged by.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <tuple>

#include "kastun_recorder.h"
#include "kastun_regeln.h"
#include "stellung_pruefen.h"

using namespace kit;
using namespace kastun;

namespace {

constexpr Stellung leer{
    ".........", ".........", ".........", ".........", ".........",
    ".........", ".........", ".........", ".........",
};

// weiter means that the move ended no game.
enum class Ausgang { weiter, gewonnen, verloren, remis };

// regeln is built from the three members above it and works on them, so it must stay declared
// last: members are constructed in order of declaration and destroyed in reverse.
struct Kastun : ::testing::Test {
    ScriptedRandom zufall;
    Spielstand stand;
    KastunRecorder anzeige;
    KastunRegeln regeln{zufall, stand, anzeige};

    void SetUp() override {
        regeln.neues_spiel();
        // neues_spiel writes to the log itself; clearing it lets each test begin with an empty
        // record.
        anzeige.clear();
    }

    // Lays out a position that is sound and not yet decided.
    void aufstellen(const Stellung& s) {
        // A position typed wrongly, with a floating stone or a finished line, would make a case
        // pass or fail for the wrong reason. A failed ASSERT leaves just this helper; the failure
        // is recorded but the calling test carries on.
        legen(regeln, s);
        ASSERT_EQ(stellungsfehler(regeln), "");
        ASSERT_FALSE(hat_linie(regeln.rote_steine, 5)) << "position already won";
        ASSERT_FALSE(hat_linie(regeln.blaue_steine, 4)) << "position already lost";
    }
    // Gives the player the turn without a throw. If erster is set, the turn is at its second stone
    // and the neighbour rule measures from that field, so the position must already hold a red
    // stone there.
    void am_zug(const Stellung& s, std::optional<Feld> erster = std::nullopt) {
        aufstellen(s);
        regeln.Spieler = true;
        regeln.zweiter_stein = erster.has_value();
        if (erster) {
            regeln.erster_stein_zeile = erster->zeile;
            regeln.erster_stein_spalte = erster->spalte;
        }
    }

    // Which game ended, read from the counters.
    Ausgang ausgang_seit(const Spielstand& vorher) const {
        // Compares with a copy taken before the move. It notices a rise and nothing else: a
        // counter reset by the broken bank or stuck at its limit reads as weiter.
        if (stand.gewonnene_partien > vorher.gewonnene_partien) return Ausgang::gewonnen;
        if (stand.verlorene_partien > vorher.verlorene_partien) return Ausgang::verloren;
        if (stand.remis_partien > vorher.remis_partien) return Ausgang::remis;
        return Ausgang::weiter;
    }
    int partien() const {
        return stand.gewonnene_partien + stand.verlorene_partien + stand.remis_partien;
    }
};

// Gives a suite both the fixture and a case type. Each alias made from it is a suite of its own
// with its own table.
template <class Fall>
struct KastunMit : Kastun, ::testing::WithParamInterface<Fall> {};

template <class Fall>
std::string fallname(const ::testing::TestParamInfo<Fall>& info) {
    // Case names become parts of test names, so they may hold just letters, digits and
    // underscores.
    return info.param.name;
}

// A failing case is reported by its name rather than as raw bytes.
template <class Fall>
requires requires(const Fall& f) {
    // Limits the printer to types with a name; other parameter types, such as Laufzahl, keep
    // GoogleTest's own output.
    f.name;
}
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

bool brett_leer(const KastunRegeln& r) {
    return steine_zaehlen(r.rote_steine) == 0 && steine_zaehlen(r.blaue_steine) == 0;
}

// --- The dice's turn ---------------------------------------------------------------

struct Wurffall {
    const char* name;
    Stellung stellung;
    // The columns thrown, in the order their stones drop.
    int q1, q2, q3;
    // Shorter than three where a column was full and a stone had no place to go.
    std::vector<Feld> blaue;  // the stones dropped, in order
    Ausgang ausgang;
    // A run is given by its first field, its step in rows and in columns, and its length: {{9, 1},
    // 0, 1, 4} covers (9, 1) to (9, 4).
    std::vector<Lauf> linien;  // the distinct runs struck through
};

using KastunWuerfelZug = KastunMit<Wurffall>;

TEST_P(KastunWuerfelZug, DropsIntoTheThrownColumnsAndJudgesLossBeforeDraw) {
    const Wurffall& f = GetParam();
    aufstellen(f.stellung);
    const Spielstand vorher = stand;
    // A copy of the rules keeps both boards as they were, for comparing field by field after the
    // throw.
    const KastunRegeln davor = regeln;
    zufall.pushGemischt(f.q1, f.q2, f.q3);

    std::vector<Feld> blaue;
    // By the time the statistics are shown the turn must already be closed, so that a click
    // arriving then finds no stone to set.
    anzeige.bei_statistik = [&] {
        EXPECT_FALSE(regeln.Spieler);
        EXPECT_FALSE(regeln.zweiter_stein);
    };
    regeln.wurf_ausfuehren();

    for (const auto& s : anzeige.steine) {
        EXPECT_EQ(s.farbe, Steinfarbe::blau);
        blaue.push_back(s.feld);
    }
    EXPECT_EQ(blaue, f.blaue);
    EXPECT_EQ(ausgang_seit(vorher), f.ausgang);
    EXPECT_EQ(partien(), vorher.gewonnene_partien + vorher.verlorene_partien +
                             vorher.remis_partien + (f.ausgang == Ausgang::weiter ? 0 : 1));

    // A run is struck again after later drops of the same throw, so duplicates are expected here.
    // unique removes equal neighbours only, which is why the runs are sorted first.
    std::vector<Lauf> linien = anzeige.linien;
    auto kleiner = [](const Lauf& a, const Lauf& b) {
        return std::tie(a.anfang.zeile, a.anfang.spalte, a.dz, a.ds) <
               std::tie(b.anfang.zeile, b.anfang.spalte, b.dz, b.ds);
    };
    std::sort(linien.begin(), linien.end(), kleiner);
    linien.erase(std::unique(linien.begin(), linien.end()), linien.end());
    std::vector<Lauf> erwartet = f.linien;
    std::sort(erwartet.begin(), erwartet.end(), kleiner);
    EXPECT_EQ(linien, erwartet);

    if (f.ausgang == Ausgang::weiter) {
        EXPECT_TRUE(regeln.Spieler);
        EXPECT_FALSE(regeln.zweiter_stein);
        EXPECT_EQ(anzeige.meldung, "Sie müssen ziehen");
        EXPECT_EQ(anzeige.zug, "Erster Zug");
        // The dropped stones must be the sole change: a blue field rises by 1 if it is in the
        // expected list, and red stays as it was.
        for (int z = 1; z <= 9; ++z)
            for (int s = 1; s <= 9; ++s) {
                const bool neu =
                    std::find(f.blaue.begin(), f.blaue.end(), Feld{z, s}) != f.blaue.end();
                EXPECT_EQ(regeln.blaue_steine[z][s], davor.blaue_steine[z][s] + (neu ? 1 : 0))
                    << z << "," << s;
                EXPECT_EQ(regeln.rote_steine[z][s], davor.rote_steine[z][s]);
            }
    } else {
        // The finished board is gone already, so an ended game can be checked just for having been
        // cleared and given back to the dice.
        EXPECT_TRUE(brett_leer(regeln)) << "a finished game starts the next one";
        EXPECT_FALSE(regeln.Spieler);
    }
}

// Column 5 is full up to row 2, in alternating colours so that no line exists. One more stone
// fits, on (1, 5), and it touches the top line.
constexpr Stellung spalte5_bis_zeile2{
    ".........", "....B....", "....R....", "....B....", "....R....",
    "....B....", "....R....", "....B....", "....R....",
};

// A throw of 3, 3, 7 on the empty board lands on (9, 3), (8, 3) and (9, 7). With column 5 filled
// to row 2, a throw of 5, 5, 2 puts one stone on (1, 5), drops the second 5 nowhere and still
// plays the 2. In FourBlueBeatAStoneOnTheTopLine the 5 reaches the top line first and the 4 then
// completes four in a row, and the loss wins over the draw. BB.BB filled at column 3 gives five
// stones, hence two overlapping runs starting at (9, 1) and (9, 2).
const Wurffall wurffaelle[] = {
    {"DoubleStacksTwoStonesInOneColumn",
     leer,
     3,
     3,
     7,
     {{9, 3}, {8, 3}, {9, 7}},
     Ausgang::weiter,
     {}},
    {"FullColumnTakesOnlyTheFirstOfADouble",
     spalte5_bis_zeile2,
     5,
     5,
     2,
     {{1, 5}, {9, 2}},
     Ausgang::remis,
     {}},
    {"FourBlueBeatAStoneOnTheTopLine",
     {".........", "....B....", "....R....", "....B....", "....R....", "....B....", "....R....",
      "....B....", "BBB.R...."},
     5,
     5,
     4,
     {{1, 5}, {9, 4}},
     Ausgang::verloren,
     {{{9, 1}, 0, 1, 4}}},
    {"FourAlongARowLose",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........",
      ".........", "BBB......"},
     4,
     9,
     8,
     {{9, 4}, {9, 9}, {9, 8}},
     Ausgang::verloren,
     {{{9, 1}, 0, 1, 4}}},
    {"FourAlongAColumnLose",
     {".........", ".........", ".........", ".........", ".........", ".........", "...B.....",
      "...B.....", "...B....."},
     4,
     9,
     8,
     {{6, 4}, {9, 9}, {9, 8}},
     Ausgang::verloren,
     {{{6, 4}, 1, 0, 4}}},
    {"FourDownToTheRightLose",
     {".........", ".........", ".........", ".........", ".........", "B........", "RB.......",
      "BRB......", "RBR......"},
     4,
     9,
     8,
     {{9, 4}, {9, 9}, {9, 8}},
     Ausgang::verloren,
     {{{6, 1}, 1, 1, 4}}},
    {"FourUpToTheRightLose",
     {".........", ".........", ".........", ".........", ".........", ".........", "..BR.....",
      ".BRB.....", "BRBR....."},
     4,
     9,
     8,
     {{6, 4}, {9, 9}, {9, 8}},
     Ausgang::verloren,
     {{{9, 1}, -1, 1, 4}}},
    {"ARedStoneBreaksABlueLine",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........",
      ".........", "BBR......"},
     4,
     9,
     8,
     {{9, 4}, {9, 9}, {9, 8}},
     Ausgang::weiter,
     {}},
    {"AnEmptyFieldBreaksABlueLine",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........",
      ".........", "BB.B....."},
     4,
     9,
     8,
     {{8, 4}, {9, 9}, {9, 8}},
     Ausgang::weiter,
     {}},
    {"ADoubleCompletesAColumn",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........",
      "..B......", "..B......"},
     3,
     3,
     7,
     {{7, 3}, {6, 3}, {9, 7}},
     Ausgang::verloren,
     {{{6, 3}, 1, 0, 4}}},
    {"FiveBlueStrikeTwoRuns",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........",
      ".........", "BB.BB...."},
     3,
     9,
     8,
     {{9, 3}, {9, 9}, {9, 8}},
     Ausgang::verloren,
     {{{9, 1}, 0, 1, 4}, {{9, 2}, 0, 1, 4}}},
};

INSTANTIATE_TEST_SUITE_P(Faelle, KastunWuerfelZug, ::testing::ValuesIn(wurffaelle),
                         fallname<Wurffall>);

// The lines are looked for after each stone that drops, not once per throw. The first 4 completes
// the run, and the stones on 9 and 8 still fall, each followed by the same stroke.
TEST_F(Kastun, ABlueLineIsStruckAfterEveryLaterDropOfTheThrow) {
    aufstellen({".........", ".........", ".........", ".........", ".........", ".........",
                ".........", ".........", "BBB......"});
    zufall.pushGemischt(4, 9, 8);
    regeln.wurf_ausfuehren();
    const std::vector<std::string> erwartet{"blau 9,4",      "linie 9,1-9,4", "blau 9,9",
                                            "linie 9,1-9,4", "blau 9,8",      "linie 9,1-9,4"};
    const auto beginn = std::find(anzeige.log.begin(), anzeige.log.end(), "blau 9,4");
    // If the stone is not found, beginn equals end and the difference is 0. Stopping here keeps
    // the range of six below from running past the log.
    ASSERT_GE(anzeige.log.end() - beginn, 6);
    EXPECT_EQ(std::vector<std::string>(beginn, beginn + 6), erwartet);
}

// Before any die is drawn, the money menu is locked and an old stake message is wiped. The double
// 3 shows in the drops: the second stone lands on row 8.
TEST_F(Kastun, AThrowShowsTheDiceTheStonesThenThePlayersTurn) {
    zufall.pushGemischt(3, 3, 7);
    regeln.wurf_ausfuehren();
    const std::vector<std::string> erwartet{"geldmenue aus",
                                            "geldmeldung ",
                                            "wurf 337",
                                            "blau 9,3",
                                            "blau 8,3",
                                            "blau 9,7",
                                            "meldung Sie müssen ziehen",
                                            "zug Erster Zug"};
    EXPECT_EQ(anzeige.log, erwartet);
    // A throw uses up exactly what pushGemischt scripted for it.
    EXPECT_EQ(zufall.left(), 0u);
}

// The message line said "Sie müssen ziehen" and at once the game's end: Qt tells a screen
// reader of a changed label, not its text, so it read the end twice. A throw that ends the
// game gives each label only its end.
TEST_F(Kastun, AThrowThatEndsTheGameSetsEachLabelOnceToItsEnd) {
    // Both ways in which a throw can end a game: four blue in a row, or a blue stone on the top
    // line.
    struct Fall {
        const char* name;
        Stellung stellung;
        int q1, q2, q3;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"lost",
         {".........", ".........", ".........", ".........", ".........", ".........", ".........",
          ".........", "BBB......"},
         4,
         9,
         8,
         "Sie haben verloren!"},
        {"drawn",
         {".........", "....B....", "....R....", "....B....", "....R....", "....B....", "....R....",
          "....B....", "....R...."},
         5,
         9,
         8,
         "unendschieden!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The cases share one fixture, so each begins with a new game. That call logs neu, which
        // the loop below takes for the end of the game, so the log must be cleared after it.
        regeln.neues_spiel();
        aufstellen(f.stellung);
        anzeige.clear();
        zufall.pushGemischt(f.q1, f.q2, f.q3);
        regeln.wurf_ausfuehren();
        std::vector<std::string> texte;
        for (const std::string& z : anzeige.log) {
            if (z == "neu") break;  // the next game's labels are its own
            if (z.starts_with("meldung ") || z.starts_with("zug ")) texte.push_back(z);
        }
        EXPECT_EQ(texte, (std::vector<std::string>{std::string("meldung ") + f.meldung, "zug "}));
    }
}

// --- The stake check before a throw -------------------------------------------------

TEST_F(Kastun, AStakeAboveTheCreditRefusesTheThrowWithoutDrawing) {
    // Stake 110 against credit 100. The refusal comes before the dice: used() stays 0, the board
    // is untouched and the turn stays with the dice.
    stand.Kredit = 100;
    stand.Einsatz = 110;
    regeln.wurf_ausfuehren();
    const std::vector<std::string> erwartet{"geldmenue aus", "geldmeldung Einsatz zu hoch!!!",
                                            "geldfenster daneben"};
    EXPECT_EQ(anzeige.log, erwartet);
    EXPECT_EQ(zufall.used(), 0u);
    EXPECT_TRUE(brett_leer(regeln));
    EXPECT_FALSE(regeln.Spieler);

    // 100 against 100 is the edge: a stake equal to the credit is accepted, and the empty message
    // replaces the refusal.
    stand.Einsatz = 100;
    anzeige.clear();
    zufall.pushGemischt(3, 3, 7);
    regeln.wurf_ausfuehren();
    // Guards the access to the second log entry below.
    ASSERT_GE(anzeige.log.size(), 2u);
    EXPECT_EQ(anzeige.log[1], "geldmeldung ") << "a stake equal to the credit is thrown";
    EXPECT_TRUE(regeln.Spieler);
}

TEST_F(Kastun, TheStakeMessageIsTheMoneyRulesOne) {
    // The lowest credit: with 0 left, a stake of 10 is already too high.
    stand.Kredit = 0;
    stand.Einsatz = 10;
    regeln.wurf_ausfuehren();
    EXPECT_TRUE(anzeige.contains("geldmeldung Einsatz zu hoch!!!"));
}

// After the first throw the player owes two stones. The second press still locks the menu and
// clears the message, but it stops before the dice, so board and turn stay the same.
TEST_F(Kastun, PressingThrowWhileThePlayerOwesStonesThrowsNothing) {
    zufall.pushGemischt(3, 3, 7);
    regeln.wurf_ausfuehren();
    const Brett blau = regeln.blaue_steine;
    anzeige.clear();
    regeln.wurf_ausfuehren();  // nothing scripted: a draw would throw
    const std::vector<std::string> erwartet{"geldmenue aus", "geldmeldung "};
    EXPECT_EQ(anzeige.log, erwartet);
    EXPECT_EQ(regeln.blaue_steine, blau);
    EXPECT_TRUE(regeln.Spieler);
}

// --- The player's stone --------------------------------------------------------------

struct Klickfall {
    const char* name;
    Stellung stellung;
    // Whose turn it is: false while the dice are to throw.
    bool Spieler;
    // The field of the first stone, which must also be in the position.
    std::optional<Feld> erster;  // set: the turn's second stone
    Feld klick;
    bool angenommen;
};

using KastunSteinSetzen = KastunMit<Klickfall>;

TEST_P(KastunSteinSetzen, SetsOnlyWhereTheRulesAllow) {
    const Klickfall& f = GetParam();
    am_zug(f.stellung, f.erster);
    // am_zug has given the turn to the player; the case may take it back, to show that no stone is
    // accepted while the dice are due.
    regeln.Spieler = f.Spieler;
    const KastunRegeln davor = regeln;

    // The question and the action must agree: stein_setzen may act only where stein_erlaubt has
    // said yes for the same field.
    EXPECT_EQ(regeln.stein_erlaubt(f.klick.zeile, f.klick.spalte), f.angenommen);
    regeln.stein_setzen(f.klick.zeile, f.klick.spalte);

    if (!f.angenommen) {
        // A refused stone leaves no trace at all: no call to the display, no change to boards or
        // turn.
        EXPECT_TRUE(anzeige.log.empty());
        EXPECT_EQ(regeln.rote_steine, davor.rote_steine);
        EXPECT_EQ(regeln.blaue_steine, davor.blaue_steine);
        EXPECT_EQ(regeln.Spieler, davor.Spieler);
        EXPECT_EQ(regeln.zweiter_stein, davor.zweiter_stein);
        return;
    }
    EXPECT_EQ(regeln.rote_steine[f.klick.zeile][f.klick.spalte], 1);
    EXPECT_EQ(stellungsfehler(regeln), "");
    // front() needs at least one recorded stone.
    ASSERT_FALSE(anzeige.steine.empty());
    EXPECT_EQ(anzeige.steine.front(), (KastunRecorder::Stein{f.klick, Steinfarbe::rot}));
    // The second stone ends the turn and hands over to the dice. The first one is remembered by
    // row and column, because the next stone is checked against it.
    if (f.erster) {
        EXPECT_FALSE(regeln.Spieler);
        EXPECT_FALSE(regeln.zweiter_stein);
        EXPECT_EQ(anzeige.meldung, "Würfeln Sie endlich");
        EXPECT_EQ(anzeige.zug, "");
    } else {
        EXPECT_TRUE(regeln.Spieler);
        EXPECT_TRUE(regeln.zweiter_stein);
        EXPECT_EQ(regeln.erster_stein_zeile, f.klick.zeile);
        EXPECT_EQ(regeln.erster_stein_spalte, f.klick.spalte);
        EXPECT_EQ(anzeige.zug, "Zweiter Zug");
    }
}

// Two supports side by side, so that a stone may be tried on red at (8, 1) and on blue at (8, 2);
// the two fields themselves serve as taken ones.
constexpr Stellung unten_rot_blau{
    ".........", ".........", ".........", ".........", ".........",
    ".........", ".........", ".........", "RB.......",
};
// The first stone of the turn stands at (8, 5).
constexpr Stellung erster_auf_drei_blauen{
    ".........", ".........", ".........", ".........", ".........",
    ".........", ".........", "....R....", "..RBBBR..",
};
// Blue stones on both sides of the first one carry (7, 4) and (7, 6), the fields diagonally above
// it.
constexpr Stellung erster_zwischen_blauen{
    ".........", ".........", ".........", ".........", ".........",
    ".........", ".........", "...BRB...", "...BBB...",
};
// The base fields (9, 4) and (9, 6) are free, diagonally below the first stone. (8, 3) has nothing
// under it, although it is far enough away.
constexpr Stellung erster_auf_einem_blauen{
    ".........", ".........", ".........", ".........", ".........",
    ".........", ".........", "....R....", "....B....",
};
constexpr Feld erster{8, 5};

// The second stone may not stand directly above, left or right of the first. From (8, 5) that bars
// (7, 5), (8, 4) and (8, 6), while the diagonals and anything two columns away are open. In these
// refused cases the field has a stone beneath it, so the neighbour rule alone can be the reason.
// The last case repeats (7, 5) without a first stone and is accepted. Rows and columns 0, 10 and
// -1 must be refused too, without touching the board.
const Klickfall klickfaelle[] = {
    {"NoStoneWhileTheDiceAreToThrow", leer, false, {}, {9, 1}, false},
    {"ARedFieldIsTaken", unten_rot_blau, true, {}, {9, 1}, false},
    {"ABlueFieldIsTaken", unten_rot_blau, true, {}, {9, 2}, false},
    {"AFloatingStoneIsRefused", leer, true, {}, {5, 1}, false},
    {"AStoneOnTheBaseLineIsAccepted", leer, true, {}, {9, 5}, true},
    {"AStoneMaySitOnBlue", unten_rot_blau, true, {}, {8, 2}, true},
    {"AStoneMaySitOnRed", unten_rot_blau, true, {}, {8, 1}, true},
    {"RowZeroIsOffTheBoard", leer, true, {}, {0, 1}, false},
    {"RowTenIsOffTheBoard", leer, true, {}, {10, 1}, false},
    {"ColumnZeroIsOffTheBoard", leer, true, {}, {9, 0}, false},
    {"ColumnTenIsOffTheBoard", leer, true, {}, {9, 10}, false},
    {"NegativeFieldIsOffTheBoard", leer, true, {}, {-1, -1}, false},
    {"SecondStoneNotAboveTheFirst", erster_auf_drei_blauen, true, erster, {7, 5}, false},
    {"SecondStoneNotLeftOfTheFirst", erster_auf_drei_blauen, true, erster, {8, 4}, false},
    {"SecondStoneNotRightOfTheFirst", erster_auf_drei_blauen, true, erster, {8, 6}, false},
    {"SecondStoneTwoColumnsLeftIsAccepted", erster_auf_drei_blauen, true, erster, {8, 3}, true},
    {"SecondStoneTwoColumnsRightIsAccepted", erster_auf_drei_blauen, true, erster, {8, 7}, true},
    {"SecondStoneFarAwayIsAccepted", erster_auf_drei_blauen, true, erster, {9, 1}, true},
    {"SecondStoneUpLeftIsAccepted", erster_zwischen_blauen, true, erster, {7, 4}, true},
    {"SecondStoneUpRightIsAccepted", erster_zwischen_blauen, true, erster, {7, 6}, true},
    {"SecondStoneStillNotAbove", erster_zwischen_blauen, true, erster, {7, 5}, false},
    {"SecondStoneDownLeftIsAccepted", erster_auf_einem_blauen, true, erster, {9, 4}, true},
    {"SecondStoneDownRightIsAccepted", erster_auf_einem_blauen, true, erster, {9, 6}, true},
    {"SecondStoneMustStillSitOn", erster_auf_einem_blauen, true, erster, {8, 3}, false},
    {"TheNeighbourRuleHoldsOnlyWithinATurn", erster_auf_drei_blauen, true, {}, {7, 5}, true},
};

INSTANTIATE_TEST_SUITE_P(Faelle, KastunSteinSetzen, ::testing::ValuesIn(klickfaelle),
                         fallname<Klickfall>);

// Starts over in the middle of the player's turn. The log holds just the new game and the
// unlocking of the money menu; the label texts can be asked from the state at this point.
TEST_F(Kastun, AfterANewGameTheBoardIsEmptyAndTheDiceBegin) {
    am_zug(unten_rot_blau);
    stand.gewonnene_partien = 3;
    regeln.neues_spiel();
    EXPECT_TRUE(brett_leer(regeln));
    EXPECT_FALSE(regeln.Spieler);
    EXPECT_FALSE(regeln.zweiter_stein);
    EXPECT_EQ(stand.gewonnene_partien, 3) << "an abandoned game is not counted";
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{"neu", "geldmenue an"}));
    EXPECT_EQ(regeln.meldung_aus_zustand(), "Würfeln Sie endlich");
    EXPECT_EQ(regeln.zug_aus_zustand(), "");
    anzeige.clear();
    // The base field (9, 1) is free, so it is the turn that refuses this stone.
    regeln.stein_setzen(9, 1);
    EXPECT_TRUE(brett_leer(regeln));
    EXPECT_TRUE(anzeige.log.empty());
}

// --- A whole turn in both languages --------------------------------------------------

struct Sprachfall {
    // The texts in the order of the turn: stones are owed, first stone, second stone, dice due
    // again.
    const char* name;
    const char *ziehen, *erster, *zweiter, *wuerfeln;
};

using KastunEinZug = KastunMit<Sprachfall>;

// At each stage the text last sent to the display must equal the one worked out from the state.
// Otherwise the labels would change when they are rebuilt in the middle of a turn.
TEST_P(KastunEinZug, LabelsFollowTheTurnInTheChosenLanguage) {
    const Sprachfall& f = GetParam();
    EXPECT_EQ(regeln.meldung_aus_zustand(), f.wuerfeln);
    EXPECT_EQ(regeln.zug_aus_zustand(), "");

    // Blue lands on (9, 3), (8, 3) and (9, 7), which leaves (9, 1) free and makes (7, 3) the next
    // field in column 3.
    zufall.pushGemischt(3, 3, 7);
    regeln.wurf_ausfuehren();
    EXPECT_EQ(anzeige.meldung, f.ziehen);
    EXPECT_EQ(anzeige.zug, f.erster);
    EXPECT_EQ(regeln.meldung_aus_zustand(), f.ziehen);
    EXPECT_EQ(regeln.zug_aus_zustand(), f.erster);

    regeln.stein_setzen(9, 1);
    EXPECT_EQ(anzeige.zug, f.zweiter);
    EXPECT_EQ(regeln.meldung_aus_zustand(), f.ziehen);
    EXPECT_EQ(regeln.zug_aus_zustand(), f.zweiter);

    // A refusal keeps the turn at its second stone, so the player can try another field.
    regeln.stein_setzen(9, 2);  // beside the first: refused
    EXPECT_TRUE(regeln.zweiter_stein);
    regeln.stein_setzen(7, 3);  // on the double's upper stone
    EXPECT_EQ(anzeige.meldung, f.wuerfeln);
    EXPECT_EQ(anzeige.zug, "");
    EXPECT_EQ(regeln.meldung_aus_zustand(), f.wuerfeln);
    EXPECT_EQ(regeln.zug_aus_zustand(), "");
    EXPECT_FALSE(regeln.Spieler);
    // Two stones, not three: the refused one left nothing on the board.
    EXPECT_EQ(steine_zaehlen(regeln.rote_steine), 2);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, KastunEinZug,
                         ::testing::Values(Sprachfall{"German", "Sie müssen ziehen", "Erster Zug",
                                                      "Zweiter Zug", "Würfeln Sie endlich"}),
                         fallname<Sprachfall>);

// --- Red lines and the top line -----------------------------------------------------

struct Rotfall {
    const char* name;
    Stellung stellung;
    std::optional<Feld> erster;
    Feld klick;
    Ausgang ausgang;
    // The number of strokes, which is the number of full runs of five through the new stone.
    int striche;
};

using KastunRoterStein = KastunMit<Rotfall>;

// A red stone can win, draw by reaching the top line, or let the game go on. More than one full
// run still counts as a single win.
TEST_P(KastunRoterStein, FiveRedWinOnceAndTheTopLineDraws) {
    const Rotfall& f = GetParam();
    am_zug(f.stellung, f.erster);
    const Spielstand vorher = stand;
    regeln.stein_setzen(f.klick.zeile, f.klick.spalte);

    EXPECT_EQ(ausgang_seit(vorher), f.ausgang);
    EXPECT_EQ(partien(), vorher.gewonnene_partien + vorher.verlorene_partien +
                             vorher.remis_partien + (f.ausgang == Ausgang::weiter ? 0 : 1));
    EXPECT_EQ(static_cast<int>(anzeige.linien.size()), f.striche);
    for (const Lauf& l : anzeige.linien) {
        EXPECT_EQ(l.laenge, 5);
        // Walks the run from its first field to its last. A struck run that missed the new stone
        // would have been complete before the move.
        bool durch_den_stein = false;
        for (int i = 0; i < l.laenge; ++i) durch_den_stein |= l.feld(i) == f.klick;
        EXPECT_TRUE(durch_den_stein);
    }
    if (f.ausgang != Ausgang::weiter) {
        EXPECT_TRUE(brett_leer(regeln));
        EXPECT_FALSE(regeln.Spieler);
        // A throw that ends the game lets waiting events run first, which is logged as ereignisse;
        // a red stone does not.
        EXPECT_FALSE(anzeige.contains("ereignisse")) << "a red stone ends without a pause";
    }
}

// RRR.RR filled at column 4 makes six, so two runs of five, from columns 1 and 2, are struck while
// one win is counted. FiveEndingOnTheTopLineWinRatherThanDraw fills (1, 1) above red on rows 2 to
// 5: the stone is on the top line, but the win is judged first. The two draws show that the top
// line ends the game with the first stone of a turn as well as with the second.
const Rotfall rotfaelle[] = {
    {"FiveAlongARowWin",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........",
      ".........", "RRRR....."},
     {},
     {9, 5},
     Ausgang::gewonnen,
     1},
    {"SixInARowWinOnceWithTwoStrokes",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........",
      ".........", "RRR.RR..."},
     {},
     {9, 4},
     Ausgang::gewonnen,
     2},
    {"FourRedDoNotWin",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........",
      ".........", "RRR......"},
     {},
     {9, 4},
     Ausgang::weiter,
     0},
    {"ABlueStoneBreaksTheRedLine",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........",
      ".........", "RRBR....."},
     {},
     {9, 5},
     Ausgang::weiter,
     0},
    {"FiveAlongAColumnWin",
     {".........", ".........", ".........", ".........", ".........", "R........", "R........",
      "R........", "R........"},
     {},
     {5, 1},
     Ausgang::gewonnen,
     1},
    {"FiveDownToTheRightWin",
     {".........", ".........", ".........", ".........", ".........", "RR.......", "BBR......",
      "RBBR.....", "BRBRR...."},
     {},
     {5, 1},
     Ausgang::gewonnen,
     1},
    {"FiveUpToTheRightWin",
     {".........", ".........", ".........", ".........", ".........", "...RR....", "..RBB....",
      ".RBBR....", "RRBRB...."},
     {},
     {5, 5},
     Ausgang::gewonnen,
     1},
    {"SecondStoneCompletingFiveWins",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........",
      ".........", ".RRRR...R"},
     Feld{9, 9},
     {9, 1},
     Ausgang::gewonnen,
     1},
    {"FiveEndingOnTheTopLineWinRatherThanDraw",
     {".........", "R........", "R........", "R........", "R........", "B........", "B........",
      "R........", "B........"},
     {},
     {1, 1},
     Ausgang::gewonnen,
     1},
    {"TheTopLineDrawsEvenAsTheFirstStone",
     {".........", ".B.......", ".R.......", ".B.......", ".R.......", ".B.......", ".R.......",
      ".B.......", ".R......."},
     {},
     {1, 2},
     Ausgang::remis,
     0},
    {"TheTopLineDrawsAsTheSecondStone",
     {".........", ".B.......", ".R.......", ".B.......", ".R.......", ".B.......", ".R.......",
      ".B.......", ".R..R...."},
     Feld{9, 5},
     {1, 2},
     Ausgang::remis,
     0},
};

INSTANTIATE_TEST_SUITE_P(Faelle, KastunRoterStein, ::testing::ValuesIn(rotfaelle),
                         fallname<Rotfall>);

// --- The end of a game and the money -------------------------------------------------

struct Endfall {
    const char* name;
    Ausgang ausgang;
    bool durch_rot;  // a draw caused by a red stone on the top line
    std::int32_t Einsatz, Kredit;
    // Compared in full and in order, so an extra call or two swapped calls fail the case.
    std::vector<std::string> ende;  // the window calls after the last stone or stroke
    std::int32_t Kredit_danach;
    // Set where the win goes past the bank's limit and everything starts again from a new file's
    // values.
    bool gesprengt;
};

using KastunSpielende = KastunMit<Endfall>;

TEST_P(KastunSpielende, CountsShowsTheStatisticsThenSettlesTheStake) {
    const Endfall& f = GetParam();
    stand.Einsatz = f.Einsatz;
    stand.Kredit = f.Kredit;
    // Distinct counts of 4, 5 and 6, in sum 15, so that raising the wrong counter would show.
    stand.gewonnene_partien = 4;
    stand.verlorene_partien = 5;
    stand.remis_partien = 6;
    stand.gesamte_partien = 15;
    stand.Punkte = 7;
    const Spielstand vorher = stand;

    // Stays -1 if the statistics are never shown, which then fails the comparison with 16.
    int in_statistik = -1;
    anzeige.bei_statistik = [&] {
        in_statistik = partien();
        // The player sees the new count but the old credit here; the stake is settled once the
        // statistics have returned.
        EXPECT_EQ(stand.Kredit, f.Kredit) << "the stake is settled after the statistics";
        EXPECT_FALSE(regeln.Spieler);
        EXPECT_FALSE(regeln.zweiter_stein);
    };

    // Plays the shortest way to the wanted ending: one stone for a win or a red draw, one throw
    // for a loss or a blue draw.
    switch (f.ausgang) {
        case Ausgang::gewonnen:
            am_zug({".........", ".........", ".........", ".........", ".........", ".........",
                    ".........", ".........", "RRRR....."});
            regeln.stein_setzen(9, 5);
            break;
        case Ausgang::verloren:
            aufstellen({".........", ".........", ".........", ".........", ".........",
                        ".........", ".........", ".........", "BBB......"});
            zufall.pushGemischt(4, 9, 8);
            regeln.wurf_ausfuehren();
            break;
        case Ausgang::remis:
            if (f.durch_rot) {
                am_zug({".........", ".B.......", ".R.......", ".B.......", ".R.......",
                        ".B.......", ".R.......", ".B.......", ".R......."});
                regeln.stein_setzen(1, 2);
            } else {
                aufstellen(spalte5_bis_zeile2);
                zufall.pushGemischt(5, 9, 8);
                regeln.wurf_ausfuehren();
            }
            break;
        case Ausgang::weiter:
            FAIL();
    }

    const auto& log = anzeige.log;
    // Searches backwards for the last stone or stroke. base() of the found reverse iterator points
    // just after that entry, so the slice begins with the first call that follows it.
    auto letzter_zug = std::find_if(log.rbegin(), log.rend(), [](const std::string& l) {
        return l.starts_with("rot ") || l.starts_with("blau ") || l.starts_with("linie ");
    });
    EXPECT_EQ(std::vector<std::string>(letzter_zug.base(), log.end()), f.ende);
    // Breaking the bank sets the counters to 0, below their earlier values, so the outcome cannot
    // be read from a rise.
    if (!f.gesprengt) {
        EXPECT_EQ(ausgang_seit(vorher), f.ausgang);
    }
    EXPECT_EQ(in_statistik, 16) << "the counter is raised before the statistics show";
    EXPECT_EQ(stand.Kredit, f.Kredit_danach);
    EXPECT_TRUE(brett_leer(regeln));
    if (f.gesprengt) {
        // Earlier counts, the stake and Punkte all go back to 0; the credit was checked above as
        // 5000.
        EXPECT_EQ(stand.gewonnene_partien, 0);
        EXPECT_EQ(stand.verlorene_partien, 0);
        EXPECT_EQ(stand.remis_partien, 0);
        EXPECT_EQ(stand.gesamte_partien, 0);
        EXPECT_EQ(stand.Einsatz, 0);
        EXPECT_EQ(stand.Punkte, 0);
    } else {
        EXPECT_EQ(stand.Einsatz, f.Einsatz);
        EXPECT_EQ(stand.Punkte, 7);
        EXPECT_EQ(partien(), 16);
    }
}

// A win shows the money window beside the board, a loss opens it modally, and a draw or a stake of
// 0 leaves it out. Credit 4999900 + 100 = 5000000 is exactly the limit and is kept, while 4999950
// + 100 = 5000050 goes past it: that sum is still shown, then the credit falls to 5000. A red draw
// lists "zug Zweiter Zug" first because its stone counts as the turn's first before the draw is
// judged.
const Endfall endfaelle[] = {
    {"WinPaysTheStakeAndShowsTheMoneyBeside",
     Ausgang::gewonnen,
     false,
     100,
     5000,
     {"meldung Sie haben gewonnen", "zug ", "statistik", "kredit 5100", "geldfenster daneben",
      "datei", "neu", "geldmenue an"},
     5100,
     false},
    {"LossCostsTheStakeAndWaitsForTheMoney",
     Ausgang::verloren,
     false,
     100,
     5000,
     {"ereignisse", "meldung Sie haben verloren!", "zug ", "statistik", "kredit 4900",
      "geldfenster modal", "datei", "neu", "geldmenue an"},
     4900,
     false},
    {"DrawByBlueLetsEventsRunAndKeepsTheCredit",
     Ausgang::remis,
     false,
     100,
     5000,
     {"ereignisse", "meldung unendschieden!", "zug ", "statistik", "datei", "neu", "geldmenue an"},
     5000,
     false},
    {"DrawByRedKeepsTheCredit",
     Ausgang::remis,
     true,
     100,
     5000,
     {"zug Zweiter Zug", "meldung unendschieden!", "zug ", "statistik", "datei", "neu",
      "geldmenue an"},
     5000,
     false},
    {"WinWithoutStakeOpensNoMoneyWindow",
     Ausgang::gewonnen,
     false,
     0,
     5000,
     {"meldung Sie haben gewonnen", "zug ", "statistik", "datei", "neu", "geldmenue an"},
     5000,
     false},
    {"LossWithoutStakeOpensNoMoneyWindow",
     Ausgang::verloren,
     false,
     0,
     5000,
     {"ereignisse", "meldung Sie haben verloren!", "zug ", "statistik", "datei", "neu",
      "geldmenue an"},
     5000,
     false},
    {"LossOfTheWholeCreditLeavesZero",
     Ausgang::verloren,
     false,
     300,
     300,
     {"ereignisse", "meldung Sie haben verloren!", "zug ", "statistik", "kredit 0",
      "geldfenster modal", "datei", "neu", "geldmenue an"},
     0,
     false},
    {"WinReachingTheBankLimitKeepsTheCredit",
     Ausgang::gewonnen,
     false,
     100,
     4999900,
     {"meldung Sie haben gewonnen", "zug ", "statistik", "kredit 5000000", "geldfenster daneben",
      "datei", "neu", "geldmenue an"},
     5000000,
     false},
    {"WinBreakingTheBankResetsAndRewritesTheFile",
     Ausgang::gewonnen,
     false,
     100,
     4999950,
     {"meldung Sie haben gewonnen", "zug ", "statistik", "kredit 5000050", "geldfenster daneben",
      "datei", "neu", "geldmenue an"},
     5000,
     true},
};

INSTANTIATE_TEST_SUITE_P(Faelle, KastunSpielende, ::testing::ValuesIn(endfaelle),
                         fallname<Endfall>);

// Counters come from a file the player can edit; one at its limit must stay there.
TEST_F(Kastun, CountersAtTheirLimitDoNotOverflow) {
    // Adding 1 to this value would overflow a signed integer, which is undefined behaviour in C++.
    constexpr std::int32_t oben = std::numeric_limits<std::int32_t>::max();
    struct Fall {
        const char* name;
        // A pointer to the member lets one loop set and check a different counter in each case.
        std::int32_t Spielstand::*zaehler;
        std::function<void()> beenden;
    };
    const Fall faelle[] = {
        {"win", &Spielstand::gewonnene_partien,
         [&] {
             am_zug({".........", ".........", ".........", ".........", ".........", ".........",
                     ".........", ".........", "RRRR....."});
             regeln.stein_setzen(9, 5);
         }},
        {"loss", &Spielstand::verlorene_partien,
         [&] {
             aufstellen({".........", ".........", ".........", ".........", ".........",
                         ".........", ".........", ".........", "BBB......"});
             zufall.pushGemischt(4, 9, 8);
             regeln.wurf_ausfuehren();
         }},
        {"draw", &Spielstand::remis_partien,
         [&] {
             am_zug({".........", ".B.......", ".R.......", ".B.......", ".R.......", ".B.......",
                     ".R.......", ".B.......", ".R......."});
             regeln.stein_setzen(1, 2);
         }},
    };
    // The cases run one after another on the same rules; each ending leaves an empty board for the
    // next. The counter cannot show that the game ended, since it does not move, so the cleared
    // board has to.
    for (const Fall& f : faelle) {
        stand.*f.zaehler = oben;
        f.beenden();
        EXPECT_EQ(stand.*f.zaehler, oben) << f.name;
        EXPECT_TRUE(brett_leer(regeln)) << f.name << " did not end the game";
    }
}

// --- The runs of the board -----------------------------------------------------------

struct Laufzahl {
    int n;
    int gesamt;
    // Splitting the count shows which direction is wrong when the total does not match.
    int je_richtung[4];  // along rows, along columns, down right, up right
};

class KastunLaeufe : public ::testing::TestWithParam<Laufzahl> {};

// Builds the list of runs a second way, from each start field and direction, and compares it with
// the table. A run of five along a row has 5 starts in each of 9 rows, so 45; a diagonal has 5
// times 5, so 25; together 45 + 45 + 25 + 25 = 140. For four it is 54 + 54 + 36 + 36 = 180.
TEST_P(KastunLaeufe, TheTableHoldsEveryRunOfTheBoardOnce) {
    const Laufzahl& f = GetParam();
    // One step per direction and none for its opposite, since a run read from its other end would
    // be counted twice.
    static constexpr int richtungen[4][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};
    std::set<std::tuple<int, int, int, int>> alle;
    int je_richtung[4] = {};
    for (int r = 0; r < 4; ++r)
        for (int z = 1; z <= 9; ++z)
            for (int s = 1; s <= 9; ++s) {
                // The end field alone decides whether the run fits: the start is on the board and
                // the fields between lie on a straight line.
                const int ze = z + (f.n - 1) * richtungen[r][0];
                const int se = s + (f.n - 1) * richtungen[r][1];
                if (ze < 1 || ze > 9 || se < 1 || se > 9) continue;
                alle.insert({z, s, richtungen[r][0], richtungen[r][1]});
                ++je_richtung[r];
            }
    // Checks this test's own list against the worked-out numbers before it is used to judge the
    // table.
    ASSERT_EQ(static_cast<int>(alle.size()), f.gesamt);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(je_richtung[r], f.je_richtung[r]);

    const auto tabelle = alle_laeufe(f.n);
    std::set<std::tuple<int, int, int, int>> gefunden;
    for (const Lauf& l : tabelle) {
        EXPECT_EQ(l.laenge, f.n);
        gefunden.insert({l.anfang.zeile, l.anfang.spalte, l.dz, l.ds});
    }
    // The set swallows duplicates, so a run listed twice shows in the table's size and not in the
    // comparison of the sets.
    EXPECT_EQ(static_cast<int>(tabelle.size()), f.gesamt) << "no run twice";
    EXPECT_EQ(gefunden, alle);

    // Each run filled alone is the only full run.
    for (const Lauf& l : tabelle) {
        // The board holds just the fields of this run. Another run of the same length needs at
        // least one field outside it, so exactly one can be full.
        Brett b{};
        for (int i = 0; i < l.laenge; ++i) b[l.feld(i).zeile][l.feld(i).spalte] = 1;
        const auto voll = std::count_if(tabelle.begin(), tabelle.end(),
                                        [&](const Lauf& m) { return lauf_voll(b, m); });
        EXPECT_EQ(voll, 1);
        // Emptying the last field catches a check that stops one field too early.
        b[l.ende().zeile][l.ende().spalte] = 0;
        EXPECT_FALSE(lauf_voll(b, l)) << "a run missing its last field is not full";
    }
}

INSTANTIATE_TEST_SUITE_P(Farben, KastunLaeufe,
                         ::testing::Values(Laufzahl{5, 140, {45, 45, 25, 25}},
                                           Laufzahl{4, 180, {54, 54, 36, 36}}),
                         [](const auto& info) { return "Runs" + std::to_string(info.param.n); });

}  // namespace
