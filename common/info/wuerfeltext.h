#pragma once

#include <span>
#include <string_view>

#include "surface.h"

namespace kit {

// The three versions of the text about the Brenk dice that the dice information windows
// print: German, English as the board games' frm_BRK has it, and English as the tables'
// frm_brk has it (they differ only in their heading).
enum class Wuerfeltext { Deutsch, Englisch_BRK, Englisch_brk };

// The lines in print order; an empty view is an empty line. UTF-8.
std::span<const std::string_view> wuerfeltext_zeilen(Wuerfeltext text);

// Clears the surface and prints the text line by line from the top left, every line indented
// by five character widths (one more width is kept free at the right). The font starts at
// grundgroesse points and shrinks in quarter points (down to 5) until the widest line and all lines
// fit into breite x hoehe of the surface's scale, so no line is cut off whatever font the platform
// substitutes. The size is the one at which every language's version fits, so a window shows
// both languages alike.
void wuerfeltext_drucken(Surface& flaeche, Wuerfeltext text, double breite, double hoehe,
                         double grundgroesse);

// The smallest font size wuerfeltext_drucken falls back to.
inline constexpr double kleinste_schriftgroesse = 5.0;

}  // namespace kit
