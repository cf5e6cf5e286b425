/*
 * Times the rules of the Kastun board game without a window. Before the clock runs, aufnehmen
 * plays 500 games with random legal stones and keeps the draws and stones; RandomGames then
 * replays them, with the rules rebuilt for each pass over the recording. Both play through
 * eine_partie, so stakes and turns follow the same course, and the counter in Silent tells when a
 * game is over.
 */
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

// One game to its end, a stake of ten on it while the credit lasts.
template <class Ziehen>
void eine_partie(KastunRegeln& regeln, Spielstand& stand, const Silent& anzeige, Ziehen ziehen) {
    // Compared with its value at the start, the count need not be zero for a game to begin.
    const long vorher = anzeige.neue_spiele;
    // With a credit of 9 the stake is 0, and the game is still played.
    stand.Einsatz = stand.Kredit >= 10 ? 10 : 0;
    bench::partie(
        regeln, [&] { return anzeige.neue_spiele != vorher; }, ziehen);
}

// Games with random legal stones, recorded.
bench::Partien<Feld> aufnehmen() {
    // Stones are chosen from a second source that bypasses aufnahme, so the recording holds only
    // draws the rules took.
    ClockSeededRandom wuerfel(12345), wahl(54321);
    bench::Aufnahme aufnahme(wuerfel);
    Spielstand stand;
    Silent anzeige;
    KastunRegeln regeln(aufnahme, stand, anzeige);
    regeln.neues_spiel();
    bench::Partien<Feld> p;
    std::vector<Feld> felder;
    for (int spiel = 0; spiel < bench::AufgenommeneSpiele; ++spiel)
        eine_partie(regeln, stand, anzeige, [&] {
            felder.clear();
            for (int z = 1; z <= Brettgroesse; ++z)
                for (int s = 1; s <= Brettgroesse; ++s)
                    if (regeln.stein_erlaubt(z, s)) felder.push_back({z, s});
            const Feld f =
                felder[static_cast<size_t>(uniformInt(wahl, static_cast<int>(felder.size())) - 1)];
            p.zuege.push_back(f);
            regeln.stein_setzen(f.zeile, f.spalte);
        });
    p.wuerfe = std::move(aufnahme.zahlen);
    return p;
}

// Complete games through the rules, a stake on every game, replayed from the recording.
void RandomGames(benchmark::State& state) {
    const bench::Partien<Feld> p = aufnehmen();
    Spielstand stand;
    Silent anzeige;
    std::optional<KastunRegeln> regeln;
    size_t zug = 0;
    bench::wiedergeben(
        state, p.wuerfe,
        [&](RandomSource& wuerfel) {
            // Stakes depend on the credit, so each pass must start from a fresh Spielstand, as the
            // recording did.
            stand = Spielstand{};
            anzeige.neue_spiele = 0;
            regeln.emplace(wuerfel, stand, anzeige);
            regeln->neues_spiel();
            zug = 0;
        },
        [&] {
            eine_partie(*regeln, stand, anzeige, [&] {
                const Feld f = p.zuege[zug++];
                regeln->stein_setzen(f.zeile, f.spalte);
            });
        });
    benchmark::DoNotOptimize(stand);
}
BENCHMARK(RandomGames)->Name("RandomGames/Kastun");

}  // namespace

BENCHMARK_MAIN();
