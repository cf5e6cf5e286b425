#pragma once

// A game's description: what the kit needs to know of a game, held once in the game's own
// folder as a plain constant (rilo::beschreibung, for example). It links no Qt, and it
// brings every kit type a game's description header declares.

#include "infobeschreibung.h"
#include "statistik_layout.h"
#include "symbol.h"
#include "zeichnen.h"

namespace kit {

struct Spielbeschreibung {
    // Who the game is to the desktop (application id, name, from its spiel.ini) and its icon.
    Programmkennung kennung;
    // The statistics file and window; none: the game keeps no statistics.
    const Statistiklayout* statistik = nullptr;
    // The rules and dice information windows the kit makes; none: the game has its own.
    const Infobeschreibung* info = nullptr;
    // The emblem's strokes; where it stands is the window's.
    Emblemvariante emblem = {};
};

}  // namespace kit
