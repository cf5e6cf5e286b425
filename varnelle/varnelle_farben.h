#pragma once

#include "surface.h"

namespace varnelle {

inline constexpr Rgb Fensterfarbe = rgb(0, 0, 64);
inline constexpr Rgb Rot = rgb(255, 0, 0);
inline constexpr Rgb Blau = rgb(0, 0, 255);

// The fixed colour of field `index` (0 to 80): red on the diagonal, blue for the pairs of
// one die group, the others by the distance of their two numbers.
Rgb Feldfarbe(int index);

}  // namespace varnelle
