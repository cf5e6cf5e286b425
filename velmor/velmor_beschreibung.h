#pragma once

#include "spielbeschreibung.h"
#include "velmor_spiel.h"

namespace velmor {

inline constexpr kit::Programmkennung kennung{
    spiel::id, spiel::name, {{0, 128, 0}, {255, 255, 255}, {128, 0, 0}, 7}};

// The rules window and the dice information window with its own language menu.
extern const kit::Infobeschreibung info;

// The emblem: the strokes end low at the right.
inline constexpr kit::Emblemvariante emblem{4, 0, 50, 0, 2.5, 0};
extern const kit::Spielbeschreibung beschreibung;

}  // namespace velmor
