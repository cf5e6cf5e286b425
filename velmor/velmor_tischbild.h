#pragma once

// Where Velmor's table shows its pieces, in units of 1/1440 inch: the dice and their pip
// style, the money boxes, the recent throws and the emblem (the pip style and the chart stand
// in the game's description). The kit keeps the types; the values are Velmor's own.

#include "geldanzeige.h"
#include "tischfenster.h"
#include "velmor_beschreibung.h"
#include "wurfanimation.h"
#include "wurfdiagramm.h"
#include "wurflistenanzeige.h"
#include "zeichnen.h"

namespace velmor {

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

inline constexpr kit::Emblemplatz Velmor_Emblem{emblem, 10700, 6750, 200, kit::rgb(0, 0, 0)};

}  // namespace velmor
