#pragma once

// What the games' screenshot scenes (<folder>/<program>_screenshot.cpp) play their windows
// with. A scene makes its window with forced throws, plays it a little and returns the
// picture; the tool saves it as <program>.png. Every helper stops the tool at a control
// that is not there.
#include <QImage>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "scripted_random.h"

namespace screenshot {

template <class W>
W* child(QWidget& window, const QString& name) {
    W* w = window.findChild<W*>(name);
    if (!w) {
        std::fprintf(stderr, "no control %s\n", qPrintable(name));
        std::exit(1);
    }
    return w;
}

void click(QWidget& window, const QString& name, int times = 1);

// Shows the window and waits until it has painted.
void show(QWidget& w);

// Windows side by side on a neutral background.
QImage sideBySide(std::initializer_list<QImage> images);

// The draws of a common throw that shows q1, q2, q3 in places 1, 2, 3.
void mixedThrow(ScriptedRandom& src, int q1, int q2, int q3);

// A click on the field (row, column) of a board picture of 9 x 9 fields.
void clickField(QWidget& board, int row, int column);

}  // namespace screenshot
