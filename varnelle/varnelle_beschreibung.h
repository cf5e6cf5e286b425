#pragma once

#include "spielbeschreibung.h"
#include "varnelle_spiel.h"

namespace varnelle {

inline constexpr kit::Programmkennung kennung{
    spiel::id, spiel::name, {{0, 0, 128}, {255, 255, 255}, {0, 0, 128}, 9}};

// The rules window and the dice information window with its own language menu.
extern const kit::Infobeschreibung info;

// The emblem, drawn as Velmor's is.
inline constexpr kit::Emblemvariante emblem{4, 0, 50, 0, 2.5, 0};
extern const kit::Spielbeschreibung beschreibung;

}  // namespace varnelle
