#pragma once

#include "brettanzeige.h"
#include "murrin_spiel.h"
#include "spielbeschreibung.h"

namespace murrin {

inline constexpr kit::Programmkennung kennung{
    spiel::id, spiel::name, {{0, 128, 128}, {255, 255, 255}, {255, 0, 0}, 6}};

// Murrin's statistics: won, lost and drawn games, stake, credit and points.
extern const kit::Statistiklayout statistik;

// The end of a game: the money window waits after every outcome, a draw's too.
extern const kit::Partieende partieende;
extern const kit::Infobeschreibung info;

// The emblem, drawn as Kastun's is.
inline constexpr kit::Emblemvariante emblem{4, 0, 14, 0, 2.8, 0};
extern const kit::Spielbeschreibung beschreibung;

}  // namespace murrin
