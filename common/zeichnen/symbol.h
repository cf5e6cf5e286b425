#pragma once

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

// Draws the icon over the whole surface; the caller sets the surface's size.
void symbol_zeichnen(Surface& s, const Symbolbild& b);

}  // namespace kit
