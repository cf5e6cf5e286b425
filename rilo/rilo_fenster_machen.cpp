/*
 * Makes Rilo's window for a caller that brings its own clock and directory.
 */
#include "alle_fenster.h"
#include "frm_Rilo.h"

std::unique_ptr<kit::Form> rilo::fenster_machen(const spiele::Umgebung& u) {
    return std::make_unique<frm_Rilo>(
        kit::Brettumgebung{u.zufall, u.uhr, u.verzeichnis, u.beenden});
}
