#pragma once

#include <QString>
#include <optional>

#include "symbol.h"

namespace kit {

// What the player asked for on the command line.
struct CommandLine {
    // --data-folder DIR, as an absolute path; empty: the program finds its own.
    QString dataFolder;
};

// Reads the command line the way Debian's desktop games do, before the QApplication is made,
// so that neither --help nor --version needs a display:
//
//     kit::CommandLine options;
//     if (const auto end = kit::readCommandLine(argc, argv, kennung, options)) return *end;
//
// --help prints a usage and --version the game's name and the collection's version to standard
// output (status 0); an unknown option or argument is one line on standard error (status 2);
// without a graphical display to show the window on, one line says so (status 1), where Qt
// would abort. Qt's own options (-platform, -display, -style, ...) are left to Qt.
std::optional<int> readCommandLine(int argc, char** argv, const Programmkennung& kennung,
                                   CommandLine& options);

// Whether a window can be shown: a display is named (DISPLAY, WAYLAND_DISPLAY, -display) or the
// platform chosen (QT_QPA_PLATFORM, -platform) needs none, as offscreen does.
bool hasDisplay(int argc, char** argv);

}  // namespace kit
