/*
 * Registers Zantor with a CounterMonkey whose window needs the random source and directory but no
 * clock; the counters come through stand().
 */
#include "counter_monkey.h"
#include "frm_ZANTOR_Solo.h"
#include "zantor_beschreibung.h"

namespace {

using Zantor = zantor::frm_ZANTOR_Solo;

const MonkeyRegistration zantor("Zantor", [] {
    return std::make_unique<CounterMonkey<Zantor>>(
        zantor::statistik,
        [](MonkeyContext& c) { return std::make_unique<Zantor>(c.random, c.directory); },
        [](const Zantor& f) -> const kit::Spielstand& { return f.stand(); }, true);
});

}  // namespace
