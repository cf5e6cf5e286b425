/*
 * Registers Olbrun with a factory whose window takes the context's random source and directory but
 * no clock; the counters are reached through regeln().
 */
#include "counter_monkey.h"
#include "frm_Olbrun.h"
#include "olbrun_beschreibung.h"

namespace {

using Olbrun = olbrun::frm_Olbrun;

const MonkeyRegistration olbrun("Olbrun", [] {
    return std::make_unique<CounterMonkey<Olbrun>>(
        olbrun::statistik,
        [](MonkeyContext& c) { return std::make_unique<Olbrun>(c.random, c.directory); },
        [](const Olbrun& f) -> const kit::Spielstand& { return f.regeln().stand; }, false);
});

}  // namespace
