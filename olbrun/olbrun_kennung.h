#pragma once

#include "symbol.h"

namespace olbrun {

// Who Olbrun is to the desktop, and its icon.
inline constexpr kit::Programmkennung kennung{
    "org.brenkgames.Olbrun", "Olbrun", {{128, 0, 128}, {255, 255, 0}, {0, 0, 0}, 4}};

}  // namespace olbrun
