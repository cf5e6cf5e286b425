#pragma once

// How Velmor draws its dice and its chart of numbers and doubles; no Qt.

#include "wurfdiagramm.h"
#include "zeichnen.h"

namespace velmor {

// The pip style of the dice.
inline constexpr kit::Augenstil Velmorstil{true, 20, 60};

// The chart of numbers and doubles, in units.
constexpr kit::Rgb velmor_balkenfarbe(int v) {
    return kit::rgb(20 * v, 0, 0);
}

inline constexpr kit::Diagrammparameter Velmor_Diagramm{
    .achsenfarbe = kit::Schwarz,
    .waagrechte_achse = {8650, 3800, 9600, 3800},
    .senkrechte_achse = {8720, 3850, 8720, 1500},
    .marken_laenge = 50,
    .marken_abstand = 90,
    .marken_x = 8720,
    .gitter_jede = 5,
    .gitter_x1 = 8650,
    .balken_x0 = 8720,
    .balken_dx = 90,
    .balken_y0 = 3800,
    .balken_hoehe = 100,
    .balkenfarbe = velmor_balkenfarbe,
    .hoechstzahl = 20,
    .wisch_y0 = 3800,
    .wisch_hoehe = 100,
    .neu_y1 = 3800,
    .neu_y2 = 1500,
};

}  // namespace velmor
