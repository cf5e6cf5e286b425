/*
 * Adds Kastun to the list of programs to play, with counter checks on a window built from the
 * run's own random source, clock and folder.
 */
#include "counter_monkey.h"
#include "frm_Kastun.h"
#include "kastun_beschreibung.h"

namespace {

using Kastun = kastun::frm_Kastun;

// A board game saves after every finished game.
const MonkeyRegistration kastun("Kastun", [] {
    return std::make_unique<CounterMonkey<Kastun>>(
        kastun::statistik,
        [](MonkeyContext& c) {
            return std::make_unique<Kastun>(kit::Brettumgebung{c.random, c.clock, c.directory});
        },
        [](const Kastun& f) -> const kit::Spielstand& { return f.stand; }, true);
});

}  // namespace
