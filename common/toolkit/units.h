#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

#include "surface.h"

namespace kit {

// Places and sizes are given in units of 1/1440 inch; at 96 dpi that is 15 units per
// logical pixel, and Qt's high-dpi scaling takes it from there. Nothing else converts.
// Below a scale of 1, which Qt cannot draw, a pixel holds more units (prepareScale in app.h).
namespace detail {
inline double unitsPerPixel = 15.0;
}
inline const double& unitsPerPixel = detail::unitsPerPixel;

inline int px(double units) {
    return static_cast<int>(std::lround(units / unitsPerPixel));
}
inline double units(double pixels) {
    return pixels * unitsPerPixel;
}
inline QRect unitRect(double left, double top, double width, double height) {
    return QRect(px(left), px(top), px(width), px(height));
}
inline QSize unitSize(double width, double height) {
    return QSize(px(width), px(height));
}
inline QPoint unitPoint(double x, double y) {
    return QPoint(px(x), px(y));
}

inline QColor qcolor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}
inline Rgb fromQColor(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}

}  // namespace kit
