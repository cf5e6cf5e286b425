#include "programm_beenden.h"

#include <QApplication>
#include <QWidget>
#include <ranges>

#include "statistik_datei.h"

namespace kit {

bool Programm_beenden(const Spielstand& stand, Programm programm, const QString& verzeichnis,
                      const std::function<void()>& beenden) {
    const bool gespeichert = Statistik_speichern(stand, programm, verzeichnis);
    // Top-level widgets come in the order they were made; close the newest first.
    const QWidgetList fenster = QApplication::topLevelWidgets();
    for (QWidget* w : std::views::reverse(fenster)) {
        if (w->isVisible()) w->hide();
    }
    if (beenden) {
        beenden();
    } else {
        QCoreApplication::quit();
    }
    return gespeichert;
}

}  // namespace kit
