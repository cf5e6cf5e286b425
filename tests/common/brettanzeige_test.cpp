/*
 * Checks what happens when a game ends, in which order it is shown, paid and saved, and that
 * counting stops at the limits of its type. Each table row gives a stake and a credit, runs
 * Partie_beenden against a display that records its calls, and compares the whole log, so a
 * missing, extra or misplaced step fails. The display reads the same Spielstand that
 * Partie_beenden changes, so a log line also tells which values held at that moment. Two separate
 * tests cover the values left after the bank breaks and the counter's limits.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <limits>
#include <string>
#include <vector>

#include "brettanzeige.h"
#include "kastun_beschreibung.h"
#include "murrin_beschreibung.h"

namespace {

using namespace kit;

// The order of the end of a game is what the player sees, so the double logs it.
struct Protokoll final : Brettanzeige {
    std::vector<std::string> zeilen;
    // Must point to the Spielstand given to Partie_beenden before the run, since stand_zeigen and
    // statistik_zeigen read through it without a check for null. Reading at the moment of the call
    // is what shows that the counting or the reset came first.
    const Spielstand* stand = nullptr;

    // Logs the amount it is handed, not stand->Kredit, so a broken bank can show 5000050 here and
    // then 5000 in stand_zeigen.
    void kredit_zeigen(std::int32_t Kredit) override {
        zeilen.push_back("kredit " + std::to_string(Kredit));
    }
    void geldfenster_zeigen(Fensterart art) override {
        zeilen.push_back(art == Fensterart::modal ? "geld modal" : "geld daneben");
    }
    void stand_zeigen() override { zeilen.push_back("stand " + std::to_string(stand->Kredit)); }
    void statistik_zeigen() override {
        zeilen.push_back("statistik " + std::to_string(stand->gewonnene_partien) + "/" +
                         std::to_string(stand->verlorene_partien) + "/" +
                         std::to_string(stand->remis_partien));
    }
    void statistik_speichern() override { zeilen.push_back("datei"); }
    void partieende_zeigen(bool laeuft) override {
        zeilen.push_back(laeuft ? "ende an" : "ende aus");
    }
};

// One end of a game: stake and credit as they stand before it, and the complete log expected from
// it.
struct Ende {
    const char* name;
    Partieausgang ausgang;
    Partieende ende;
    std::int32_t einsatz, kredit;
    std::vector<std::string> erwartet;
};

// GoogleTest finds this through the argument's namespace and prints the name instead of the raw
// bytes.
void PrintTo(const Ende& f, std::ostream* os) {
    *os << f.name;
}

class PartieBeenden : public ::testing::TestWithParam<Ende> {};

TEST_P(PartieBeenden, CountsShowsSettlesAndSavesInOrder) {
    const Ende& c = GetParam();
    Spielstand s;
    s.Einsatz = c.einsatz;
    s.Kredit = c.kredit;
    Protokoll p;
    p.stand = &s;
    // The message writes into the same log as the display, which pins its place after "ende an"
    // and before the statistics.
    Partie_beenden(s, p, c.ausgang, c.ende, [&] { p.zeilen.push_back("meldung"); });
    EXPECT_EQ(p.zeilen, c.erwartet);
}

// Win and loss share the statistics and differ in the money window: beside the game here, modal
// for the loss below.
const Partieende Kastun_gewonnen{kastun::statistik, Fensterart::daneben};
const Partieende Kastun_verloren{kastun::statistik, Fensterart::modal};
// Bound to Murrin's own description instead of being rebuilt here, so the draw row checks that
// description too: the credit is shown at an unchanged 5000 and the window still opens.
const Partieende& Murrin = murrin::partieende;

INSTANTIATE_TEST_SUITE_P(
    Ausgaenge, PartieBeenden,
    ::testing::Values(
        Ende{"WinPaysTheStakeBeside",
             Partieausgang::gewonnen,
             Kastun_gewonnen,
             100,
             5000,
             {"ende an", "meldung", "statistik 1/0/0", "kredit 5100", "geld daneben", "datei",
              "ende aus"}},
        Ende{"LossTakesTheStakeModal",
             Partieausgang::verloren,
             Kastun_verloren,
             100,
             5000,
             {"ende an", "meldung", "statistik 0/1/0", "kredit 4900", "geld modal", "datei",
              "ende aus"}},
        Ende{"StakeOfZeroOpensNoMoneyWindow",
             Partieausgang::gewonnen,
             Kastun_gewonnen,
             0,
             5000,
             {"ende an", "meldung", "statistik 1/0/0", "datei", "ende aus"}},
        Ende{"DrawLeavesTheMoneyAlone",
             Partieausgang::remis,
             Kastun_gewonnen,
             100,
             5000,
             {"ende an", "meldung", "statistik 0/0/1", "datei", "ende aus"}},
        Ende{"MurrinOpensTheMoneyWindowAfterADraw",
             Partieausgang::remis,
             Murrin,
             100,
             5000,
             {"ende an", "meldung", "statistik 0/0/1", "kredit 5000", "geld modal", "datei",
              "ende aus"}},
        // The window shows the credit reached, then every box follows the reset.
        Ende{"BrokenBankShowsTheCreditThenTheReset",
             Partieausgang::gewonnen,
             Kastun_gewonnen,
             100,
             4999950,
             {"ende an", "meldung", "statistik 1/0/0", "kredit 5000050", "geld daneben",
              "stand 5000", "datei", "ende aus"}},
        // A loss never breaks the bank in Kastun, even from a credit an edited file set high.
        Ende{"LossAboveTheLimitBreaksNoBank",
             Partieausgang::verloren,
             Kastun_verloren,
             100,
             6000000,
             {"ende an", "meldung", "statistik 0/1/0", "kredit 5999900", "geld modal", "datei",
              "ende aus"}}),
    [](const auto& info) { return std::string(info.param.name); });

// 5000000 + 10 passes the limit, and the reset takes stake and points with it, not just the
// credit. A plain Brettanzeige serves as the silent display, and the message may be left out.
TEST(PartieBeenden, BrokenBankLeavesANewFilesValues) {
    Spielstand s;
    s.gewonnene_partien = 9;
    s.verlorene_partien = 3;
    s.remis_partien = 2;
    s.Punkte = 40;
    s.Einsatz = 10;
    s.Kredit = 5000000;
    Brettanzeige still;
    Partie_beenden(s, still, Partieausgang::gewonnen, {kastun::statistik});
    EXPECT_EQ(s.gewonnene_partien, 0);
    EXPECT_EQ(s.verlorene_partien, 0);
    EXPECT_EQ(s.remis_partien, 0);
    EXPECT_EQ(s.Punkte, 0);
    EXPECT_EQ(s.Einsatz, 0);
    EXPECT_EQ(s.Kredit, 5000);
}

// Signed overflow would be undefined behaviour, so the maximum plus 1 must stay the maximum and
// the minimum minus 1 the minimum. The row with hoch - 1 shows that the limit itself can still be
// reached.
TEST(Zaehlen, StopsAtTheLimitsOfTheType) {
    constexpr auto hoch = std::numeric_limits<std::int32_t>::max();
    constexpr auto tief = std::numeric_limits<std::int32_t>::min();
    struct Fall {
        std::int32_t wert;
        int schritt;
        std::int32_t ergebnis;
    };
    for (const Fall& f : {Fall{0, 1, 1}, Fall{hoch, 1, hoch}, Fall{hoch - 1, 1, hoch},
                          Fall{tief, -1, tief}, Fall{5, -1, 4}}) {
        std::int32_t w = f.wert;
        zaehlen(w, f.schritt);
        EXPECT_EQ(w, f.ergebnis) << f.wert << " " << f.schritt;
    }
}

}  // namespace
