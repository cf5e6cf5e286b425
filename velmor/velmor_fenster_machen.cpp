/*
 * Builds Velmor's table on the caller's random source and clock.
 */
#include "alle_fenster.h"
#include "frm_Velmor.h"

std::unique_ptr<kit::Form> velmor::fenster_machen(const spiele::Umgebung& u) {
    return std::make_unique<frm_Velmor>(u.zufall, u.uhr);
}
