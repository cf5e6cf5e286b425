#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Runs the main loop as main() does, starts `trigger` from inside it, and returns exec()'s
// result once the program has ended: 0 when it ended itself, 1 when it was still running
// after `limitMs` (and was stopped by this helper).
inline int runUntilTheProgramEnds(const std::function<void()>& trigger, int limitMs = 5000) {
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    limit.start(limitMs);
    QTimer::singleShot(0, trigger);
    return QApplication::exec();
}
