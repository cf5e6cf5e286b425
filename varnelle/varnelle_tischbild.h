#pragma once

// Where Varnelle's table shows its pieces, in units of 1/1440 inch: the dice and their pip
// style, the money boxes, the recent throws, the chart of numbers and the emblem. The kit
// keeps the types; the values are Varnelle's own.

#include "geldanzeige.h"
#include "tischfenster.h"
#include "wurfanimation.h"
#include "wurfdiagramm.h"
#include "wurflistenanzeige.h"
#include "zeichnen.h"

namespace varnelle {

inline constexpr kit::Augenstil Varnellestil{true, 15, 30};

inline constexpr kit::Wuerfelbild Varnelle_Wuerfel{
    Varnellestil,
    {40, 520, 1000},
    6500,
    {kit::rgb(0, 0, 255), kit::rgb(255, 0, 0), kit::rgb(149, 149, 149)}};

inline constexpr kit::Geldparameter Varnelle_Geld{
    .felder = {{
        {2160, 6480, 1575, 240, 2160, 6720, 1575, 330},
        {3960, 6480, 1575, 240, 3960, 6720, 1575, 345},
        {5760, 6480, 1575, 240, 5760, 6720, 1575, 345},
    }},
    .label_hintergrund = kit::rgb(0, 0, 64),
    .label_schrift = kit::rgb(128, 128, 128),
    .label_punkte = 8.25,
    .box_hintergrund = kit::rgb(128, 128, 128),
    .box_schrift = kit::rgb(0, 0, 0),
    .box_punkte = 12,
    .box_fett = false,
};

inline constexpr kit::Listenparameter Varnelle_Liste{
    12, "txt_Wurf_", {7800, 8280, 8760}, 1440, 360, 375, 285, 7800, 1050, 1335, 285};

constexpr kit::Rgb varnelle_balkenfarbe(int) {
    return kit::rgb(255, 0, 0);
}

inline constexpr kit::Diagrammparameter Varnelle_Diagramm{
    .achsenfarbe = kit::rgb(0, 255, 0),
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

inline constexpr kit::Emblemplatz Varnelle_Emblem{kit::Emblemvariante::Velmor, 700, 750, 200,
                                                  kit::rgb(255, 0, 0)};

}  // namespace varnelle
