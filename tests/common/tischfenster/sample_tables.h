/*
 * Gives constant descriptions of where the dice, money boxes, throw list and emblem stand and
 * which colours they take. Places and sizes are layout units, not pixels, and the dice take their
 * pip style from sample_charts.h.
 */
#pragma once

// The tables' own places of their dice, money boxes, lists and emblem, copied as sample data
// for the kit's window tests.

#include "geldanzeige.h"
#include "sample_charts.h"
#include "tischfenster.h"
#include "wurfanimation.h"
#include "wurflistenanzeige.h"

namespace kit::samples {

// Places and colours match by index: the die at 8550 is blue, the one at 9380 red, the one at
// 10210 black.
inline constexpr Wuerfelbild Velmor_Wuerfel{
    Velmorstil, {8550, 9380, 10210}, 4500, {rgb(0, 0, 255), rgb(255, 0, 0), rgb(0, 0, 0)}};

// Each row places a label and then its box: 6240 + 240 = 6480, so the box begins where the label
// ends.
inline constexpr Geldparameter Velmor_Geld{
    .felder = {{
        {720, 6240, 1695, 240, 720, 6480, 1695, 495},
        {3480, 6240, 1695, 240, 3480, 6480, 1695, 495},
        {6240, 6240, 1695, 240, 6240, 6480, 1695, 495},
    }},
    .label_hintergrund = rgb(0, 128, 0),
    .label_schrift = rgb(0, 0, 0),
    .label_punkte = 8.25,
    .box_hintergrund = rgb(0, 192, 0),
    .box_schrift = rgb(0, 0, 0),
    .box_punkte = 18,
    .box_fett = false,
};

inline constexpr Geldparameter Varnelle_Geld{
    .felder = {{
        {2160, 6480, 1575, 240, 2160, 6720, 1575, 330},
        {3960, 6480, 1575, 240, 3960, 6720, 1575, 345},
        {5760, 6480, 1575, 240, 5760, 6720, 1575, 345},
    }},
    .label_hintergrund = rgb(0, 0, 64),
    .label_schrift = rgb(128, 128, 128),
    .label_punkte = 8.25,
    .box_hintergrund = rgb(128, 128, 128),
    .box_schrift = rgb(0, 0, 0),
    .box_punkte = 12,
    .box_fett = false,
};

// Row r stands at 1560 + (r - 1) * 360, which puts the seventh at 3720.
inline constexpr Listenparameter Velmor_Liste{
    7, "Txt_Wurf_", {9960, 10320, 10680}, 1560, 360, 255, 285, 9960, 1200, 975, 285};

inline constexpr Emblemplatz Velmor_Emblem{Emblemvariante::Velmor, 10700, 6750, 200, rgb(0, 0, 0)};

}  // namespace kit::samples
