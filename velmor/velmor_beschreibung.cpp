/*
 * Builds the constants that describe Velmor to the kit. info holds the address of brk and
 * beschreibung that of info, so they live at namespace scope.
 */
#include "velmor_beschreibung.h"

#include "common/regeln/text.h"

namespace velmor {

namespace {

constexpr kit::Brkform brk{QT_TRANSLATE_NOOP("brenk", "Die Brenk'schen Würfel"),
                           kit::rgb(128, 255, 255),
                           6810,
                           5460,
                           "mnu_Deutsch",
                           QT_TRANSLATE_NOOP("brenk", "&Deutsch"),
                           "mnu_English",
                           QT_TRANSLATE_NOOP("brenk", "&English")};

}  // namespace

// External only through the header's extern; a bare const would be file-local.
const kit::Infobeschreibung info{6960, 6255, 6735, 6015, true, &brk};

const kit::Spielbeschreibung beschreibung{kennung, nullptr, &info, emblem};

}  // namespace velmor
