/*
 * Gives two constant chart descriptions, each joining the geometry of axes, ticks, bars and wipes
 * with a function that turns a dice value into a bar colour. Positions are layout units with y
 * growing downwards, so a bar rises from balken_y0 towards smaller y.
 */
#pragma once

// The tables' own chart parameters and pip styles, copied as sample data for the kit's tests:
// the kit's pieces are checked against the values a table really gives them.

#include "wurfdiagramm.h"
#include "zeichnen.h"

namespace kit::samples {

inline constexpr Augenstil Velmorstil{true, 20, 60};

inline constexpr Augenstil Varnellestil{true, 15, 30};

// Values 1 to 9 give a red of 20 to 180; from 13 on the product would pass 255.
constexpr Rgb velmor_balkenfarbe(int v) {
    return rgb(20 * v, 0, 0);
}
// The value does not matter here, but balkenfarbe takes a function of this signature.
constexpr Rgb varnelle_balkenfarbe(int) {
    return rgb(255, 0, 0);
}

// Bar v stands at 8720 + 90 * v, so bar 9 is at 9530, left of the axis end at 9600.
inline constexpr Diagrammparameter Velmor_Diagramm{
    .achsenfarbe = rgb(0, 0, 0),
    .waagrechte_achse = {8650, 3800, 9600, 3800},
    .senkrechte_achse = {8720, 3850, 8720, 1500},
    .xmarken_x0 = 8720,
    .xmarken_dx = 90,
    .xmarken_anzahl = 9,
    .xmarken_y1 = 3800,
    .xmarken_y2 = 3750,
    .ymarken_y0 = 3800,
    .ymarken_dy = 90,
    .ymarken_anzahl = 25,
    .ymarken_x1 = 8720,
    .ymarken_x2 = 8770,
    .gitter_jede = 5,
    .gitter_x1 = 8650,
    .gitter_x2 = 9600,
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

// A bar of 45, one past hoechstzahl, is 45 * 90 = 4050 high and ends at 1450, just below the axis
// top at 1400.
inline constexpr Diagrammparameter Varnelle_Diagramm{
    .achsenfarbe = rgb(0, 255, 0),
    .waagrechte_achse = {250, 5500, 1500, 5500},
    .senkrechte_achse = {250, 5500, 250, 1400},
    .xmarken_x0 = 250,
    .xmarken_dx = 134,
    .xmarken_anzahl = 9,
    .xmarken_y1 = 5500,
    .xmarken_y2 = 5450,
    .ymarken_y0 = 5500,
    .ymarken_dy = 90,
    .ymarken_anzahl = 45,
    .ymarken_x1 = 240,
    .ymarken_x2 = 290,
    .gitter_jede = 5,
    .gitter_x1 = 240,
    .gitter_x2 = 1500,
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

}  // namespace kit::samples
