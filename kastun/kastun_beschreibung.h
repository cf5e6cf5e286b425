#pragma once

#include "infobeschreibung.h"
#include "spielbeschreibung.h"
#include "statistik_layout.h"
#include "symbol.h"
#include "zeichnen.h"

namespace kastun {

// Who Kastun is to the desktop, and its icon.
inline constexpr kit::Programmkennung kennung{
    "org.brenkgames.Kastun", "Kastun", {{0, 0, 128}, {0, 0, 255}, {255, 255, 255}, 5}};

// Kastun's statistics: won, lost and drawn games, stake, credit and points.
extern const kit::Statistiklayout statistik;

// The rules window as every board game has it.
extern const kit::Infobeschreibung info;

// The emblem.
inline constexpr kit::Emblemvariante emblem{4, 0, 14, 0, 2.8, 0};

// The game as the kit knows it.
extern const kit::Spielbeschreibung beschreibung;

}  // namespace kastun
