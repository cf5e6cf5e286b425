/*
 * A single-shot timer and an event filter on the whole application work against one flag: the
 * timer's end sets the flash time to 0, the next input puts back the value read at construction.
 */
#include "caret_rest.h"

#include <QApplication>
#include <QEvent>

namespace kit {

CaretRest::CaretRest(QApplication& app, int restMilliseconds)
    : QObject(&app), flashTime_(QApplication::cursorFlashTime()) {
    timer_.setSingleShot(true);
    timer_.setInterval(restMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &CaretRest::rest);
    app.installEventFilter(this);
    timer_.start();
}

void CaretRest::rest() {
    resting_ = true;
    // A flash time of none stops the blinking of every text box at once, caret shown.
    QApplication::setCursorFlashTime(0);
}

bool CaretRest::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::InputMethod:
            if (resting_) {
                resting_ = false;
                QApplication::setCursorFlashTime(flashTime_);
            }
            // Starting a running timer begins its interval anew, so the rest comes only after a
            // full interval without input.
            timer_.start();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace kit
