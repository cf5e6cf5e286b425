/*
 * Registers under the name Murrin a factory whose CounterMonkey builds the window from the
 * context's random source, clock and directory and reads the counters from its stand member.
 */
#include "counter_monkey.h"
#include "frm_Murrin.h"
#include "murrin_beschreibung.h"

namespace {

using Murrin = murrin::frm_Murrin;

// A board game saves after every finished game.
const MonkeyRegistration murrin("Murrin", [] {
    return std::make_unique<CounterMonkey<Murrin>>(
        murrin::statistik,
        [](MonkeyContext& c) {
            return std::make_unique<Murrin>(kit::Brettumgebung{c.random, c.clock, c.directory});
        },
        [](const Murrin& f) -> const kit::Spielstand& { return f.stand; }, true);
});

}  // namespace
