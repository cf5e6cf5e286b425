// Start-up of a game as a player starts it: linked with the game's own main(), this ends the
// program once its window has painted completely. Qt calls the function below as soon as
// main() has made the application.
#include <QCoreApplication>

#include "startup_harness.h"

namespace {

void quitAtFirstPaint() {
    auto* quit = new FirstPaintQuit;
    quit->setParent(qApp);
    qApp->installEventFilter(quit);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(quitAtFirstPaint)
