#pragma once

#include "surface.h"

namespace varnelle {

inline constexpr kit::Rgb Fensterfarbe = kit::rgb(0, 0, 64);

// The fixed colour of field `index` (0 to 80): red on the diagonal, blue for the pairs of
// one die group, the others by the distance of their two numbers.
kit::Rgb Feldfarbe(int index);

}  // namespace varnelle
