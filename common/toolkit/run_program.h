#pragma once

// A game's main(): the game's description and a way to make its window, nothing else. The
// application is set up as every program of the collection, one copy runs per data folder,
// and the window is made from a clock-seeded random source, shown and ended with the session:
//
//     int main(int argc, char** argv) {
//         return kit::run_program(argc, argv, kastun::beschreibung, [](kit::RandomSource& zufall) {
//             return std::make_unique<kastun::frm_Kastun>(...);
//         });
//     }

#include <QApplication>

#include "common/regeln/zufall.h"
#include "common/toolkit/app.h"
#include "common/toolkit/program.h"
#include "common/toolkit/program_instance.h"
#include "spielbeschreibung.h"

namespace kit {

template <class MakeWindow>
int run_program(int argc, char** argv, const Spielbeschreibung& spiel, MakeWindow make_window) {
    prepareScale();
    QApplication app(argc, argv);
    setUpApplication(app);
    registerProgram(app, spiel.kennung);
    ProgramInstance instance(spiel.kennung.id);
    // Before the window reads its file.
    if (instance.runsElsewhere()) return 0;
    ClockSeededRandom zufall;
    const auto window = make_window(zufall);
    window->show();
    instance.follow(*window);
    return QApplication::exec();
}

}  // namespace kit
