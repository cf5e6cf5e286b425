/*
 * Defines Velmor's info and beschreibung, linked by pointers down to brk. The extern declarations
 * in the header let other sources use them, as a const object would otherwise be local to this
 * one.
 */
#include "velmor_beschreibung.h"

namespace velmor {

namespace {

constexpr kit::Brkform brk{"Die Brenk'schen Würfel",
                           kit::rgb(128, 255, 255),
                           6810,
                           5460,
                           "mnu_Deutsch",
                           "&Deutsch",
                           "mnu_English",
                           "&English"};

}  // namespace

const kit::Infobeschreibung info{6960, 6255, 6735, 6015, true, &brk};

const kit::Spielbeschreibung beschreibung{kennung, nullptr, &info, emblem};

}  // namespace velmor
