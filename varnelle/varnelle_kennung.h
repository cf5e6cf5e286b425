#pragma once

#include "symbol.h"

namespace varnelle {

// Who Varnelle is to the desktop, and its icon.
inline constexpr kit::Programmkennung kennung{
    "org.brenkgames.Varnelle", "Varnelle", {{0, 0, 128}, {255, 255, 255}, {0, 0, 128}, 9}};

}  // namespace varnelle
