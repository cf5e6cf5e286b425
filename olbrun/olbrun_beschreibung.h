#pragma once

#include "olbrun_spiel.h"
#include "spielbeschreibung.h"

namespace olbrun {

inline constexpr kit::Programmkennung kennung{
    spiel::id, spiel::name, {{128, 0, 128}, {255, 255, 0}, {0, 0, 0}, 4}};

// Olbrun's statistics: won, lost and level games, the window below the game's.
extern const kit::Statistiklayout statistik;
extern const kit::Spielbeschreibung beschreibung;

}  // namespace olbrun
