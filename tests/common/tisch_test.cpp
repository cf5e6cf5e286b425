/*
 * Checks how a table handles stakes, credit, game numbers and outcomes, with a payout rule and a
 * random source that the test controls. The fixture joins both to one Tisch: a test sets credit
 * and stakes, queues three dice values and calls wuerfeln, which takes the payout from the rule.
 * The test then compares the returned result with the table's own fields, as the two differ once a
 * broken bank has started a new game.
 */
#include <gtest/gtest.h>

#include <string>

#include "scripted_random.h"
#include "tisch.h"

using namespace kit;

namespace {

// Two fields: field 0 pays a fixed amount whenever set, field 1 never wins.
class FixedPayout final : public Tischregeln {
  public:
    int feldanzahl() const override { return 2; }
    void auswerten(const Wurf&, std::span<const std::int16_t> e,
                   std::vector<Gewinnfeld>& g) const override {
        // The stake alone decides here, so a stake on field 0 adds an entry even while payout is
        // 0.
        if (e[0] > 0) g.push_back({0, payout});
    }
    int payout = 0;
};

struct TableFixture : ::testing::Test {
    FixedPayout rules;
    ScriptedRandom src;
    // Declared after rules and src because members are built in this order. Tests change payout
    // and queue dice after construction, and the table must see both.
    Tisch tisch{rules, src};

    const Auswertung& throwOnce() {
        src.pushGeordnet(1, 1, 2);
        return tisch.wuerfeln();
    }
};

TEST_F(TableFixture, AFieldTakesAtMostNinety) {
    // Each call stakes 10 more, so nine reach 90. The tenth must return 90 and leave the total as
    // it is.
    for (int i = 0; i < 9; ++i) tisch.setzen(0);
    EXPECT_EQ(tisch.Feldeinsatz(0), 90);
    EXPECT_EQ(tisch.setzen(0), 90);
    EXPECT_EQ(tisch.Einsatz, 90);
}

TEST_F(TableFixture, TakingBackFromAnEmptyFieldChangesNothing) {
    EXPECT_EQ(tisch.reduzieren(1), 0);
    EXPECT_EQ(tisch.Einsatz, 0);
    tisch.setzen(1);
    EXPECT_EQ(tisch.reduzieren(1), 0);
    EXPECT_EQ(tisch.Einsatz, 0);
}

TEST_F(TableFixture, StakeEqualToCreditMayBeThrownOneMoreIsTooHigh) {
    tisch.Kredit = 20;
    tisch.setzen(1);
    tisch.setzen(1);
    EXPECT_NE(throwOnce().ergebnis, Ergebnis::zu_hoch);
    EXPECT_EQ(tisch.Kredit, 0) << "credit 20 - stake 20";
    tisch.Kredit = 19;
    const Wurf before = tisch.aktueller_wurf;
    src.pushGeordnet(1, 1, 2);
    EXPECT_EQ(tisch.wuerfeln().ergebnis, Ergebnis::zu_hoch);
    EXPECT_EQ(src.left(), 3u) << "nothing is thrown";
    EXPECT_EQ(tisch.Kredit, 19);
    EXPECT_EQ(tisch.aktueller_wurf, before);
}

TEST_F(TableFixture, NoStakeKeepsCreditAndWinsNothing) {
    const auto& a = throwOnce();
    EXPECT_EQ(a.Gewinn, 0);
    EXPECT_EQ(tisch.Kredit, 50000);
    EXPECT_EQ(tisch.Spiel_Nr, 1);
}

struct Threshold {
    const char* name;
    std::int32_t credit_before;
    int payout;
    Ergebnis outcome;
    std::int32_t credit_after;
    int spiel_nr;
};

class TableThresholds : public TableFixture, public ::testing::WithParamInterface<Threshold> {};

TEST_P(TableThresholds, OutcomeAtTheEdges) {
    const auto& c = GetParam();
    tisch.Kredit = c.credit_before;
    tisch.setzen(0);  // stake 10
    rules.payout = c.payout;
    const auto& a = throwOnce();
    EXPECT_EQ(a.ergebnis, c.outcome);
    EXPECT_EQ(tisch.Kredit, c.credit_after);
    EXPECT_EQ(tisch.Spiel_Nr, c.spiel_nr);
}

// The stake goes off before the payout comes on: 999980 - 10 + 30 = 1000000 still plays on, while
// 999981 ends at 1000001 and resets to 50000 and game 0. At the low end 20 - 10 = 10 still covers
// the stake of 10, but 19 - 10 = 9 does not.
INSTANTIATE_TEST_SUITE_P(
    Edges, TableThresholds,
    ::testing::Values(
        Threshold{"UpToTheBankLimitPlaysOn", 1000000 - 20, 30, Ergebnis::weiter, 1000000, 1},
        Threshold{"PastTheBankLimitBreaksTheBank", 1000000 - 19, 30, Ergebnis::gesprengt, 50000, 0},
        Threshold{"AStakeLeftPlaysOn", 20, 0, Ergebnis::weiter, 10, 1},
        Threshold{"NoStakeLeftLosesAll", 19, 0, Ergebnis::verspielt, 9, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableFixture, BrokenBankStartsAFreshGameAndKeepsTheThrow) {
    tisch.Kredit = 999990;
    tisch.setzen(0);
    tisch.setzen(1);
    rules.payout = 100;
    const auto& a = throwOnce();
    ASSERT_EQ(a.ergebnis, Ergebnis::gesprengt);
    // 999990 - 20 + 100 = 1000070: the result keeps the credit that broke the bank, while the
    // table already holds that of the new game.
    EXPECT_EQ(a.Kredit, 1000070);
    EXPECT_EQ(tisch.Kredit, 50000);
    EXPECT_EQ(tisch.Einsatz, 0);
    EXPECT_EQ(tisch.Gewinn, 0);
    EXPECT_EQ(tisch.Spiel_Nr, 0);
    EXPECT_EQ(tisch.Feldeinsatz(0), 0);
    EXPECT_EQ(tisch.Feldeinsatz(1), 0);
    EXPECT_EQ(tisch.aktueller_wurf, Wurf::geordnet(1, 1, 2));
}

TEST_F(TableFixture, StakesStayAfterAThrowAndLostGameGoesOn) {
    tisch.Kredit = 10;
    tisch.setzen(1);
    EXPECT_EQ(throwOnce().ergebnis, Ergebnis::verspielt);
    EXPECT_EQ(tisch.Feldeinsatz(1), 10);
    // Credit is 0 and the stake of 10 still stands, so this throw is refused and its three values
    // stay queued. The next throw takes them, which does no harm as they equal its own.
    EXPECT_EQ(throwOnce().ergebnis, Ergebnis::zu_hoch);
    tisch.Einsaetze_loeschen();
    EXPECT_EQ(throwOnce().ergebnis, Ergebnis::verspielt);
    EXPECT_EQ(tisch.Kredit, 0);
}

TEST_F(TableFixture, PreviousThrowIsKept) {
    src.pushGeordnet(9, 8, 7);
    tisch.wuerfeln();
    const auto& a = throwOnce();
    EXPECT_EQ(a.vorheriger_wurf, Wurf::geordnet(9, 8, 7));
    EXPECT_EQ(a.wurf, Wurf::geordnet(1, 1, 2));
}

}  // namespace
