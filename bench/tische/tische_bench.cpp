// Settling a throw on both betting tables with every field set, against the cost of the
// three random draws alone.
#include <benchmark/benchmark.h>

#include "varnelle_regeln.h"
#include "velmor_regeln.h"
#include "zufall.h"

using namespace kit;
using namespace velmor;
using namespace varnelle;

namespace {

void ThreeDraws(benchmark::State& state) {
    ClockSeededRandom src(42);
    for (auto _ : state) benchmark::DoNotOptimize(Wurf_geordnet(src));
}
BENCHMARK(ThreeDraws);

template <class Regeln>
void SettledThrow(benchmark::State& state) {
    Regeln regeln;
    ClockSeededRandom src(42);
    Tisch tisch(regeln, src);
    for (int f = 0; f < tisch.feldanzahl(); ++f) tisch.setzen(f);
    for (auto _ : state) {
        tisch.Kredit = 500000;  // keep the game going, far from both limits
        benchmark::DoNotOptimize(tisch.wuerfeln().Gewinn);
    }
}
BENCHMARK(SettledThrow<VelmorRegeln>)->Name("SettledThrow/Velmor");
BENCHMARK(SettledThrow<VarnelleRegeln>)->Name("SettledThrow/Varnelle");

}  // namespace

BENCHMARK_MAIN();
