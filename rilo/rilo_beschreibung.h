#pragma once

#include "infobeschreibung.h"
#include "statistik_layout.h"
#include "zeichnen.h"

namespace rilo {

// Rilo's statistics: its file, its counters and points, its window in both languages.
extern const kit::Statistiklayout statistik;

// The rules window as every board game has it.
extern const kit::Infobeschreibung info;

// The emblem.
inline constexpr kit::Emblemvariante emblem{8, 0, 0, 0, 4, 0};

}  // namespace rilo
