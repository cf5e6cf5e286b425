#include "wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace kit {

namespace {

QElapsedTimer& monotonicClock() {
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

}  // namespace

double monotonicSeconds() {
    return static_cast<double>(monotonicClock().nsecsElapsed()) * 1e-9;
}

void waitFor(double seconds) {
    const double end = monotonicSeconds() + seconds;
    for (double left = seconds; left > 0; left = end - monotonicSeconds()) {
        // A nested loop ended by a timer sleeps in the event dispatcher; the timer is
        // started before exec() so it cannot be missed.
        QEventLoop loop;
        QTimer::singleShot(std::max(1, static_cast<int>(left * 1000.0 + 0.5)), Qt::PreciseTimer,
                           &loop, &QEventLoop::quit);
        // exec() refuses to run once the application is quitting.
        if (loop.exec() != 0) break;
    }
}

void letEventsRun() {
    QCoreApplication::processEvents();
}

}  // namespace kit
