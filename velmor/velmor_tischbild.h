#pragma once

// Where Velmor's table shows its dice, money boxes, recent throws and emblem.

#include "tischfenster.h"
#include "velmor_beschreibung.h"

namespace velmor {

inline constexpr kit::Tischbild Velmor_Bild{
    .wuerfel = {Velmorstil,
                {8550, 9380, 10210},
                4500,
                {kit::rgb(0, 0, 255), kit::rgb(255, 0, 0), kit::rgb(0, 0, 0)}},
    .geld =
        {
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
        },
    .liste = {7, "Txt_Wurf_", {9960, 10320, 10680}, 1560, 360, 255, 285, 9960, 1200, 975, 285},
    .emblem = {emblem, 10700, 6750, 200, kit::rgb(0, 0, 0)},
};

}  // namespace velmor
