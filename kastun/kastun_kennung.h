#pragma once

#include "symbol.h"

namespace kastun {

// Who Kastun is to the desktop, and its icon.
inline constexpr kit::Programmkennung kennung{
    "org.brenkgames.Kastun", "Kastun", {{0, 0, 128}, {0, 0, 255}, {255, 255, 255}, 5}};

}  // namespace kastun
