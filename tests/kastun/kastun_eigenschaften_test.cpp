/*
 * Plays thousands of random legal games against the rules alone, without a window, and checks each
 * step against a second, simpler account of the rules. Spiel bundles one seeded run; schritt makes
 * one throw or one click in it, predicts the board from the position before and compares. When a
 * step ends a game, the board has already been cleared, so the final position comes from the copy
 * that Beobachter took. The test at the end sets the stakes, bounds the length of each game and
 * adds up the outcomes over the seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kastun_regeln.h"
#include "scripted_random.h"
#include "stellung_pruefen.h"

using namespace kit;
using namespace kastun;

namespace {

// Keeps the position as it stood when the statistics window opened, since the next
// game clears the board before the operation returns.
class Beobachter final : public KastunAnzeige {
  public:
    void statistik_zeigen() override {
        ++statistiken;
        rot_am_ende = regeln->rote_steine;
        blau_am_ende = regeln->blaue_steine;
    }

    // Must point to the rules before a game can end, since statistik_zeigen follows it unchecked.
    // The constructor of Spiel sets it.
    const KastunRegeln* regeln = nullptr;
    int statistiken = 0;
    Brett rot_am_ende{};
    Brett blau_am_ende{};
};

// True if each stone of klein also lies in gross; a step may add stones but never take one away.
bool contains(const Brett& gross, const Brett& klein) {
    for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s)
            if (klein[z][s] && !gross[z][s]) return false;
    return true;
}

bool auf_oberster_linie(const Brett& steine) {
    for (int s = 1; s <= 9; ++s)
        if (steine[1][s]) return true;
    return false;
}

// The player's legal fields, worked out from the position alone.
std::vector<Feld> erlaubte_felder(const KastunRegeln& r) {
    std::vector<Feld> felder;
    if (!r.Spieler) return felder;
    for (int s = 1; s <= 9; ++s) {
        // A stone falls to the lowest free row. For a full column z ends at 0, and the column
        // offers no field.
        int z = 9;
        while (z >= 1 && (r.rote_steine[z][s] || r.blaue_steine[z][s])) --z;
        if (z < 1) continue;
        // Neighbours share an edge. After a first stone on (9, 7), fields (9, 8) and (8, 7) are
        // barred, while the diagonal (8, 8) is not. This matters only for the second stone; before
        // that, the stored first stone is ignored.
        const int dz = z - r.erster_stein_zeile, ds = s - r.erster_stein_spalte;
        const bool nachbar = (ds == 0 && dz * dz == 1) || (dz == 0 && ds * ds == 1);
        if (r.zweiter_stein && nachbar) continue;
        felder.push_back({z, s});
    }
    return felder;
}

// The order of the members matters: seed feeds both generators, and regeln holds references to
// zufall, stand and anzeige, so it comes after them.
struct Spiel {
    unsigned seed;
    SeededRandom zufall{seed};
    SeededRandom wahl{seed ^ 0x9e3779b9u};  // the player's choices, apart from the dice
    Spielstand stand;
    Beobachter anzeige;
    KastunRegeln regeln{zufall, stand, anzeige};

    explicit Spiel(unsigned s) : seed(s) { anzeige.regeln = &regeln; }

    int partien() const {
        return stand.gewonnene_partien + stand.verlorene_partien + stand.remis_partien;
    }
};

// One step of a game: a throw or a click. Returns true when the game has ended.
bool schritt(Spiel& sp) {
    KastunRegeln& r = sp.regeln;
    // Copies, not references, because the step changes the board and the account.
    const Brett rot = r.rote_steine, blau = r.blaue_steine;
    const Spielstand vorher = sp.stand;
    const bool wurf = !r.Spieler;
    const bool zweiter = r.zweiter_stein;

    Brett blau_erwartet = blau;
    Feld klick{};
    if (wurf) {
        r.wurf_ausfuehren();
        // Replays the throw on the old board. On an empty board 4, 4 and 8 give (9, 4), (8, 4) and
        // (9, 8); a number whose column is full sets nothing.
        for (int k = 1; k <= 3; ++k) {
            const int s = r.aktueller_wurf.Zahl(k);
            int z = 9;
            while (z >= 1 && (rot[z][s] || blau_erwartet[z][s])) --z;
            if (z >= 1) blau_erwartet[z][s] = 1;
        }
    } else {
        const auto felder = erlaubte_felder(r);
        EXPECT_FALSE(felder.empty()) << "the player has no legal field";
        if (felder.empty()) return true;
        // Runs from 0 to 10, one beyond the board on each side, so fields off the board must be
        // refused too.
        for (int z = 0; z <= 10; ++z)
            for (int s = 0; s <= 10; ++s) {
                bool legal = false;
                for (const Feld& f : felder) legal |= f == Feld{z, s};
                if (r.stein_erlaubt(z, s) != legal)
                    ADD_FAILURE() << "field " << z << "," << s << " legal: " << legal;
            }
        // About one click in four is preceded by a try at a random field. uniformInt counts from
        // 1, so 11 values less 1 give 0 to 10. Only a forbidden field is clicked, and it must
        // change nothing.
        if (uniformInt(sp.wahl, 4) == 1) {
            const Feld f{uniformInt(sp.wahl, 11) - 1, uniformInt(sp.wahl, 11) - 1};
            if (!r.stein_erlaubt(f.zeile, f.spalte)) {
                r.stein_setzen(f.zeile, f.spalte);
                EXPECT_EQ(r.rote_steine, rot) << "a refused click set a stone";
                EXPECT_EQ(r.zweiter_stein, zweiter);
            }
        }
        klick = felder[uniformInt(sp.wahl, static_cast<int>(felder.size())) - 1];
        r.stein_setzen(klick.zeile, klick.spalte);
    }

    // A finished game shows only in the counters, since the board already belongs to the next one.
    const bool vorbei =
        sp.partien() != vorher.gewonnene_partien + vorher.verlorene_partien + vorher.remis_partien;
    EXPECT_EQ(stellungsfehler(r), "");
    EXPECT_TRUE(!r.zweiter_stein || r.Spieler) << "second stone while the dice are to throw";

    // The position the step ended on: the board itself, or what the statistics saw.
    const Brett& rot_nach = vorbei ? sp.anzeige.rot_am_ende : r.rote_steine;
    const Brett& blau_nach = vorbei ? sp.anzeige.blau_am_ende : r.blaue_steine;
    EXPECT_EQ(stellungsfehler(rot_nach, blau_nach), "");
    EXPECT_TRUE(contains(rot_nach, rot) && contains(blau_nach, blau)) << "a stone went away";
    if (wurf) {
        EXPECT_EQ(rot_nach, rot);
        EXPECT_EQ(blau_nach, blau_erwartet);
    } else {
        Brett rot_erwartet = rot;
        rot_erwartet[klick.zeile][klick.spalte] = 1;
        EXPECT_EQ(rot_nach, rot_erwartet);
        EXPECT_EQ(blau_nach, blau);
    }

    const bool fuenf_rote = hat_linie(rot_nach, 5);
    const bool vier_blaue = hat_linie(blau_nach, 4);
    const bool oben = auf_oberster_linie(rot_nach) || auf_oberster_linie(blau_nach);
    if (!vorbei) {
        EXPECT_FALSE(fuenf_rote || vier_blaue || oben) << "a decided game goes on";
        // The player is to move after a throw and after the first stone; after the second, the
        // dice are due.
        EXPECT_EQ(r.Spieler, wurf || !zweiter);
        EXPECT_EQ(r.zweiter_stein, !wurf && !zweiter);
        EXPECT_EQ(sp.stand.Kredit, vorher.Kredit);
        return false;
    }

    // The statistics window has to open exactly once for each finished game.
    EXPECT_EQ(sp.partien(), sp.anzeige.statistiken);
    EXPECT_TRUE(steine_zaehlen(r.rote_steine) == 0 && steine_zaehlen(r.blaue_steine) == 0);
    EXPECT_FALSE(r.Spieler);
    EXPECT_FALSE(r.zweiter_stein);
    const int gewonnen = sp.stand.gewonnene_partien - vorher.gewonnene_partien;
    const int verloren = sp.stand.verlorene_partien - vorher.verlorene_partien;
    const int remis = sp.stand.remis_partien - vorher.remis_partien;
    EXPECT_EQ(gewonnen + verloren + remis, 1);
    // Only a click can win and only a throw can lose. A line takes precedence over the top row, so
    // a draw must not hide one.
    EXPECT_EQ(gewonnen == 1, !wurf && fuenf_rote);
    EXPECT_EQ(verloren == 1, wurf && vier_blaue);
    if (remis == 1) {
        EXPECT_TRUE(oben);
        EXPECT_FALSE(wurf ? vier_blaue : fuenf_rote) << "a draw hid a decided game";
    }
    const std::int32_t einsatz = vorher.Einsatz;
    // With a credit of 5000 and a stake of 30, a win gives 5030, a loss 4970 and a draw 5000.
    EXPECT_EQ(sp.stand.Kredit, vorher.Kredit + (gewonnen - verloren) * einsatz);
    EXPECT_GE(sp.stand.Kredit, 0);
    return true;
}

TEST(KastunEigenschaften, RandomLegalGamesKeepEveryRuleAndAlwaysEnd) {
    constexpr unsigned seeds = 250;
    constexpr int spiele_je_seed = 40;
    Spielstand alle;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Spiel sp(seed);
        sp.regeln.neues_spiel();
        for (int spiel = 1; spiel <= spiele_je_seed; ++spiel) {
            SCOPED_TRACE("game " + std::to_string(spiel));
            // Now and then a stake above the credit: the throw must be refused. Stakes stay
            // small enough that the bank is never broken here.
            const std::int32_t hoechstens = std::min<std::int32_t>(sp.stand.Kredit, 1000) / 10 + 1;
            sp.stand.Einsatz = 10 * (uniformInt(sp.wahl, hoechstens + 1) - 1);
            if (sp.stand.Einsatz > sp.stand.Kredit) {
                sp.regeln.wurf_ausfuehren();
                EXPECT_FALSE(sp.regeln.Spieler) << "a throw with too high a stake";
                EXPECT_EQ(steine_zaehlen(sp.regeln.blaue_steine), 0);
                // After the refusal the stake drops to the whole credit, which is allowed, so the
                // game can be played.
                sp.stand.Einsatz = sp.stand.Kredit;
            }
            int schritte = 0;
            // Every throw sets at least one stone and every click one: 81 fields bound it.
            while (!schritt(sp) && ++schritte <= 81) {
            }
            ASSERT_LE(schritte, 81) << "the game never ended";
            // Stops at the first broken game, as later ones would only repeat the failure.
            if (::testing::Test::HasFailure()) return;
        }
        // Each seed has an account of its own, so the outcomes are gathered here.
        alle.gewonnene_partien += sp.stand.gewonnene_partien;
        alle.verlorene_partien += sp.stand.verlorene_partien;
        alle.remis_partien += sp.stand.remis_partien;
    }
    // Random play must reach every ending, or the run checks less than it seems to.
    EXPECT_GT(alle.gewonnene_partien, 0);
    EXPECT_GT(alle.verlorene_partien, 0);
    EXPECT_GT(alle.remis_partien, 0);
}

}  // namespace
