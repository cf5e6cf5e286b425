#pragma once

#include "symbol.h"

namespace rilo {

// Who Rilo is to the desktop, and its icon.
inline constexpr kit::Programmkennung kennung{
    "org.brenkgames.Rilo", "Rilo", {{0, 0, 64}, {255, 0, 0}, {255, 255, 255}, 3}};

}  // namespace rilo
