#pragma once

#include "statistik_layout.h"
#include "zeichnen.h"

namespace zantor {

// Zantor's statistics: won and lost games, German only.
extern const kit::Statistiklayout statistik;

// The emblem: strokes moved and the circle set higher.
inline constexpr kit::Emblemvariante emblem{8, -10, 0, 10, 4, 20, 25, -25, 14};

}  // namespace zantor
