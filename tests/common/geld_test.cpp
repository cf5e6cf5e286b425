/*
 * Checks the stake rules and the settling of a game without any window. Geldregeln works on the
 * Spielstand it is given: its button methods change the stake there and keep the message in Meldg,
 * while ok and vor_wurf judge the stake against the credit. At the end of a game
 * Einsatz_verrechnen moves the stake into or out of the credit, and Bank_gesprengt is called after
 * it, since it may reset the whole state.
 */
#include <gtest/gtest.h>

#include <string>

#include "geld_regeln.h"
#include "kastun_beschreibung.h"

using namespace kit;

namespace {

TEST(Geld, RaisingTestsBeforeTheRaise) {
    Spielstand s;
    Geldregeln g(s);
    for (int i = 0; i < 500; ++i) g.erhoehen();
    EXPECT_EQ(s.Einsatz, 5000);
    g.erhoehen();
    EXPECT_EQ(s.Einsatz, 5010);
    EXPECT_EQ(g.Meldg, "");
    // The stake is already 5010, above the starting credit, so this raise is refused and only sets
    // the message.
    g.erhoehen();
    EXPECT_EQ(s.Einsatz, 5010);
    EXPECT_EQ(g.Meldg, "Einsatz zu hoch!!!");
    EXPECT_FALSE(g.ok());
    EXPECT_FALSE(g.vor_wurf());
    g.verringern();
    EXPECT_EQ(s.Einsatz, 5000);
    EXPECT_EQ(g.Meldg, "");
    EXPECT_TRUE(g.ok());
}

TEST(Geld, LoweringNeedsAtLeastTen) {
    Spielstand s;
    Geldregeln g(s);
    g.verringern();
    EXPECT_EQ(s.Einsatz, 0);
    // A stake of 5 would fall below zero, so it is left as it is and not cut to 0.
    s.Einsatz = 5;
    g.verringern();
    EXPECT_EQ(s.Einsatz, 5);
}

TEST(Geld, LoweringKeepsTheMessageWhileTheStakeIsStillTooHigh) {
    Spielstand s;
    s.Kredit = 0;
    s.Einsatz = 30;
    Geldregeln g(s);
    EXPECT_FALSE(g.vor_wurf());
    // The stake goes from 30 to 20, still above a credit of 0, so the message has to stay.
    // Clearing gives 0, which the credit covers.
    g.verringern();
    EXPECT_EQ(g.Meldg, "Einsatz zu hoch!!!");
    g.loeschen();
    EXPECT_EQ(s.Einsatz, 0);
    EXPECT_EQ(g.Meldg, "");
    EXPECT_TRUE(g.vor_wurf());
}

// From the first throw of a game the stake is fixed: none of the three buttons moves it,
// while OK and the throw's check still judge it.
TEST(Geld, ClosedStakeIgnoresEveryButton) {
    Spielstand s;
    s.Einsatz = 5010;
    Geldregeln g(s);
    g.einsatz_aenderbar = false;
    g.erhoehen();
    g.verringern();
    g.loeschen();
    EXPECT_EQ(s.Einsatz, 5010);
    // The closed stake stops the buttons only: 5010 is still judged too high and the message
    // appears.
    EXPECT_FALSE(g.ok());
    EXPECT_EQ(g.Meldg, "Einsatz zu hoch!!!");
    g.einsatz_aenderbar = true;
    g.verringern();
    EXPECT_EQ(s.Einsatz, 5000);
    EXPECT_EQ(g.Meldg, "");
}

TEST(Geld, StakeOfZeroIsAcceptedAgainstANegativeCredit) {
    Spielstand s;
    s.Kredit = -50;
    Geldregeln g(s);
    // 0 is greater than -50, so a plain comparison with the credit would refuse it. A zero stake
    // has to pass, or a player in debt could not throw at all.
    EXPECT_TRUE(g.vor_wurf());
    EXPECT_TRUE(g.ok());
    s.Einsatz = 10;
    EXPECT_FALSE(g.vor_wurf());
}

struct Settle {
    const char* name;
    Partieausgang ausgang;
    std::int32_t einsatz, kredit;
    // Compared before the bank check, which can overwrite the credit.
    std::int32_t shown;  // the credit the money window shows
    bool broken;
};

class GeldSettle : public ::testing::TestWithParam<Settle> {};

TEST_P(GeldSettle, StakeIsSettledShownAndOnlyThenTheBankChecked) {
    const auto& c = GetParam();
    Spielstand s;
    // Wins and points start away from zero so that a reset can be told from values left alone.
    s.gewonnene_partien = 4;
    s.Punkte = 7;
    s.Einsatz = c.einsatz;
    s.Kredit = c.kredit;
    // Changes the credit but keeps the stake: without a broken bank it is still c.einsatz at the
    // end.
    Einsatz_verrechnen(s, c.ausgang);
    EXPECT_EQ(s.Kredit, c.shown);
    // When this returns true it has also reset the state: credit 5000, and wins, points and stake
    // 0. The credit to be shown therefore has to be read before this call.
    EXPECT_EQ(Bank_gesprengt(s, kastun::statistik), c.broken);
    EXPECT_EQ(s.Kredit, c.broken ? 5000 : c.shown);
    EXPECT_EQ(s.gewonnene_partien, c.broken ? 0 : 4);
    EXPECT_EQ(s.Punkte, c.broken ? 0 : 7);
    EXPECT_EQ(s.Einsatz, c.broken ? 0 : c.einsatz);
}

// The bank holds at exactly 5000000 and breaks above it: 4999990 plus 10 is kept, plus 20 gives
// 5000010 and breaks it. At the ends of the 32-bit range the credit stops: 2147483640 plus 10
// would be 2147483650 and becomes 2147483647, and -2147483645 minus 10 becomes -2147483648.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeldSettle,
    ::testing::Values(
        Settle{"WonAddsTheStake", Partieausgang::gewonnen, 100, 5000, 5100, false},
        Settle{"LostTakesTheStake", Partieausgang::verloren, 100, 5000, 4900, false},
        Settle{"DrawKeepsTheCredit", Partieausgang::remis, 100, 5000, 5000, false},
        Settle{"NoStakeNoChange", Partieausgang::gewonnen, 0, 5000, 5000, false},
        Settle{"WonUpToTheBankLimit", Partieausgang::gewonnen, 10, 4999990, 5000000, false},
        Settle{"WonPastTheBankLimit", Partieausgang::gewonnen, 20, 4999990, 5000010, true},
        // An edited file cannot make the credit overflow.
        Settle{"CreditStopsAtTheLargestNumber", Partieausgang::gewonnen, 10, 2147483640, 2147483647,
               true},
        Settle{"CreditStopsAtTheSmallestNumber", Partieausgang::verloren, 10, -2147483645,
               -2147483648, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
