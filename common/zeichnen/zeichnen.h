#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "surface.h"

namespace kit {

// How a pip picture is drawn: ring style (small circle outlines, one grid step per unit)
// or disc style (filled discs of radius rho on a grid of step g, framed by a square).
struct Augenstil {
    bool scheibe = false;
    double g = 1;
    double rho = 2;
};

inline constexpr Augenstil Ringstil{false, 1, 2};

// The pip positions of n (1 to 9) in grid steps from the picture's origin; none for any
// other n.
std::vector<std::pair<int, int>> augen_orte(int n);

// The pip picture of n (1 to 9) with its origin at (x, y); any other n draws nothing.
// Drawing the same picture again in the background colour erases it.
void augen_zeichnen(Surface& s, int n, double x, double y, Rgb colour, Augenstil stil);

// How often each number and each double has been thrown (index 1 to 9).
struct Balkenzaehler {
    std::array<std::int16_t, 10> zahl_zaehler{};
    std::array<std::int16_t, 10> pasch_zaehler{};
};

inline constexpr Rgb Dunkel = classic::c1;

// Counts a throw's three numbers and redraws the chart of numbers and doubles. The chart's
// background is the surface's: the window counts as dark exactly when it is classic colour 1.
void balken_zeichnen(Surface& s, Balkenzaehler& z, int w1, int w2, int w3);

// The chart's number row, 1 to 9 at (12, 262) in the surface's text colour; the board games'
// paint prints it too.
void zahlenreihe_zeichnen(Surface& s);

// Where the games' emblems differ (each game holds its own): the three strokes from the
// point q a quarter up the triangle's right side end at e1 = (qx - h / e1_teiler + e1_dx,
// qy + size / 8) and e2 = (qx + h / e2_teiler + e2_dx, qy + size / e2_teiler_y + e2_dy),
// starting from q moved by (t_dx, t_dy); the circle may stand higher than the triangle by
// kreis_hoeher. A divisor of 0 adds nothing. (h is size times the root of 3.)
struct Emblemvariante {
    double e1_teiler, e1_dx;
    double e2_teiler, e2_dx;
    double e2_teiler_y, e2_dy;
    double t_dx = 0, t_dy = 0;
    double kreis_hoeher = 0;
};

void emblem_zeichnen(Surface& s, const Emblemvariante& v, double x, double y, double size,
                     Rgb colour);

// Where a window draws its emblem, how large, in which variant and colour.
struct Emblemplatz {
    Emblemvariante variante;
    double x, y, groesse;
    Rgb farbe;
};

inline void emblem_zeichnen(Surface& s, const Emblemplatz& e) {
    emblem_zeichnen(s, e.variante, e.x, e.y, e.groesse, e.farbe);
}

}  // namespace kit
