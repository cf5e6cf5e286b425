// The yardstick: a bare Qt window of a game's size with one label, built the same way.
#include <QLabel>
#include <memory>

#include "startup_harness.h"

using namespace kit;

int main(int argc, char** argv) {
    return runUntilFirstPaint(argc, argv, [] {
        auto w = std::make_unique<QWidget>();
        w->setFixedSize(750, 487);
        new QLabel("Machen Sie Ihr Spiel!", w.get());
        return w;
    });
}
