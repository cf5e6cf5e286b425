#pragma once

// Every control a player can reach or read a value from has a name for assistive technology.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <string>

inline void expectEveryControlNamed(const QWidget& window, const std::string& where = {}) {
    int controls = 0;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QLineEdit*>(w) &&
            !qobject_cast<const QPlainTextEdit*>(w))
            continue;
        if (w->objectName().startsWith("qt_")) continue;  // Qt's own parts, such as the menu's
        ++controls;
        EXPECT_FALSE(w->accessibleName().isEmpty())
            << where << " " << w->objectName().toStdString() << " has no accessible name";
    }
    EXPECT_GT(controls, 0) << where;
}
