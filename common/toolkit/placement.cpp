/*
 * Computes a place for a window's frame, not its client area, and moves the window there. Both
 * movers take the size from outerSize and the limits from a screen's available geometry.
 * moveKeptOnScreen lets keptOnArea correct a wanted corner, while placeBeside picks a side first
 * and clamps the result itself.
 */
#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "common/toolkit/form.h"
#include "units.h"

namespace kit {

namespace {

// The frame is only known once the window system has shown the window.
QSize outerSize(const QWidget& w) {
    if (w.isVisible()) return w.frameGeometry().size();
    return w.size() + QSize(px(Form::frameWidth), px(Form::frameHeight));
}

}  // namespace

QPoint keptOnArea(QPoint topLeft, QSize outer, const QRect& area) {
    if (area.isEmpty()) return topLeft;
    const auto kept = [](int at, int size, int low, int high) {
        // Larger than the screen: as much of it on the screen as can be, from its corner.
        if (size > high + 1 - low || at < low) return low;
        // QRect's right and bottom are inclusive, hence the + 1: on 0 to 1919, a 300 wide window
        // asked for at 1950 goes to 1620.
        if (at > high) return high + 1 - size;
        return at;
    };
    return QPoint(kept(topLeft.x(), outer.width(), area.left(), area.right()),
                  kept(topLeft.y(), outer.height(), area.top(), area.bottom()));
}

void moveKeptOnScreen(QWidget& window, QPoint topLeft) {
    const QScreen* screen = QGuiApplication::screenAt(topLeft);
    // screenAt finds nothing for a point off every screen, so the window's own screen sets the
    // limits.
    if (!screen) screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    window.move(screen ? keptOnArea(topLeft, outerSize(window), screen->availableGeometry())
                       : topLeft);
}

void placeBeside(QWidget& window, const QWidget& other, Side preferred) {
    constexpr int gap = 8;
    const QRect target = other.frameGeometry();
    const QSize size = outerSize(window);
    const QScreen* screen = other.screen() ? other.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(target.topLeft(), size);

    const int left = target.left() - gap - size.width();
    const int right = target.right() + 1 + gap;
    const int roomLeft = target.left() - area.left();
    const int roomRight = area.right() + 1 - (target.right() + 1);
    const bool fitsLeft = left >= area.left();
    const bool fitsRight = right + size.width() <= area.right() + 1;

    bool toLeft = preferred == Side::Left;
    if (toLeft ? !fitsLeft : !fitsRight) {
        const bool fitsOther = toLeft ? fitsRight : fitsLeft;
        // With neither side fitting, equal room goes right. On 0 to 1919, beside a window from 400
        // to 1499, a 500 wide one has 400 left and 420 right: it goes right.
        toLeft = fitsOther ? !toLeft : roomLeft > roomRight;
    }
    int x = toLeft ? left : right;
    // The max keeps the upper bound from falling below the lower, which std::clamp requires; a
    // window too wide starts at the left edge.
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    const int y = std::clamp(target.top(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - size.height()));
    window.move(x, y);
}

}  // namespace kit
