// Every game's rules header in one translation unit (alle_regeln.h, made from the list of games):
// two games may name their own types alike (each has its Steinfarbe or Meldung) only because each
// keeps to its namespace. This file only has to compile.
#include <type_traits>

#include "alle_regeln.h"

static_assert(!std::is_same_v<kastun::Steinfarbe, murrin::Steinfarbe>);
