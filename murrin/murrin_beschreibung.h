#pragma once

#include "statistik_layout.h"

namespace murrin {

// Murrin's statistics: won, lost and drawn games, stake, credit and points.
extern const kit::Statistiklayout statistik;

}  // namespace murrin
