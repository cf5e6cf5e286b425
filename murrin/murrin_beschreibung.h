#pragma once

#include "infobeschreibung.h"
#include "statistik_layout.h"

namespace murrin {

// Murrin's statistics: won, lost and drawn games, stake, credit and points.
extern const kit::Statistiklayout statistik;

// The rules window as every board game has it.
extern const kit::Infobeschreibung info;

}  // namespace murrin
