/*
 * Defines info and beschreibung and chains them by pointer: beschreibung points to info, info to
 * brk, and all three last for the whole run.
 */
#include "varnelle_beschreibung.h"

namespace varnelle {

namespace {

constexpr kit::Brkform brk{
    "Brenk'sche Würfel", kit::rgb(128, 255, 128), 6600,       5400, "mnu_deutsch",
    "&Deutsch",          "mnu_englisch",          "&Englisch"};

}  // namespace

const kit::Infobeschreibung info{6660, 4995, 6375, 4695, true, &brk};

const kit::Spielbeschreibung beschreibung{kennung, nullptr, &info, emblem};

}  // namespace varnelle
