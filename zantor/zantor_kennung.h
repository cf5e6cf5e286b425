#pragma once

#include "symbol.h"

namespace zantor {

// Who Zantor Solo is to the desktop, and its icon.
inline constexpr kit::Programmkennung kennung{
    "org.brenkgames.ZantorSolo", "Zantor Solo", {{192, 192, 192}, {0, 0, 0}, {255, 255, 255}, 1}};

}  // namespace zantor
