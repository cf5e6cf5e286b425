#pragma once

#include <QString>
#include <functional>

#include "spielstand.h"
#include "statistik_layout.h"

namespace kit {

// Writes the statistics file, hides every window of the program (the last opened first)
// and ends the program. `beenden` replaces the final quit, so tests can keep their
// application running. Returns whether the file was written.
bool Programm_beenden(const Spielstand& stand, Programm programm,
                      const QString& verzeichnis = QString(),
                      const std::function<void()>& beenden = {});

}  // namespace kit
