#pragma once

#include <QString>
#include <functional>

#include "spielstand.h"
#include "statistik_layout.h"

namespace kit {

class frm_Statistik;

// The steps of the program shell's statistics and exit (programmfenster.h).

// The end of a program by the kit's one exit path (kit::endProgram: every window closed, the
// last opened first). `beenden`, when given, replaces only the final end, so tests can keep
// their application running; the windows are closed all the same.
void Programm_schliessen(const std::function<void()>& beenden = {});

// The exit of a program that keeps a statistics file: writes the file if its values changed
// since they were read or last written, then ends the program by Programm_schliessen. Returns
// whether the file holds the values.
bool Programm_beenden(const Spielstand& stand, const Statistiklayout& layout,
                      const QString& verzeichnis = QString(),
                      const std::function<void()>& beenden = {});

// The end of a game: the total set from its parts, the file written at once, so that a crash
// or a kill loses nothing won or lost, and the statistics window, if it is shown, painted
// with the new counts. Returns whether the file holds the values.
bool Partie_sichern(Spielstand& stand, const Statistiklayout& layout, const QString& verzeichnis,
                    frm_Statistik* fenster);

// For a game that keeps its total right whatever the file said (not the boards, whose file
// keeps its total until the statistics window sums up): the total set from its parts, then
// the file written if that or anything else changed. Endstand_sichern is the save at the end
// of the session; Programm_mit_Endstand_beenden goes on to Programm_beenden.
bool Endstand_sichern(Spielstand& stand, const Statistiklayout& layout,
                      const QString& verzeichnis = QString());
bool Programm_mit_Endstand_beenden(Spielstand& stand, const Statistiklayout& layout,
                                   const QString& verzeichnis = QString(),
                                   const std::function<void()>& beenden = {});

}  // namespace kit
