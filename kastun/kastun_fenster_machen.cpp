/*
 * Creates the Kastun window from the surroundings its caller hands over in u.
 */
#include "alle_fenster.h"
#include "frm_Kastun.h"

std::unique_ptr<kit::Form> kastun::fenster_machen(const spiele::Umgebung& u) {
    return std::make_unique<frm_Kastun>(
        kit::Brettumgebung{u.zufall, u.uhr, u.verzeichnis, u.beenden});
}
