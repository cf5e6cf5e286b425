#pragma once

#include "spielbeschreibung.h"
#include "zantor_spiel.h"

namespace zantor {

inline constexpr kit::Programmkennung kennung{
    spiel::id, spiel::name, {{192, 192, 192}, {0, 0, 0}, {255, 255, 255}, 1}};

// Zantor's statistics: won and lost games.
extern const kit::Statistiklayout statistik;

// The emblem: strokes moved and the circle set higher.
inline constexpr kit::Emblemvariante emblem{8, -10, 0, 10, 4, 20, 25, -25, 14};
extern const kit::Spielbeschreibung beschreibung;

}  // namespace zantor
