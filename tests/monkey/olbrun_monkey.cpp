#include "frm_Olbrun.h"
#include "olbrun_beschreibung.h"
#include "zaehler_monkey.h"

namespace {

using Olbrun = olbrun::frm_Olbrun;

const MonkeyRegistration olbrun("Olbrun", [] {
    return std::make_unique<ZaehlerMonkey<Olbrun>>(
        olbrun::statistik,
        [](MonkeyContext& c) { return std::make_unique<Olbrun>(c.random, c.directory); },
        [](const Olbrun& f) -> const kit::Spielstand& { return f.regeln().stand; }, false);
});

}  // namespace
