#pragma once

// The drawing of the board games' windows, through the surface interface only (no Qt), so
// that it is tested against the exact coordinates it must draw.
//
//   The board picture (Bild): brett_zeichnen clears it, sets its scale and draws grid and
//   frame; stein_zeichnen and strich_zeichnen add stones and struck-through lines.
//   The window around it (495 x 400): wurf_zeigen draws a throw (dice, squares, chart,
//   column marks; Rilo and Kastun), zahlenreihe_zeichnen and emblem_zeichnen (zeichnen.h) the
//   paint, dunkel_zeichnen the dark background.
//
//   Brettbild bild;                       // 9 fields of 500, no margin
//   brett_zeichnen(Bild, bild);
//   stein_zeichnen(Bild, bild, {9, 3}, Steinrot);
//   strich_zeichnen(Bild, bild, {9, 1}, {9, 5});

#include <array>
#include <string_view>

#include "surface.h"
#include "wuerfel.h"
#include "zeichnen.h"

namespace kit {

inline constexpr Rgb Steinrot = Rot;
inline constexpr Rgb Steinblau = Blau;
inline constexpr double Steinradius = 180;

// A field of a board: row 1 at the top, column 1 at the left.
struct Brettfeld {
    int zeile;
    int spalte;
    bool operator==(const Brettfeld&) const = default;
};

// The board's picture: fields of `feldgroesse` in the picture's scale, and with `randlos`
// (Rilo's borderless variant) a margin one field wide around the board.
struct Brettbild {
    double feldgroesse = 500;
    int felder = 9;
    bool randlos = false;

    // Width and height of the picture's scale: 4500, or 5500 with the margin.
    double mass() const { return feldgroesse * (felder + (randlos ? 2 : 0)); }
    double rand() const { return randlos ? feldgroesse : 0; }
    double mitte_x(int spalte) const { return feldgroesse * spalte - feldgroesse / 2 + rand(); }
    double mitte_y(int zeile) const { return feldgroesse * zeile - feldgroesse / 2 + rand(); }
};

// Clears the picture, sets its scale and draws the grid (line width 1) and the frame (line
// width 3, 10 units short of the far corner), both black. Borderless: the row lines run on
// through the left and right margins.
void brett_zeichnen(Surface& bild, const Brettbild& b);

// A stone: solid fill, line width 3, radius 180 around the field's centre.
void stein_zeichnen(Surface& bild, const Brettbild& b, Brettfeld feld, Rgb fuellung,
                    Rgb rand = Schwarz);

// A struck-through line from the centre of one field to the centre of another, black, in
// line width 3.
void strich_zeichnen(Surface& bild, const Brettbild& b, Brettfeld von, Brettfeld bis);

// The window's background tells whether it is dark.
inline bool ist_dunkel(const Surface& fenster) {
    return fenster.background() == Dunkel;
}

// What the throw display of Rilo and Kastun keeps between throws.
struct Wurfanzeige {
    std::array<int, 3> letzter_wurf{1, 3, 2};  // the numbers whose dice are on screen
    Balkenzaehler zaehler;

    // Every new game: the dice to erase are 1, 3, 2 again; Rilo also starts the chart anew.
    void neues_spiel(bool zaehler_zuruecksetzen) {
        letzter_wurf = {1, 3, 2};
        if (zaehler_zuruecksetzen) zaehler = {};
    }
};

struct Wurfparameter {
    double bild_links = 168;  // the board picture's left edge in the window's scale
    bool randlos = false;     // column marks 27 units apart, one column in
};

// The column marks' rectangles over column c, lower (every column thrown) and upper (the
// column of a double).
struct Spaltenmarke {
    double x1, x2;
};
Spaltenmarke spaltenmarke(const Wurfparameter& p, int spalte);

// A throw on the window: the old dice erased in the background colour and the new ones drawn
// (RGB(128, 0, 128), or green on the dark window), the three squares, the chart with its
// number row, and the column marks (old ones erased, then one per number and one for a
// double).
void wurf_zeigen(Surface& fenster, Wurfanzeige& anzeige, const Wurf& wurf,
                 const Wurfparameter& p = {});

// The dark background: the window's drawing cleared in RGB(0, 0, 128) with text colour
// RGB(128, 0, 128), nine lines "Brenk'sche Würfel" at x = 3 in falling sizes, and 31 lines of
// the game's name in 8 point, right-aligned at `breite` minus (printed width + rechter_rand).
// The caller sets the labels' colours and draws the emblem.
void dunkel_zeichnen(Surface& fenster, std::string_view name, double breite, double rechter_rand);

}  // namespace kit
