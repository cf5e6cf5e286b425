#pragma once

#include "brettanzeige.h"
#include "infobeschreibung.h"
#include "spielbeschreibung.h"
#include "statistik_layout.h"
#include "symbol.h"
#include "zeichnen.h"

namespace murrin {

// Who Murrin is to the desktop, and its icon.
inline constexpr kit::Programmkennung kennung{
    "org.brenkgames.Murrin", "Murrin", {{0, 128, 128}, {255, 255, 255}, {255, 0, 0}, 6}};

// Murrin's statistics: won, lost and drawn games, stake, credit and points.
extern const kit::Statistiklayout statistik;

// The end of a game: the money window waits after every outcome, a draw's too.
extern const kit::Partieende partieende;

// The rules window as every board game has it.
extern const kit::Infobeschreibung info;

// The emblem, drawn as Kastun's is.
inline constexpr kit::Emblemvariante emblem{4, 0, 14, 0, 2.8, 0};

// The game as the kit knows it.
extern const kit::Spielbeschreibung beschreibung;

}  // namespace murrin
