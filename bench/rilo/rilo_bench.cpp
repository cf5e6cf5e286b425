/*
 * Plays Rilo games with random moves, once with borders and once borderless, and reports speed,
 * share of wins and moves per game. Throws and moves alternate on Spieler, and the display's count
 * of ended games closes each iteration. Credit and statistics carry over from game to game.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "rilo_regeln.h"

using namespace kit;
using namespace rilo;

namespace {

// Draws nothing; only notices when a game has ended.
class StilleAnzeige final : public RiloAnzeige {
  public:
    long beendet = 0;

    void statistik_zeigen() override { ++beendet; }
};

// Complete games through the rules: the dice throw, a random player moves mostly forward.
void RandomGames(benchmark::State& state) {
    ClockSeededRandom wuerfel(1234);
    ClockSeededRandom spieler(5678);
    Spielstand stand;
    stand.Einsatz = 10;
    StilleAnzeige anzeige;
    RiloRegeln regeln(wuerfel, stand, anzeige);
    regeln.randlos = state.range(0) != 0;
    regeln.neues_spiel();
    long zuege = 0;
    for (auto _ : state) {
        const long ende = anzeige.beendet + 1;
        while (anzeige.beendet < ende) {
            // Once the credit no longer covers the stake, play goes on at 0; nothing in this loop
            // raises it again.
            if (stand.Kredit < stand.Einsatz) stand.Einsatz = 0;
            if (!regeln.Spieler) {
                regeln.wurf_ausfuehren();
                continue;
            }
            const int dx = uniformInt(spieler, 3) - 2;
            // One draw in three picks dy evenly from -1, 0 and 1, the others take -1, so -1 comes
            // up 7 times in 9.
            const int dy = uniformInt(spieler, 3) == 1 ? uniformInt(spieler, 3) - 2 : -1;
            regeln.rilo_ziehen(dx, dy);
            ++zuege;
        }
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The lower limit of 1 avoids a division by zero when no game has been counted.
    state.counters["won %"] = 100.0 * stand.gewonnene_partien /
                              std::max(1, stand.gewonnene_partien + stand.verlorene_partien);
    state.counters["moves/game"] =
        static_cast<double>(zuege) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(stand.Punkte);
}
BENCHMARK(RandomGames)->Name("RandomGames/Rilo")->Arg(0)->Arg(1)->ArgName("randlos");

}  // namespace

BENCHMARK_MAIN();
