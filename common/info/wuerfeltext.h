#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/regeln/text.h"
#include "surface.h"

namespace kit {

// The text about the Brenk dice that the dice information windows print: its heading and
// the rest, each one marked text of several lines. The board games' and the tables' windows
// print the same German; their English headings differ.
extern const Katalogtext Wuerfelkopf_BRK;
extern const Katalogtext Wuerfelkopf_brk;
extern const char* const Wuerfelrumpf;

using Textzeilen = std::vector<std::string>;

// The lines in print order, an empty line first: heading, then the rest. UTF-8.
Textzeilen wuerfeltext_zeilen(std::string_view kopf, std::string_view rumpf);
// The German lines.
Textzeilen wuerfeltext_deutsch();

// Clears the surface and prints the lines from the top left, every line indented by five
// character widths (one more width is kept free at the right). The font starts at
// grundgroesse points and shrinks in quarter points (down to 5) until the widest line and all
// lines of `zeilen` and of every version in `alle` fit into breite x hoehe of the surface's
// scale, so no line is cut off whatever font the platform substitutes, and a window shows its
// languages alike.
void wuerfeltext_drucken(Surface& flaeche, const Textzeilen& zeilen,
                         std::span<const Textzeilen> alle, double breite, double hoehe,
                         double grundgroesse);

// The smallest font size wuerfeltext_drucken falls back to.
inline constexpr double kleinste_schriftgroesse = 5.0;

}  // namespace kit
