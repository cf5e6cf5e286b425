#pragma once

#include "infobeschreibung.h"

namespace varnelle {

// The rules window and the dice information window with its own language menu.
extern const kit::Infobeschreibung info;

}  // namespace varnelle
