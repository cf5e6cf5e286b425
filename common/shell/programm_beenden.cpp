/*
 * Saves a game's counters and ends the program. The functions with Endstand in their names first
 * set the total from its parts, so a total that this corrects is seen by the check for changes and
 * written. Saving comes before closing on each exit.
 */
#include "programm_beenden.h"

#include "end_program.h"
#include "frm_Statistik.h"
#include "statistik_datei.h"
#include "statistik_format.h"

namespace kit {

void Programm_schliessen(const std::function<void()>& beenden) {
    if (beenden) {
        kit::closeAllWindows();
        beenden();
    } else {
        kit::endProgram();
    }
}

bool Programm_beenden(const Spielstand& stand, const Statistiklayout& layout,
                      const QString& verzeichnis, const std::function<void()>& beenden) {
    const bool gespeichert = Statistik_speichern_wenn_geaendert(stand, layout, verzeichnis);
    // A failed write does not stop the exit; it shows only in the return value.
    Programm_schliessen(beenden);
    return gespeichert;
}

bool Partie_sichern(Spielstand& stand, const Statistiklayout& layout, const QString& verzeichnis,
                    frm_Statistik* fenster) {
    gesamte_partien_setzen(stand, layout);
    const bool gespeichert = Statistik_speichern(stand, layout, verzeichnis);
    // Null means there is no window to paint; a hidden one is skipped because its showEvent paints
    // the current counts.
    if (fenster && fenster->isVisible()) fenster->aktualisieren();
    return gespeichert;
}

bool Endstand_sichern(Spielstand& stand, const Statistiklayout& layout,
                      const QString& verzeichnis) {
    gesamte_partien_setzen(stand, layout);
    return Statistik_speichern_wenn_geaendert(stand, layout, verzeichnis);
}

bool Programm_mit_Endstand_beenden(Spielstand& stand, const Statistiklayout& layout,
                                   const QString& verzeichnis,
                                   const std::function<void()>& beenden) {
    gesamte_partien_setzen(stand, layout);
    return Programm_beenden(stand, layout, verzeichnis, beenden);
}

}  // namespace kit
