#pragma once

#include "surface.h"

namespace kit {

// A game's icon: a die showing one number, on a ground in the game's colours. Drawn through
// the surface in a scale of 50 x 50 for most sizes and for the scalable picture; the small
// sizes of panels and menus are laid out on whole pixels of their own.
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

// Draws the icon over the whole surface, for a size of pixels by pixels: 16, 22, 24 and 32
// in a scale of one pixel, where the picture of 50 x 50 scaled down would put pips and edges
// between pixels; every other size, and 0 for a scalable picture, in the scale of 50 x 50.
void symbol_zeichnen(Surface& s, const Symbolbild& b, int pixels = 0);

}  // namespace kit
