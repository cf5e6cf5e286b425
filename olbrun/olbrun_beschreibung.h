#pragma once

#include "spielbeschreibung.h"

namespace olbrun {

inline constexpr kit::Programmkennung kennung{
    "org.brenkgames.Olbrun", "Olbrun", {{128, 0, 128}, {255, 255, 0}, {0, 0, 0}, 4}};

// Olbrun's statistics: won, lost and level games, the window below the game's.
extern const kit::Statistiklayout statistik;
extern const kit::Spielbeschreibung beschreibung;

}  // namespace olbrun
