#pragma once

#include <optional>

// Clicks on Rilo's board picture. The ordinary board is exactly the nine by nine fields; the
// borderless board lies inside a margin one field wide, so that a click beside column 1 or 9
// is a step over the edge.
namespace rilo {

inline constexpr double Feldgroesse = 500;

struct Schritt {
    int dx, dy;
};

// The step that a click at (x, y) in the picture's scale asks of the red piece on (spalte,
// zeile): each of dx, dy is -1, 0 or +1. A click on a grid line (within linie of it, the
// half width of the drawn line in the picture's scale) or more than one field away asks
// nothing. On the borderless board the margins left and right give columns 0 and 10, which
// the rules wrap; the margins above and below give rows 0 and 10, which the rules refuse.
std::optional<Schritt> klick_schritt(double x, double y, int spalte, int zeile, bool randlos,
                                     double linie = 0);

}  // namespace rilo
