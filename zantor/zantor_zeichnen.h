#pragma once

#include <array>
#include <cstdint>

#include "surface.h"
#include "zantor_regeln.h"

namespace zantor {

// The board and its pieces, drawn in the window's 8000 x 8000 scale.

// Fields 1, 4, 7 blue, 2, 5, 8 red, 3, 6, 9 green; the centre grey.
kit::Rgb Klassenfarbe(int feld);

// A paint of the window: star, triangles and field discs; the numbers and stones once the
// window has painted before (the very first paint shows the empty board); the emblem last.
void Fenster_malen(kit::Surface& s, bool gezeichnet, const std::array<std::uint8_t, 10>& Nummer,
                   const std::array<Stein, 10>& Belegung);

// A new numbering at the start of a game: the font grows to 15 points, discs in the class
// colours cover the game before, and the numbers are written on them.
void Nummern_zeichnen(kit::Surface& s, const std::array<std::uint8_t, 10>& Nummer);
// The numbers alone, in the surface's current font.
void Nummern_schreiben(kit::Surface& s, const std::array<std::uint8_t, 10>& Nummer);
void Steine_zeichnen(kit::Surface& s, const std::array<Stein, 10>& Belegung);
// Pirk drawn on its new field and wiped from the old one.
void Pirkzug_zeichnen(kit::Surface& s, int von, int nach);
void Schwarzzug_zeichnen(kit::Surface& s, int von, int nach);

}  // namespace zantor
