/*
 * Registers Rilo during static initialisation; a call of the factory makes a fresh CounterMonkey,
 * whose window gets random source, clock and directory in one Brettumgebung.
 */
#include "counter_monkey.h"
#include "frm_Rilo.h"
#include "rilo_beschreibung.h"

namespace {

using Rilo = rilo::frm_Rilo;

// A board game saves after every finished game.
const MonkeyRegistration rilo("Rilo", [] {
    return std::make_unique<CounterMonkey<Rilo>>(
        rilo::statistik,
        [](MonkeyContext& c) {
            return std::make_unique<Rilo>(kit::Brettumgebung{c.random, c.clock, c.directory});
        },
        [](const Rilo& f) -> const kit::Spielstand& { return f.stand; }, true);
});

}  // namespace
