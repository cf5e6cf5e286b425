/*
 * Builds Varnelle's table on the caller's random source and clock.
 */
#include "alle_fenster.h"
#include "frm_Varnelle.h"

std::unique_ptr<kit::Form> varnelle::fenster_machen(const spiele::Umgebung& u) {
    return std::make_unique<frm_Varnelle>(u.zufall, u.uhr);
}
