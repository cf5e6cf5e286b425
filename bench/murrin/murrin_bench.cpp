#include <benchmark/benchmark.h>

#include <optional>
#include <utility>
#include <vector>

#include "bench/aufnahme.h"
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
    const bool frei_setzen = r.freier_erster_stein && !r.zweiter_stein;
    for (int z = 1; z <= MurrinRegeln::Groesse; ++z) {
        for (int s = 1; s <= MurrinRegeln::Groesse; ++s) {
            if (r.rote_steine[z][s] || r.blaue_steine[z][s]) continue;
            if (frei_setzen || r.rote_steine[z - 1][s] || r.rote_steine[z + 1][s] ||
                r.rote_steine[z][s - 1] || r.rote_steine[z][s + 1])
                felder.push_back({z, s});
        }
    }
}

// Games with random legal stones: their throws and stones, in order.
struct Partien {
    std::vector<float> wuerfe;
    std::vector<std::pair<int, int>> steine;
};

Partien aufnehmen() {
    ClockSeededRandom wuerfel(12345), wahl(54321);
    bench::Aufnahme aufnahme(wuerfel);
    Spielstand stand;
    OhneAnzeige anzeige;
    MurrinRegeln regeln(aufnahme, stand, anzeige);
    regeln.neues_spiel();
    Partien p;
    std::vector<std::pair<int, int>> felder;
    for (int spiel = 0; spiel < bench::AufgenommeneSpiele; ++spiel) {
        const long ende = anzeige.enden;
        while (anzeige.enden == ende) {
            if (!regeln.Spieler) {
                regeln.wurf_ausfuehren();
                continue;
            }
            erlaubte_felder(regeln, felder);
            const auto f =
                felder[static_cast<size_t>(uniformInt(wahl, static_cast<int>(felder.size())) - 1)];
            p.steine.push_back(f);
            regeln.stein_setzen(f.first, f.second);
        }
    }
    p.wuerfe = std::move(aufnahme.zahlen);
    return p;
}

// Complete games through the rules alone, replayed from the recording.
void RandomGames(benchmark::State& state) {
    const Partien p = aufnehmen();
    std::optional<bench::Wiedergabe> wuerfel;
    Spielstand stand;
    OhneAnzeige anzeige;
    std::optional<MurrinRegeln> regeln;
    size_t stein = 0;
    int spiel = bench::AufgenommeneSpiele;
    for (auto _ : state) {
        if (spiel == bench::AufgenommeneSpiele) {
            state.PauseTiming();
            if (wuerfel && !wuerfel->ganz()) {
                state.SkipWithError("the replay took another course than the recording");
                break;
            }
            wuerfel.emplace(p.wuerfe);
            stand = Spielstand{};
            anzeige.enden = 0;
            regeln.emplace(*wuerfel, stand, anzeige);
            regeln->neues_spiel();
            stein = 0;
            spiel = 0;
            state.ResumeTiming();
        }
        const long ende = anzeige.enden;
        while (anzeige.enden == ende) {
            if (!regeln->Spieler) {
                regeln->wurf_ausfuehren();
                continue;
            }
            const auto [z, s] = p.steine[stein++ % p.steine.size()];
            regeln->stein_setzen(z, s);
        }
        ++spiel;
    }
    benchmark::DoNotOptimize(stand);
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RandomGames)->Name("RandomGames/Murrin");

}  // namespace

BENCHMARK_MAIN();
