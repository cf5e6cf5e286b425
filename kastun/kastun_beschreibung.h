#pragma once

#include "infobeschreibung.h"
#include "statistik_layout.h"
#include "zeichnen.h"

namespace kastun {

// Kastun's statistics: won, lost and drawn games, stake, credit and points.
extern const kit::Statistiklayout statistik;

// The rules window as every board game has it.
extern const kit::Infobeschreibung info;

// The emblem.
inline constexpr kit::Emblemvariante emblem{4, 0, 14, 0, 2.8, 0};

}  // namespace kastun
