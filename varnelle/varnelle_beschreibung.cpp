/*
 * Builds the constants that describe Varnelle to the kit. info holds the address of brk and
 * beschreibung that of info, so they live at namespace scope.
 */
#include "varnelle_beschreibung.h"

#include "common/regeln/text.h"

namespace varnelle {

namespace {

constexpr kit::Brkform brk{QT_TRANSLATE_NOOP("brenk", "Brenk'sche Würfel"),
                           kit::rgb(128, 255, 128),
                           6600,
                           5400,
                           "mnu_deutsch",
                           QT_TRANSLATE_NOOP("brenk", "&Deutsch"),
                           "mnu_englisch",
                           QT_TRANSLATE_NOOP("brenk", "&Englisch")};

}  // namespace

// External only through the header's extern; a bare const would be file-local.
const kit::Infobeschreibung info{6660, 4995, 6375, 4695, true, &brk};

const kit::Spielbeschreibung beschreibung{kennung, nullptr, &info, emblem};

}  // namespace varnelle
