#include "clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace kit {

namespace {

const QElapsedTimer& startTimer() {
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

}  // namespace

double MonotonicClock::now() const {
    return static_cast<double>(startTimer().nsecsElapsed()) * 1e-9;
}

void MonotonicClock::waitUntil(double time) {
    for (double left = time - now(); left > 0; left = time - now()) {
        // A nested loop ended by a timer sleeps in the event dispatcher; the timer is
        // started before exec() so it cannot be missed.
        QEventLoop loop;
        QTimer::singleShot(std::max(1, static_cast<int>(left * 1000.0 + 0.5)), Qt::PreciseTimer,
                           &loop, &QEventLoop::quit);
        // exec() refuses to run once the application is quitting.
        if (loop.exec() != 0) break;
    }
}

Clock& systemClock() {
    static MonotonicClock clock;
    return clock;
}

void letEventsRun() {
    QCoreApplication::processEvents();
}

void FakeClock::waitUntil(double time) {
    // An action may schedule more or wait itself; take one at a time.
    while (!due_.empty() && due_.begin()->first <= time) {
        auto next = due_.extract(due_.begin());
        now_ = std::max(now_, next.key());
        next.mapped()();
        letEventsRun();
    }
    now_ = std::max(now_, time);
    letEventsRun();
}

void FakeClock::at(double time, std::function<void()> action) {
    due_.emplace(time, std::move(action));
}

}  // namespace kit
