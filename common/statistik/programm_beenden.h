#pragma once

#include <QString>
#include <functional>

#include "spielstand.h"
#include "statistik_layout.h"

namespace kit {

// The exit of a program that keeps a statistics file: writes the file if its values changed
// since they were read or last written, then ends the program by the kit's one exit path
// (kit::endProgram: every window closed, the last opened first). `beenden`, when given,
// replaces only the final end, so tests can keep their application running; the windows
// are closed all the same. Returns whether the file holds the values.
bool Programm_beenden(const Spielstand& stand, const Statistiklayout& layout,
                      const QString& verzeichnis = QString(),
                      const std::function<void()>& beenden = {});

}  // namespace kit
