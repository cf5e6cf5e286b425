#pragma once

#include "statistik_layout.h"

namespace rilo {

// Rilo's statistics: its file, its counters and points, its window in both languages.
extern const kit::Statistiklayout statistik;

}  // namespace rilo
