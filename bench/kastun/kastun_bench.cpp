#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "bench/aufnahme.h"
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

// The stake on every game: ten while the credit lasts.
void einsetzen(Spielstand& stand) {
    stand.Einsatz = stand.Kredit >= 10 ? 10 : 0;
}

// Games with random legal stones: their throws and stones, in order.
struct Partien {
    std::vector<float> wuerfe;
    std::vector<Feld> steine;
};

Partien aufnehmen() {
    ClockSeededRandom wuerfel(12345), wahl(54321);
    bench::Aufnahme aufnahme(wuerfel);
    Spielstand stand;
    Silent anzeige;
    KastunRegeln regeln(aufnahme, stand, anzeige);
    regeln.neues_spiel();
    Partien p;
    std::vector<Feld> felder;
    for (int spiel = 0; spiel < bench::AufgenommeneSpiele; ++spiel) {
        const long vorher = anzeige.neue_spiele;
        einsetzen(stand);
        while (anzeige.neue_spiele == vorher) {
            if (!regeln.Spieler) {
                regeln.wurf_ausfuehren();
                continue;
            }
            felder.clear();
            for (int z = 1; z <= Brettgroesse; ++z)
                for (int s = 1; s <= Brettgroesse; ++s)
                    if (regeln.stein_erlaubt(z, s)) felder.push_back({z, s});
            const Feld f =
                felder[static_cast<size_t>(uniformInt(wahl, static_cast<int>(felder.size())) - 1)];
            p.steine.push_back(f);
            regeln.stein_setzen(f.zeile, f.spalte);
        }
    }
    p.wuerfe = std::move(aufnahme.zahlen);
    return p;
}

// Complete games through the rules, a stake on every game, replayed from the recording.
void RandomGames(benchmark::State& state) {
    const Partien p = aufnehmen();
    std::optional<bench::Wiedergabe> wuerfel;
    Spielstand stand;
    Silent anzeige;
    std::optional<KastunRegeln> regeln;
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
            anzeige.neue_spiele = 0;
            regeln.emplace(*wuerfel, stand, anzeige);
            regeln->neues_spiel();
            stein = 0;
            spiel = 0;
            state.ResumeTiming();
        }
        const long vorher = anzeige.neue_spiele;
        einsetzen(stand);
        while (anzeige.neue_spiele == vorher) {
            if (!regeln->Spieler) {
                regeln->wurf_ausfuehren();
                continue;
            }
            const Feld f = p.steine[stein++ % p.steine.size()];
            regeln->stein_setzen(f.zeile, f.spalte);
        }
        ++spiel;
    }
    benchmark::DoNotOptimize(stand);
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RandomGames)->Name("RandomGames/Kastun");

}  // namespace

BENCHMARK_MAIN();
