#pragma once

#include "info_fenster.h"
#include "surface.h"

namespace kit {

// What the tables' copies of frm_brk differ in.
struct Brkform {
    const char* titel;
    Rgb hintergrund;
    double breite, hoehe;  // designed outer size
    const char* deutsch_name;
    const char* deutsch_text;
    const char* englisch_name;
    const char* englisch_text;
};

// Everything the information windows of one program differ in.
struct Infobeschreibung {
    // frm_Regeln: designed outer size, the box txt_Regeln, and whether the box lets only the
    // arrow keys through (the tables) or is a plain read-only box (the board games).
    double regeln_breite, regeln_hoehe;
    double box_breite, box_hoehe;
    bool nur_pfeiltasten;
    // frm_brk, for the tables; the board games have frm_BRK.
    const Brkform* brk;
};

const Infobeschreibung& infobeschreibung(Infoprogramm programm);

}  // namespace kit
