#pragma once

#include "symbol.h"

namespace murrin {

// Who Murrin is to the desktop, and its icon.
inline constexpr kit::Programmkennung kennung{
    "org.brenkgames.Murrin", "Murrin", {{0, 128, 128}, {255, 255, 255}, {255, 0, 0}, 6}};

}  // namespace murrin
