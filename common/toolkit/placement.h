#pragma once

#include <QWidget>

namespace kit {

enum class Side { Left, Right };

// Puts a window beside another one without covering it: on the preferred side when the
// screen has room there, else on the other side, else on the side with more room, kept on
// the screen. The tops are aligned as far as the screen allows.
void placeBeside(QWidget& window, const QWidget& other, Side preferred);

// Where a window's frame of a size goes when asked for at a place: there, unless its top left
// corner would lie outside the area (the screen's available area) or it is larger than the
// area; then its corner is moved onto the area, on the area's edge where it is larger, so that
// the title bar and the menu can be reached. A window that fits and whose corner lies on the
// area stays where it was put.
QPoint keptOnArea(QPoint topLeft, QSize outer, const QRect& area);

// The same for a window about to be moved to a place on its screen.
void moveKeptOnScreen(QWidget& window, QPoint topLeft);

}  // namespace kit
