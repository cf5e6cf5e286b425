#pragma once

#include "kastun_spiel.h"
#include "spielbeschreibung.h"

namespace kastun {

inline constexpr kit::Programmkennung kennung{
    spiel::id, spiel::name, {{0, 0, 128}, {0, 0, 255}, {255, 255, 255}, 5}};

// Kastun's statistics: won, lost and drawn games, stake, credit and points.
extern const kit::Statistiklayout statistik;
extern const kit::Infobeschreibung info;
inline constexpr kit::Emblemvariante emblem{4, 0, 14, 0, 2.8, 0};
extern const kit::Spielbeschreibung beschreibung;

}  // namespace kastun
