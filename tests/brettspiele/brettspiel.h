#pragma once

// The board games side by side: what each board shows of its own. Each game with a board
// window registers it in tests/brettspiele/<program>_brettspiel.cpp, which the build picks up
// from the list of games; its window comes from the registry of every game (alle_fenster.h).

#include <QColor>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "brettfenster.h"

namespace brettspiele {

// Object name and caption; an empty name stands for the window title.
using Captions = std::vector<std::pair<std::string, std::string>>;

struct BoardGame {
    const char* name;  // as the registry has it
    const char* statisticsCommand;
    bool orderedThrow;  // the dice land in their own places
    double scaleWidth, scaleHeight;
    // The menu bar's entries by object name, a menu's own entries in brackets.
    const char* menuBar;
    Captions statisticsAtStart;
    Captions statisticsSwitchedBack;
    // The one pip of a 1 in the first place, and its colour.
    double pipX, pipY;
    QColor colour;
};

// Registers a board game; one static object per game file.
struct BoardGameRegistration {
    explicit BoardGameRegistration(BoardGame g);
};
// Every registered board game, in the registry's order.
std::vector<BoardGame> boardGames();
// The registry's names of the games whose window is a board window.
std::vector<std::string> boardsOfTheRegistry();

// The game's window, made by the registry.
std::unique_ptr<kit::Brettfenster> make(const BoardGame& g, const kit::Brettumgebung& u);

// The menu bar most boards have, and the statistics captions of the boards that count draws.
inline constexpr const char* StandardMenuBar =
    "mnu_Spiel[mnu_neu,mnu_exit] mnu_Optionen[mnu_Statistik] mnu_Regeln mnu_BrenkWuerfel "
    "mnu_Geld mnu_Sprache";
inline const Captions WithDrawsAtStart{
    {"", "Statistik"},           {"lbl_Spiele(1)", "gewonnen:"}, {"lbl_Spiele(2)", "verloren:"},
    {"lbl_Spiele(3)", "remis:"}, {"lbl_Spiele(4)", "Spiele:"},   {"lbl_Spiele(5)", "Prozent:"},
    {"cmd_loeschen", "&Löschen"}};
inline const Captions WithDrawsSwitchedBack{
    {"", "Statistik"},           {"lbl_Spiele(1)", "gewonnen"}, {"lbl_Spiele(2)", "verloren"},
    {"lbl_Spiele(3)", "remis"},  {"lbl_Spiele(4)", "Spiele"},   {"lbl_Spiele(5)", "Prozent"},
    {"cmd_loeschen", "&löschen"}};

}  // namespace brettspiele
