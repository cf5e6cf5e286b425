#pragma once

// Where Velmor's table shows its pieces, in units of 1/1440 inch: the dice and their pip
// style, the money boxes, the recent throws, the chart of numbers and the emblem. The kit
// keeps the types; the values are Velmor's own.

#include "geldanzeige.h"
#include "tischfenster.h"
#include "wurfanimation.h"
#include "wurfdiagramm.h"
#include "wurflistenanzeige.h"
#include "zeichnen.h"

namespace velmor {

inline constexpr kit::Augenstil Velmorstil{true, 20, 60};

inline constexpr kit::Wuerfelbild Velmor_Wuerfel{
    Velmorstil,
    {8550, 9380, 10210},
    4500,
    {kit::rgb(0, 0, 255), kit::rgb(255, 0, 0), kit::rgb(0, 0, 0)}};

inline constexpr kit::Geldparameter Velmor_Geld{
    .felder = {{
        {720, 6240, 1695, 240, 720, 6480, 1695, 495},
        {3480, 6240, 1695, 240, 3480, 6480, 1695, 495},
        {6240, 6240, 1695, 240, 6240, 6480, 1695, 495},
    }},
    .label_hintergrund = kit::rgb(0, 128, 0),
    .label_schrift = kit::rgb(0, 0, 0),
    .label_punkte = 8.25,
    .box_hintergrund = kit::rgb(0, 192, 0),
    .box_schrift = kit::rgb(0, 0, 0),
    .box_punkte = 18,
    .box_fett = false,
};

inline constexpr kit::Listenparameter Velmor_Liste{
    7, "Txt_Wurf_", {9960, 10320, 10680}, 1560, 360, 255, 285, 9960, 1200, 975, 285};

constexpr kit::Rgb velmor_balkenfarbe(int v) {
    return kit::rgb(20 * v, 0, 0);
}

inline constexpr kit::Diagrammparameter Velmor_Diagramm{
    .achsenfarbe = kit::rgb(0, 0, 0),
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

inline constexpr kit::Emblemplatz Velmor_Emblem{kit::Emblemvariante::Velmor, 10700, 6750, 200,
                                                kit::rgb(0, 0, 0)};

}  // namespace velmor
