#pragma once

#include "spielstand.h"
#include "statistik_layout.h"
#include "surface.h"

namespace kit {

// The horizontal extent of the chart's user scale; y runs from 1.1 at the top to -0.1.
struct Diagrammbreite {
    double links, rechts;
};
Diagrammbreite diagrammbreite(const Statistiklayout& layout);

// Draws the bar chart of won, lost (and drawn) games into the statistics window's picture
// box. Sets gesamte_partien first; with no games the box is only cleared.
void statistik_diagramm_zeichnen(Surface& bild, Spielstand& stand, const Statistiklayout& layout);

}  // namespace kit
