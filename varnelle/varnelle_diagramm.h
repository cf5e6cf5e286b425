#pragma once

// How Varnelle draws its dice and its chart of numbers and doubles; no Qt.

#include "wurfdiagramm.h"
#include "zeichnen.h"

namespace varnelle {

// The pip style of the dice.
inline constexpr kit::Augenstil Varnellestil{true, 15, 30};

// The chart of numbers and doubles, in units.
constexpr kit::Rgb varnelle_balkenfarbe(int) {
    return kit::Rot;
}

inline constexpr kit::Diagrammparameter Varnelle_Diagramm{
    .achsenfarbe = kit::Gruen,
    .waagrechte_achse = {250, 5500, 1500, 5500},
    .senkrechte_achse = {250, 5500, 250, 1400},
    .marken_laenge = 50,
    .marken_abstand = 90,
    .marken_x = 240,
    .gitter_jede = 5,
    .gitter_x1 = 240,
    .balken_x0 = 250,
    .balken_dx = 134,
    .balken_y0 = 5500,
    .balken_hoehe = 90,
    .balkenfarbe = varnelle_balkenfarbe,
    .hoechstzahl = 44,
    .wisch_y0 = 5450,
    .wisch_hoehe = 100,
    .neu_y1 = 5450,
    .neu_y2 = 950,
};

}  // namespace varnelle
