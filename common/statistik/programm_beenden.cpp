/*
 * Writes changed counters first, then ends the program: a given beenden runs once the windows are
 * closed, otherwise endProgram does the whole exit.
 */
#include "programm_beenden.h"

#include "end_program.h"
#include "statistik_datei.h"

namespace kit {

bool Programm_beenden(const Spielstand& stand, const Statistiklayout& layout,
                      const QString& verzeichnis, const std::function<void()>& beenden) {
    const bool gespeichert = Statistik_speichern_wenn_geaendert(stand, layout, verzeichnis);
    if (beenden) {
        kit::closeAllWindows();
        beenden();
    } else {
        kit::endProgram();
    }
    return gespeichert;
}

}  // namespace kit
