#pragma once

#include "statistik_layout.h"

namespace zantor {

// Zantor's statistics: won and lost games, German only.
extern const kit::Statistiklayout statistik;

}  // namespace zantor
