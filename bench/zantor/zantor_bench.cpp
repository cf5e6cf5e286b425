/*
 * Plays Zantor games with random moves and reports speed, share of wins and moves per game. Each
 * iteration starts a game itself and moves until the rules clear Spiel_laeuft. The display's
 * methods are empty, so no drawing is timed.
 */
#include <benchmark/benchmark.h>

#include "zantor_regeln.h"
#include "zufall.h"

using namespace kit;
using namespace zantor;

namespace {

struct Silent final : ZantorAnzeige {
    void nummern_zeichnen(const std::array<std::uint8_t, 10>&) override {}
    void steine_zeichnen(const std::array<Stein, 10>&) override {}
    void pirk_gezogen(int, int) override {}
    void schwarz_gezogen(int, int) override {}
    void text_zeigen(std::string_view) override {}
    void ergebnis_zeigen(std::string_view) override {}
    void start_freigeben(bool) override {}
    void feier_zeigen(bool) override {}
};

// Complete games through the rules, Pirk choosing uniformly among its allowed moves.
void RandomGames(benchmark::State& state) {
    ClockSeededRandom random(12345);
    Spielstand stand;
    Silent display;
    ZantorRegeln rules(random, stand, display);
    std::int64_t moves = 0;
    for (auto _ : state) {
        rules.neues_spiel();
        while (rules.Spiel_laeuft) {
            // Ten places suffice, as the targets tested run from 0 to 9.
            int targets[10];
            int n = 0;
            for (int t = 0; t <= 9; ++t)
                if (rules.Pirk_darf(t)) targets[n++] = t;
            // The draw is taken as 1 to n and shifted to an index; with n = 3 it picks targets[0]
            // to targets[2].
            rules.Pirk_zieht(targets[uniformInt(random, n) - 1]);
            ++moves;
        }
        benchmark::DoNotOptimize(stand.verlorene_partien);
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // One iteration is one game, so the iterations serve as the number of games.
    state.counters["won %"] = 100.0 * static_cast<double>(stand.gewonnene_partien) /
                              static_cast<double>(state.iterations());
    state.counters["moves/game"] =
        static_cast<double>(moves) / static_cast<double>(state.iterations());
}
BENCHMARK(RandomGames)->Name("RandomGames/Zantor");

}  // namespace

BENCHMARK_MAIN();
