// The yardstick: a bare Qt window of a game's size with one label, and none of the kit's code
// (no style, face, palette or translator of ours), so that everything the games add is
// measured against what Qt alone costs.
#include <QApplication>
#include <QLabel>

#include "startup_harness.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setFixedSize(750, 487);
    new QLabel("Machen Sie Ihr Spiel!", &w);
    FirstPaintQuit quit(&w);
    app.installEventFilter(&quit);
    w.show();
    return app.exec();
}
