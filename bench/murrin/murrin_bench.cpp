/*
 * Plays Murrin games with random stones and reports games per second. The loop alternates on
 * Spieler: the rules throw while it is unset, otherwise a field is drawn from the list of
 * permitted ones and handed back to the rules. The display's counter, raised when the statistics
 * are shown, ends an iteration.
 */
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "murrin_regeln.h"
#include "zufall.h"

using namespace kit;
using namespace murrin;

namespace {

// Shows nothing; counts finished games.
class OhneAnzeige final : public MurrinAnzeige {
  public:
    void statistik_zeigen() override { ++enden; }

    long enden = 0;
};

// The fields where the player may set a red stone now.
void erlaubte_felder(const MurrinRegeln& r, std::vector<std::pair<int, int>>& felder) {
    felder.clear();
    // Only the first of the player's stones can be free; the second needs a red neighbour again.
    const bool frei_setzen = r.freier_erster_stein && !r.zweiter_stein;
    for (int z = 1; z <= MurrinRegeln::Groesse; ++z) {
        for (int s = 1; s <= MurrinRegeln::Groesse; ++s) {
            if (r.rote_steine[z][s] || r.blaue_steine[z][s]) continue;
            // Has no bounds test: field (1, 1) reads row 0 and column 0, so the arrays need an
            // empty border around the board.
            if (frei_setzen || r.rote_steine[z - 1][s] || r.rote_steine[z + 1][s] ||
                r.rote_steine[z][s - 1] || r.rote_steine[z][s + 1])
                felder.push_back({z, s});
        }
    }
}

// Complete games with random legal stones, through the rules alone.
void RandomGames(benchmark::State& state) {
    ClockSeededRandom wuerfel(12345);
    // A generator of its own, so the choice of stones does not use up draws meant for the dice.
    ClockSeededRandom wahl(54321);
    Spielstand stand;
    OhneAnzeige anzeige;
    MurrinRegeln regeln(wuerfel, stand, anzeige);
    regeln.neues_spiel();
    std::vector<std::pair<int, int>> felder;
    for (auto _ : state) {
        const long ende = anzeige.enden;
        while (anzeige.enden == ende) {
            if (!regeln.Spieler) {
                regeln.wurf_ausfuehren();
                continue;
            }
            erlaubte_felder(regeln, felder);
            const auto [z, s] = felder[uniformInt(wahl, static_cast<int>(felder.size())) - 1];
            regeln.stein_setzen(z, s);
        }
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RandomGames)->Name("RandomGames/Murrin");

}  // namespace

BENCHMARK_MAIN();
