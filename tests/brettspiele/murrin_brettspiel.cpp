/*
 * Registers Murrin for the shared board tests; unlike Kastun's, its dice land in their own places,
 * so throws are pushed ordered.
 */
#include "brettspiel.h"

namespace {

using namespace brettspiele;

const BoardGameRegistration spiel{{
    .name = "Murrin",
    .statisticsCommand = "mnu_Statistik",
    .orderedThrow = true,
    .scaleWidth = 500,
    .scaleHeight = 420,
    .menuBar = StandardMenuBar,
    .statisticsAtStart = WithDrawsAtStart,
    .statisticsSwitchedBack = WithDrawsSwitchedBack,
    .pipX = 255 + 25,
    .pipY = 345 + 25,
    .colour = QColor(0, 0, 255),
}};

}  // namespace
