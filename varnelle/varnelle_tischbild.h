/*
 * Gathers the layout of Varnelle's table in one compile-time constant, with the pip style from
 * varnelle_diagramm.h and the emblem from varnelle_beschreibung.h.
 */
#pragma once

// Where Varnelle's table shows its dice, money boxes, recent throws and emblem.

#include "tischfenster.h"
#include "varnelle_beschreibung.h"
#include "varnelle_diagramm.h"

namespace varnelle {

// The designators must keep the order of the members in kit::Tischbild. The three money columns
// start 1800 units apart and are 1575 wide, which leaves gaps of 225; each box starts where its
// label ends, at 6480 + 240 = 6720.
inline constexpr kit::Tischbild Varnelle_Bild{
    .wuerfel = {Varnellestil,
                {40, 520, 1000},
                6500,
                {kit::Blau, kit::Rot, kit::rgb(149, 149, 149)}},
    .geld =
        {
            .felder = {{
                {2160, 6480, 1575, 240, 2160, 6720, 1575, 330},
                {3960, 6480, 1575, 240, 3960, 6720, 1575, 345},
                {5760, 6480, 1575, 240, 5760, 6720, 1575, 345},
            }},
            .label_hintergrund = kit::rgb(0, 0, 64),
            .label_schrift = kit::Grau,
            .label_punkte = 8.25,
            .box_hintergrund = kit::Grau,
            .box_schrift = kit::Schwarz,
            .box_punkte = 12,
            .box_fett = false,
        },
    .liste = {12, "txt_Wurf_", {7800, 8280, 8760}, 1440, 360, 375, 285, 7800, 1050, 1335, 285},
    .emblem = {emblem, 700, 750, 200, kit::Rot},
};

}  // namespace varnelle
