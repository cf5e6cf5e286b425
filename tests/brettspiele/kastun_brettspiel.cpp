/*
 * Registers Kastun for the shared board tests, with mixed dice, the standard menu bar and
 * statistics that count draws.
 */
#include "brettspiel.h"

namespace {

using namespace brettspiele;

const BoardGameRegistration spiel{{
    .name = "Kastun",
    .statisticsCommand = "mnu_Statistik",
    .orderedThrow = false,
    .scaleWidth = 495,
    .scaleHeight = 400,
    .menuBar = StandardMenuBar,
    .statisticsAtStart = WithDrawsAtStart,
    .statisticsSwitchedBack = WithDrawsSwitchedBack,
    .pipX = 250 + 25,
    .pipY = 330 + 25,
    .colour = QColor(128, 0, 128),
}};

}  // namespace
