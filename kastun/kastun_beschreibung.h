#pragma once

#include "statistik_layout.h"

namespace kastun {

// Kastun's statistics: won, lost and drawn games, stake, credit and points.
extern const kit::Statistiklayout statistik;

}  // namespace kastun
