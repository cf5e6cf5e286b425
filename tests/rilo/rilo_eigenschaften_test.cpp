#include <gtest/gtest.h>

#include <string>

#include "rilo_regeln.h"
#include "rilo_test_support.h"

using namespace kit;
using namespace rilo;

namespace {

// Checks at every flash that the end of the game is the one the board shows.
class Schiedsrichter final : public RiloAnzeige {
  public:
    const RiloRegeln* regeln = nullptr;
    int beendet = 0;
    std::string fehler;

    void blinken(Blinkart art, int spalte, int zeile) override {
        const auto& r = *regeln;
        switch (art) {
            case Blinkart::sieg:
                if (r.rilo_zeile != 1 || spalte != r.rilo_spalte || zeile != 1)
                    fehler = "won without the red piece in row 1";
                break;
            case Blinkart::stein_unten:
                if (zeile != 9 || r.stein_zeile[spalte] != 9)
                    fehler = "lost without a stone in row 9";
                break;
            case Blinkart::rilo_getroffen:
                if (spalte != r.rilo_spalte || zeile != r.rilo_zeile ||
                    r.stein_zeile[spalte] != zeile)
                    fehler = "lost without a stone on the red piece";
                break;
        }
    }
    void statistik_zeigen() override { ++beendet; }
};

struct Zustand {
    std::int16_t spalte, zeile;
    std::array<std::int16_t, 10> steine;
    bool Spieler;
    Spielstand stand;
    bool operator==(const Zustand& o) const {
        return spalte == o.spalte && zeile == o.zeile && steine == o.steine &&
               Spieler == o.Spieler && stand.Punkte == o.stand.Punkte &&
               stand.Kredit == o.stand.Kredit &&
               stand.gewonnene_partien == o.stand.gewonnene_partien &&
               stand.verlorene_partien == o.stand.verlorene_partien;
    }
};

Zustand zustand(const RiloRegeln& r) {
    return {r.rilo_spalte, r.rilo_zeile, r.stein_zeile, r.Spieler, r.stand};
}

// One seed: games with random stakes, options and moves until `partien` have ended.
// Returns an empty text, or what went wrong; adds the games won and lost to `gesamt`.
std::string spielen(unsigned seed, int partien, Spielstand& gesamt) {
    SeededRandom zufall(seed);
    Spielstand stand;
    Schiedsrichter anzeige;
    RiloRegeln regeln(zufall, stand, anzeige);
    anzeige.regeln = &regeln;
    SeededRandom spieler(seed ^ 0x5bd1e995u);
    auto wahl = [&](int n) { return uniformInt(spieler, n); };

    regeln.neues_spiel();
    int wuerfe_dieser_partie = 0;
    int begonnen = anzeige.beendet;
    while (anzeige.beendet < partien) {
        if (anzeige.beendet != begonnen) {
            // Between games: a new stake now and then, sometimes above the credit.
            begonnen = anzeige.beendet;
            wuerfe_dieser_partie = 0;
            if (wahl(4) == 1) stand.Einsatz = 10 * (wahl(60) - 1);
            if (wahl(20) == 1) regeln.randlos_umschalten();
            if (wahl(20) == 1) regeln.aufstellung_umschalten();
        }
        const std::int32_t vorher = stand.gewonnene_partien + stand.verlorene_partien;

        if (!regeln.Spieler) {
            // A click on the board while the dice have the turn changes nothing.
            const Zustand z = zustand(regeln);
            regeln.rilo_ziehen(wahl(3) - 2, wahl(3) - 2);
            if (!(zustand(regeln) == z)) return "a click during the dice's turn changed the game";

            const bool zu_hoch = stand.Kredit < stand.Einsatz;
            regeln.wurf_ausfuehren();
            if (zu_hoch) {
                if (regeln.Spieler || !(zustand(regeln) == z))
                    return "a stake above the credit was thrown for";
                stand.Einsatz = 0;
                continue;
            }
            if (++wuerfe_dieser_partie > 5000) return "a game did not end";
        } else {
            // A throw during the player's turn changes nothing.
            const Zustand z = zustand(regeln);
            regeln.wurf_ausfuehren();
            if (!(zustand(regeln) == z)) return "a second throw changed the game";

            // Mostly forward, or random play would hardly ever win.
            const int dx = wahl(3) - 2;
            const int dy = wahl(3) == 1 ? wahl(3) - 2 : -1;
            regeln.rilo_ziehen(dx, dy);
            if (regeln.Spieler && !(zustand(regeln) == z)) return "a refused move changed the game";
        }

        if (!anzeige.fehler.empty()) return anzeige.fehler;
        if (const std::string v = invarianten_verletzt(regeln); !v.empty()) return v;
        const std::int32_t nachher = stand.gewonnene_partien + stand.verlorene_partien;
        if (anzeige.beendet == begonnen && nachher != vorher)
            return "a game was counted without ending";
        if (anzeige.beendet != begonnen && nachher != vorher + 1)
            return "an ended game was not counted once";
    }
    gesamt.gewonnene_partien += stand.gewonnene_partien;
    gesamt.verlorene_partien += stand.verlorene_partien;
    return {};
}

TEST(RiloEigenschaften, RandomGamesKeepTheInvariantsAndAllEnd) {
    constexpr unsigned Seeds = 100;
    constexpr int Partien = 400;
    Spielstand gesamt;
    gesamt.Kredit = 0;
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        const std::string fehler = spielen(seed, Partien, gesamt);
        ASSERT_EQ(fehler, "") << "seed " << seed;
    }
    // Random play must reach both ends of the game, or the run proves little.
    EXPECT_GT(gesamt.gewonnene_partien, 0);
    EXPECT_GT(gesamt.verlorene_partien, 0);
}

}  // namespace
