#pragma once

#include <QList>

class QWidget;

namespace kit {

// The one way out of every program.
//
// The program shell (common/shell/programmfenster.h) calls endProgram() on the exit command
// and on its main window's close, after writing what must be kept.
//
// It ends the program whatever windows are open. Every visible top-level window is hidden,
// the last opened first; side windows that only hide when closed cannot hold the program
// up, modal windows and running waits return at once, and the main event loop ends once the
// handler that called it has returned. QCoreApplication::quit() is no substitute: it asks
// every window to close first, and a window that only hides cancels the quit. Calls made
// while it runs are ignored. Outside a running event loop it only hides the windows.
void endProgram();

// Hides every visible top-level window, the last opened first, and leaves the event loop
// running (for a caller that ends the program its own way).
void closeAllWindows();

// The top-level windows in the order they were last shown, the most recent last. Every
// Form starts the record; windows shown before the first Form was made are not in it.
QList<QWidget*> windowsInOpeningOrder();

// Starts recording the order in which windows are shown; Form's constructor calls it.
void trackWindowOrder();

}  // namespace kit
