#pragma once

#include "infobeschreibung.h"
#include "spielbeschreibung.h"
#include "statistik_layout.h"
#include "symbol.h"
#include "zeichnen.h"

namespace rilo {

// Who Rilo is to the desktop, and its icon.
inline constexpr kit::Programmkennung kennung{
    "org.brenkgames.Rilo", "Rilo", {{0, 0, 64}, {255, 0, 0}, {255, 255, 255}, 3}};

// Rilo's statistics: its file, its counters and points, its window in both languages.
extern const kit::Statistiklayout statistik;

// The rules window as every board game has it.
extern const kit::Infobeschreibung info;

// The emblem.
inline constexpr kit::Emblemvariante emblem{8, 0, 0, 0, 4, 0};

// The game as the kit knows it.
extern const kit::Spielbeschreibung beschreibung;

}  // namespace rilo
