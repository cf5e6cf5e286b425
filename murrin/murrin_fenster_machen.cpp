/*
 * Creates the Murrin window from the surroundings its caller hands over in u.
 */
#include "alle_fenster.h"
#include "frm_Murrin.h"

std::unique_ptr<kit::Form> murrin::fenster_machen(const spiele::Umgebung& u) {
    return std::make_unique<frm_Murrin>(
        kit::Brettumgebung{u.zufall, u.uhr, u.verzeichnis, u.beenden});
}
