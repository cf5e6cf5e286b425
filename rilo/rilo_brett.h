#pragma once

#include <array>
#include <optional>
#include <vector>

// The board picture of Rilo in its own scale, and the clicks on it. The ordinary board is
// exactly the nine by nine fields; the borderless board lies inside a margin one field wide,
// so that a click beside column 1 or 9 is a step over the edge.
namespace rilo {

inline constexpr double Feldgroesse = 500;

struct Brettmass {
    double skala;  // width and height of the picture's scale
    double rand;   // offset of field (1, 1) from the picture's corner
};

inline constexpr Brettmass brettmass(bool randlos) {
    return randlos ? Brettmass{11 * Feldgroesse, Feldgroesse} : Brettmass{9 * Feldgroesse, 0};
}

struct Punkt {
    double x, y;
};

struct Strecke {
    double x1, y1, x2, y2;
};

// Centre of a field (column, row 1..9) in the picture's scale.
Punkt feldmitte(int spalte, int zeile, bool randlos);

// The grid lines, width 1. On the borderless board the row lines run on through the left and
// right margins, the column lines stop at the board.
std::vector<Strecke> gitterlinien(bool randlos);

// The frame around the board, width 3: its corners, the far one 10 units short so that the
// thick line stays inside the picture.
Strecke brettrahmen(bool randlos);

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

// Where the picture stands in the window's scale of 495 x 400, and its size there.
inline constexpr Punkt Bild_ort{168, 40};
inline constexpr double Bild_seite = 297;

// The mark above a thrown column in the window's scale, as the corners of its rectangle: the
// lower row marks every column thrown, the upper one (pasch) the column of a double. On the
// borderless board the columns are narrower and lie one field right of the picture's edge.
Strecke spaltenmarke(int spalte, bool pasch, bool randlos);

}  // namespace rilo
