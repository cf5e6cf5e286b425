#pragma once

#include "statistik_layout.h"

namespace olbrun {

// Olbrun's statistics: won, lost and level games, the window below the game's.
extern const kit::Statistiklayout statistik;

}  // namespace olbrun
