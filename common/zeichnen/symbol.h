#pragma once

#include <optional>

#include "surface.h"

namespace kit {

// A game's icon: a die showing one number, on a ground in the game's colours. Drawn through
// the surface in a scale of 50 x 50, so the same picture serves every icon size.
struct Symbolbild {
    Rgb grund;
    Rgb wuerfel;
    Rgb augen;
    int zahl = 1;
};

// Who a program is to the desktop: the application id shared by its desktop entry, its
// metadata and its icon, the name shown, and its icon.
struct Programmkennung {
    const char* id;
    const char* name;
    Symbolbild symbol;
};

// How the icon is laid on whole pixels at one of the small sizes of panels and menus, where
// the picture of 50 x 50 scaled down would put its pips and edges between pixels. All in
// pixels: the distance from one pip column to the next (a row of the six is half of it
// off), a pip's width, the space between the pips and the frame, and between the frame and
// the die's edge. The ground takes what is left, the same on every side.
struct Symbolraster {
    int pixels;
    int schritt;
    int auge;
    int luft;
    int rand;
};

// The laid-out picture for an icon of pixels by pixels, if it has one.
std::optional<Symbolraster> symbol_raster(int pixels);

// Draws the icon over the whole surface, at the size of pixels by pixels: sizes with a
// raster draw it in a scale of one pixel, every other size (and 0, for a scalable picture)
// draws the picture of 50 x 50.
void symbol_zeichnen(Surface& s, const Symbolbild& b, int pixels = 0);

}  // namespace kit
