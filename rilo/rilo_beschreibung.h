#pragma once

#include "rilo_spiel.h"
#include "spielbeschreibung.h"

namespace rilo {

inline constexpr kit::Programmkennung kennung{
    spiel::id, spiel::name, {{0, 0, 64}, {255, 0, 0}, {255, 255, 255}, 3}};

// Rilo's statistics: its file, its counters and points, its window's captions for the
// language switch.
extern const kit::Statistiklayout statistik;
extern const kit::Infobeschreibung info;
inline constexpr kit::Emblemvariante emblem{8, 0, 0, 0, 4, 0};
extern const kit::Spielbeschreibung beschreibung;

}  // namespace rilo
