#pragma once

#include <string>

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

// Whether the icon at a size of pixels is laid out on whole pixels of its own.
bool symbolGerastert(int pixels);

// The symbolic icon of the freedesktop icon themes: the die in one colour on nothing, its
// pips cut out, as an SVG of 16 x 16.
std::string symbolisches_svg(const Symbolbild& b);

}  // namespace kit
