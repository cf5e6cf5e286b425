#pragma once

// A window larger than the screen must keep its title bar and menu where the player can
// reach them: its corner inside the screen's available area, at the area's edge on the side
// where it does not fit.

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

inline void expectTitleBarAndMenuOnScreen(const QWidget& window, const QWidget& menu) {
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(area.contains(frame.topLeft()));
    if (frame.width() > area.width()) {
        EXPECT_EQ(frame.left(), area.left());
    }
    if (frame.height() > area.height()) {
        EXPECT_EQ(frame.top(), area.top());
    }
    EXPECT_TRUE(area.contains(menu.mapToGlobal(QPoint(0, 0))));
}
