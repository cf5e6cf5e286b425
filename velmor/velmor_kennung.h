#pragma once

#include "symbol.h"

namespace velmor {

// Who Velmor is to the desktop, and its icon.
inline constexpr kit::Programmkennung kennung{
    "org.brenkgames.Velmor", "Velmor", {{0, 128, 0}, {255, 255, 255}, {128, 0, 0}, 7}};

}  // namespace velmor
