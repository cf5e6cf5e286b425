#pragma once

// A game's main(): the application set up as every program of the collection, one running
// copy per data folder, the game's window made from a clock-seeded random source and shown:
//
//     int main(int argc, char** argv) {
//         return kit::run_program(argc, argv, kastun::kennung, [](kit::RandomSource& zufall) {
//             return std::make_unique<kastun::frm_Kastun>(...);
//         });
//     }

#include <QApplication>

#include "common/regeln/zufall.h"
#include "common/toolkit/app.h"
#include "common/toolkit/program.h"
#include "common/toolkit/program_instance.h"

namespace kit {

template <class MakeWindow>
int run_program(int argc, char** argv, const Programmkennung& kennung, MakeWindow make_window) {
    prepareScale();
    QApplication app(argc, argv);
    setUpApplication(app);
    registerProgram(app, kennung);
    ProgramInstance instance(kennung.id);
    // Before the window reads its file.
    if (instance.runsElsewhere()) return 0;
    ClockSeededRandom zufall;
    const auto window = make_window(zufall);
    window->show();
    instance.follow(*window);
    return QApplication::exec();
}

}  // namespace kit
