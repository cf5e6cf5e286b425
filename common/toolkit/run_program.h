#pragma once

// A game's main(): the game's description and a way to make its window, nothing else. The
// command line is read, the application set up as every program of the collection, the data
// folder found, one copy runs per data folder, and the window is made from a clock-seeded
// random source, shown and ended with the session:
//
//     int main(int argc, char** argv) {
//         return kit::run_program(argc, argv, kastun::beschreibung, [](kit::RandomSource& zufall) {
//             return std::make_unique<kastun::frm_Kastun>(...);
//         });
//     }

#include <QApplication>

#include "common/regeln/zufall.h"
#include "common/toolkit/app.h"
#include "common/toolkit/command_line.h"
#include "common/toolkit/data_folder.h"
#include "common/toolkit/program.h"
#include "common/toolkit/program_instance.h"
#include "spielbeschreibung.h"

namespace kit {

template <class MakeWindow>
int run_program(int argc, char** argv, const Spielbeschreibung& spiel, MakeWindow make_window) {
    const Programmkennung& kennung = spiel.kennung;
    CommandLine options;
    if (const auto end = readCommandLine(argc, argv, kennung, options)) return *end;
    prepareScale();
    QApplication app(argc, argv);
    setUpApplication(app);
    registerProgram(app, kennung);
    const DataFolder folder(QString::fromUtf8(kennung.id), options.dataFolder);
    ProgramInstance instance(QString::fromUtf8(kennung.id), folder.path());
    // Before the window reads its file.
    if (instance.runsElsewhere()) return instance.exitStatus();
    if (spiel.statistik)
        folder.takeOverOldFiles({QString::fromLatin1(spiel.statistik->datei.data(),
                                                     qsizetype(spiel.statistik->datei.size()))});
    setDataFolder(folder.path(), folder.isTemporary());
    ClockSeededRandom zufall;
    const auto window = make_window(zufall);
    window->show();
    instance.follow(*window);
    return QApplication::exec();
}

}  // namespace kit
