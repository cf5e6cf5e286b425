/*
 * Times whole games of Murrin in the rules alone. The search for legal fields in erlaubte_felder
 * runs only while aufnehmen records 500 games; RandomGames feeds the recorded draws and stones
 * back to fresh rules. A game is over when the rules ask for the statistics to be shown, which
 * OhneAnzeige counts.
 */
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
    // With freier_erster_stein set and zweiter_stein not, any empty field will do; otherwise a
    // side neighbour must be red, and diagonals do not count.
    const bool frei_setzen = r.freier_erster_stein && !r.zweiter_stein;
    for (int z = 1; z <= MurrinRegeln::Groesse; ++z) {
        for (int s = 1; s <= MurrinRegeln::Groesse; ++s) {
            if (r.rote_steine[z][s] || r.blaue_steine[z][s]) continue;
            // At z = 1 this reads row 0 and at z = Groesse row Groesse + 1, so the arrays need a
            // border around the board.
            if (frei_setzen || r.rote_steine[z - 1][s] || r.rote_steine[z + 1][s] ||
                r.rote_steine[z][s - 1] || r.rote_steine[z][s + 1])
                felder.push_back({z, s});
        }
    }
}

// One game to its end.
template <class Ziehen>
void eine_partie(MurrinRegeln& regeln, const OhneAnzeige& anzeige, Ziehen ziehen) {
    const long ende = anzeige.enden;
    bench::partie(
        regeln, [&] { return anzeige.enden != ende; }, ziehen);
}

using Zug = std::pair<int, int>;

// Games with random legal stones, recorded.
bench::Partien<Zug> aufnehmen() {
    ClockSeededRandom wuerfel(12345), wahl(54321);
    bench::Aufnahme aufnahme(wuerfel);
    Spielstand stand;
    OhneAnzeige anzeige;
    MurrinRegeln regeln(aufnahme, stand, anzeige);
    regeln.neues_spiel();
    bench::Partien<Zug> p;
    std::vector<Zug> felder;
    for (int spiel = 0; spiel < bench::AufgenommeneSpiele; ++spiel)
        eine_partie(regeln, anzeige, [&] {
            erlaubte_felder(regeln, felder);
            // The draw counts from 1, hence the - 1; the list must not be empty when the player is
            // to move.
            const Zug f =
                felder[static_cast<size_t>(uniformInt(wahl, static_cast<int>(felder.size())) - 1)];
            p.zuege.push_back(f);
            regeln.stein_setzen(f.first, f.second);
        });
    p.wuerfe = std::move(aufnahme.zahlen);
    return p;
}

// Complete games through the rules alone, replayed from the recording.
void RandomGames(benchmark::State& state) {
    const bench::Partien<Zug> p = aufnehmen();
    Spielstand stand;
    OhneAnzeige anzeige;
    std::optional<MurrinRegeln> regeln;
    size_t zug = 0;
    bench::wiedergeben(
        state, p.wuerfe,
        [&](RandomSource& wuerfel) {
            stand = Spielstand{};
            anzeige.enden = 0;
            regeln.emplace(wuerfel, stand, anzeige);
            regeln->neues_spiel();
            // The stones of all games lie in one list, so the index runs on between games and
            // returns to 0 only together with the draws.
            zug = 0;
        },
        [&] {
            eine_partie(*regeln, anzeige, [&] {
                const auto [z, s] = p.zuege[zug++];
                regeln->stein_setzen(z, s);
            });
        });
    benchmark::DoNotOptimize(stand);
}
BENCHMARK(RandomGames)->Name("RandomGames/Murrin");

}  // namespace

BENCHMARK_MAIN();
