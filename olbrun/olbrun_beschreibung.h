#pragma once

#include "spielbeschreibung.h"
#include "statistik_layout.h"
#include "symbol.h"

namespace olbrun {

// Who Olbrun is to the desktop, and its icon.
inline constexpr kit::Programmkennung kennung{
    "org.brenkgames.Olbrun", "Olbrun", {{128, 0, 128}, {255, 255, 0}, {0, 0, 0}, 4}};

// Olbrun's statistics: won, lost and level games, the window below the game's.
extern const kit::Statistiklayout statistik;

// The game as the kit knows it.
extern const kit::Spielbeschreibung beschreibung;

}  // namespace olbrun
