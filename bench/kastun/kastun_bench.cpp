/*
 * Plays Kastun games through the rules with random stones and reports games per second. The rules
 * drive the display object, whose counter of new games tells the loop when one game has given way
 * to the next. The rules are started once, before timing, and then carry on from game to game.
 */
#include <benchmark/benchmark.h>

#include "kastun_regeln.h"
#include "zufall.h"

using namespace kit;
using namespace kastun;

namespace {

// Shows nothing: the benchmark measures the rules alone.
class Silent final : public KastunAnzeige {
  public:
    void neues_spiel_zeigen() override { ++neue_spiele; }

    long neue_spiele = 0;
};

// Complete games with random legal stones, a stake on every game.
void RandomGames(benchmark::State& state) {
    ClockSeededRandom random(12345);
    Spielstand stand;
    Silent anzeige;
    KastunRegeln regeln(random, stand, anzeige);
    regeln.neues_spiel();
    long spiele = 0;
    Feld felder[81];
    for (auto _ : state) {
        const long vorher = anzeige.neue_spiele;
        // With a credit below 10 the game is played without a stake.
        stand.Einsatz = stand.Kredit >= 10 ? 10 : 0;
        while (anzeige.neue_spiele == vorher) {
            if (!regeln.Spieler) {
                regeln.wurf_ausfuehren();
                continue;
            }
            int n = 0;
            for (int z = 1; z <= Brettgroesse; ++z)
                for (int s = 1; s <= Brettgroesse; ++s)
                    if (regeln.stein_erlaubt(z, s)) felder[n++] = {z, s};
            // The draw counts from 1, the array from 0.
            const Feld f = felder[uniformInt(random, n) - 1];
            regeln.stein_setzen(f.zeile, f.spalte);
        }
        ++spiele;
    }
    benchmark::DoNotOptimize(stand);
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(spiele), benchmark::Counter::kIsRate);
}
BENCHMARK(RandomGames)->Name("RandomGames/Kastun");

}  // namespace

BENCHMARK_MAIN();
