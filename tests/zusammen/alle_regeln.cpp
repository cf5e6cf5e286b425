// Every game's rules header in one translation unit: two games may name their own types
// alike (each has its Steinfarbe or Meldung) only because each keeps to its namespace.
// This file only has to compile.
#include <type_traits>

#include "kastun_regeln.h"
#include "murrin_regeln.h"
#include "olbrun_regeln.h"
#include "rilo_regeln.h"
#include "varnelle_regeln.h"
#include "velmor_regeln.h"
#include "zantor_regeln.h"

static_assert(!std::is_same_v<kastun::Steinfarbe, murrin::Steinfarbe>);
static_assert(!std::is_same_v<rilo::Meldung, zantor::Meldung>);
