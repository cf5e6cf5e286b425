#pragma once

// Where Velmor's table shows its dice, money boxes, recent throws and emblem.

#include "tischfenster.h"
#include "velmor_beschreibung.h"
#include "velmor_diagramm.h"

namespace velmor {

// The green cloth of the table, under the fields and the money boxes' captions.
inline constexpr kit::Rgb Filz = kit::rgb(0, 128, 0);

inline constexpr kit::Tischbild Velmor_Bild{
    .wuerfel = {Velmorstil, {8550, 9380, 10210}, 4500, {kit::Blau, kit::Rot, kit::Schwarz}},
    .geld =
        {
            .felder = {{
                {720, 6240, 1695, 240, 720, 6480, 1695, 495},
                {3480, 6240, 1695, 240, 3480, 6480, 1695, 495},
                {6240, 6240, 1695, 240, 6240, 6480, 1695, 495},
            }},
            .label_hintergrund = Filz,
            .label_schrift = kit::Schwarz,
            .label_punkte = 8.25,
            .box_hintergrund = kit::rgb(0, 192, 0),
            .box_schrift = kit::Schwarz,
            .box_punkte = 18,
            .box_fett = false,
        },
    .liste = {7, "Txt_Wurf_", {9960, 10320, 10680}, 1560, 360, 255, 285, 9960, 1200, 975, 285},
    .emblem = {emblem, 10700, 6750, 200, kit::Schwarz},
};

}  // namespace velmor
