#pragma once

#include "surface.h"

namespace kit {

// The tables' dice information window frm_brk: title, background, designed outer size and
// the two commands of its own language menu.
struct Brkform {
    const char* titel;
    Rgb hintergrund;
    double breite, hoehe;  // designed outer size
    const char* deutsch_name;
    const char* deutsch_text;
    const char* englisch_name;
    const char* englisch_text;
};

// What a game's information windows differ in; the defaults are the board games' rules window.
struct Infobeschreibung {
    // frm_Regeln: designed outer size, the box txt_Regeln, and whether the box lets only the
    // arrow keys through (the tables) or is a plain read-only box (the board games).
    double regeln_breite = 8805, regeln_hoehe = 5565;
    double box_breite = 8535, box_hoehe = 5295;
    bool nur_pfeiltasten = false;
    // frm_brk, for the tables; the board games have frm_BRK.
    const Brkform* brk = nullptr;
};

}  // namespace kit
