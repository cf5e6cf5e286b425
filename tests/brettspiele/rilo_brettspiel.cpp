/*
 * Registers Rilo for the shared board tests, with a menu bar and statistics captions of its own,
 * since it counts points and no draws.
 */
#include "brettspiel.h"

namespace {

using namespace brettspiele;

// The pip's centre, 275 by 355, is given in the 495 by 400 scale and not in pixels: on a canvas
// 990 wide at device pixel ratio 1 the test looks for it at x = 275 * 990 / 495 = 550.
const BoardGameRegistration spiel{{
    .name = "Rilo",
    .statisticsCommand = "mnu_Option(3)",
    .orderedThrow = false,
    .scaleWidth = 495,
    .scaleHeight = 400,
    .menuBar = "mnu_Spiel[mnu_neu,mnu_exit] mnu_Optionen[mnu_Option(1),mnu_Option(2),"
               "mnu_Option(3)] mnu_Regeln mnu_BrenkWuerfel mnu_Geld mnu_Sprache",
    .statisticsAtStart = {{"", "Statistik"},
                          {"Label(0)", "gewonnene Spiele:"},
                          {"Label(1)", "verlorene Spiele:"},
                          {"Label(2)", "gesamte Spiele:"},
                          {"Label(3)", "Prozent:"},
                          {"Label(4)", "Punkte:"},
                          {"cmd_loeschen", "&Löschen"}},
    .statisticsSwitchedBack = {{"", "Statistik"},
                               {"Label(0)", "gewonnene Partien"},
                               {"Label(1)", "verlorene Partien"},
                               {"Label(2)", "Gesamt-Anzahl"},
                               {"Label(3)", "Prozent"},
                               {"Label(4)", "Punkte"},
                               {"cmd_loeschen", "&löschen"}},
    .pipX = 250 + 25,
    .pipY = 330 + 25,
    .colour = QColor(128, 0, 128),
}};

}  // namespace
