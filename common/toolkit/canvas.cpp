#include "canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "common/toolkit/qtext.h"
#include "units.h"

namespace kit {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    font_ = QWidget::font();
}

void Canvas::ensureImage() {
    const qreal dpr = devicePixelRatioF();
    const QSize want = (QSizeF(size()) * dpr).toSize().expandedTo(QSize(1, 1));
    if (image_.size() == want && image_.devicePixelRatio() == dpr) return;
    // The raster engine's own format: painting into it and copying it out need no
    // conversion (a conversion of a large image starts a pool of threads).
    QImage next(want, QImage::Format_ARGB32_Premultiplied);
    next.setDevicePixelRatio(dpr);
    next.fill(qcolor(background_));
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(QPointF(0, 0), image_);
    }
    image_ = std::move(next);
}

double Canvas::xScale() const {
    const double w = customScale_ ? right_ - left_ : units(width());
    return width() / (w == 0 ? 1 : w);
}

double Canvas::yScale() const {
    const double h = customScale_ ? bottom_ - top_ : units(height());
    return height() / (h == 0 ? 1 : h);
}

QPointF Canvas::toPixels(double x, double y) const {
    const double l = customScale_ ? left_ : 0, t = customScale_ ? top_ : 0;
    return QPointF((x - l) * xScale(), (y - t) * yScale());
}

QPointF Canvas::toUser(QPointF p) const {
    const double l = customScale_ ? left_ : 0, t = customScale_ ? top_ : 0;
    return QPointF(p.x() / xScale() + l, p.y() / yScale() + t);
}

namespace {

// Pixel coordinates handed to Qt stay well inside what its integer rectangles and its
// fixed-point rasterizer hold, and far outside any window: a game drawing from damaged data
// (a bar of two billion times its box) must not overflow inside Qt.
constexpr double kFar = 1 << 20;

double bounded(double v) {
    return std::isnan(v) ? 0.0 : std::clamp(v, -kFar, kFar);
}

QPointF bounded(QPointF p) {
    return QPointF(bounded(p.x()), bounded(p.y()));
}

// Cuts the segment a-b to the square of side 2 * kFar (Cohen-Sutherland), so that a line
// from far away keeps its direction where it crosses the window. Each cut is taken from the
// original ends, so errors do not add up. False when nothing of the segment is left.
bool clipToFar(QPointF& a, QPointF& b) {
    if (std::isnan(a.x()) || std::isnan(a.y()) || std::isnan(b.x()) || std::isnan(b.y())) {
        return false;
    }
    const QPointF a0 = a, b0 = b;
    const double dx = b0.x() - a0.x(), dy = b0.y() - a0.y();
    const auto atX = [&](double x) {
        return QPointF(x, dy == 0 ? a0.y() : a0.y() + (x - a0.x()) / dx * dy);
    };
    const auto atY = [&](double y) {
        return QPointF(dx == 0 ? a0.x() : a0.x() + (y - a0.y()) / dy * dx, y);
    };
    const auto code = [](QPointF p) {
        return (p.x() < -kFar  ? 1
                : p.x() > kFar ? 2
                               : 0) |
               (p.y() < -kFar  ? 4
                : p.y() > kFar ? 8
                               : 0);
    };
    for (int pass = 0; pass < 4; ++pass) {
        const int ca = code(a), cb = code(b);
        if ((ca | cb) == 0) break;
        if ((ca & cb) != 0) return false;
        QPointF& p = ca != 0 ? a : b;
        const int c = ca != 0 ? ca : cb;
        p = (c & 1) ? atX(-kFar) : (c & 2) ? atX(kFar) : (c & 4) ? atY(-kFar) : atY(kFar);
    }
    // Ends at infinity leave no direction to keep; they only must not reach Qt.
    a = bounded(a);
    b = bounded(b);
    return true;
}

}  // namespace

void Canvas::touched(const QRectF& pixels, int width) {
    const int grow = std::clamp(width, 0, 1000) + 2;
    const QRectF r = pixels.normalized();
    const QRectF inner(bounded(r.topLeft()), bounded(r.bottomRight()));
    update(inner.toAlignedRect().adjusted(-grow, -grow, grow, grow));
}

void Canvas::setScale(double left, double top, double right, double bottom) {
    customScale_ = true;
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

void Canvas::clear() {
    ensureImage();
    image_.fill(qcolor(background_));
    printX_ = customScale_ ? left_ : 0;
    printY_ = customScale_ ? top_ : 0;
    update();
}

void Canvas::setBackground(Rgb colour) {
    background_ = colour;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qcolor(colour));
    setPalette(pal);
}

namespace {

QPen penFor(Rgb colour, int width) {
    QPen pen(qcolor(colour));
    pen.setWidth(std::max(1, width));
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Rings smaller than this (in logical pixels, the pips of the board games' dice) are set
// pixel by pixel, at every screen scale: smoothed they blur into a dot, and Qt's own small
// ellipses come out lopsided, with a spur on one side.
constexpr double smallestSmoothRing = 3;

int channelAt(Rgb c, int k) {
    return k == 0 ? c.r : k == 1 ? c.g : c.b;
}

// n / d rounded half away from zero, as std::lround of the quotient: in integers, as the
// edge of every smooth shape asks it for each pixel.
int roundedQuotient(int n, int d) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d));
}

// The blends from the background towards a colour that the edge of a smooth shape lays,
// worked out once for a shape rather than again for each pixel of its edge.
class Ramp {
  public:
    Ramp(Rgb from, Rgb to) : from_(from), to_(to) {
        // The channel that changes most tells best how far along a pixel lies.
        int far = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = std::abs(channelAt(to, c) - channelAt(from, c));
            if (d > far) {
                far = d;
                k_ = c;
            }
        }
        d_ = channelAt(to, k_) - channelAt(from, k_);
    }

    QRgb at(int coverage) const {
        int out[3];
        for (int k = 0; k < 3; ++k) {
            const int a = channelAt(from_, k), b = channelAt(to_, k);
            out[k] = a + roundedQuotient((b - a) * coverage, 255);
        }
        return qRgb(out[0], out[1], out[2]);
    }

    // How far a pixel lies along the ramp (0 to 255), or -1 when it is something else:
    // another drawing lies under it.
    int coverageOf(QRgb pixel) const {
        if (d_ == 0) return -1;
        const int have[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
        const int coverage = roundedQuotient((have[k_] - channelAt(from_, k_)) * 255, d_);
        if (coverage < 0 || coverage > 255) return -1;
        const QRgb expected = at(coverage);
        const int want[3] = {qRed(expected), qGreen(expected), qBlue(expected)};
        for (int c = 0; c < 3; ++c)
            if (std::abs(want[c] - have[c]) > 1) return -1;
        return coverage;
    }

  private:
    Rgb from_, to_;
    int k_ = 0, d_ = 0;
};

}  // namespace

void Canvas::drawSmooth(const QRectF& bounds, Rgb colour, int width,
                        const std::function<void(QPainter&)>& shape) {
    // Qt's own smoothing blends into whatever lies below, so the same shape drawn again (the
    // emblem at every paint) would darken its edge each time, and drawn again in the
    // background colour (how the games erase a picture) would leave a rim. So the shape's
    // coverage goes into a mask first, and each pixel takes the larger of the coverage it
    // already has towards this colour and the new one: drawing twice changes nothing, and
    // the background colour wipes every pixel the shape touched.
    const qreal dpr = image_.devicePixelRatio();
    const int grow = width + 2;
    const QRect area = QRectF(bounds.topLeft() * dpr, bounds.size() * dpr)
                           .toAlignedRect()
                           .adjusted(-grow, -grow, grow, grow)
                           .intersected(image_.rect());
    if (area.isEmpty()) return;
    // In the raster engine's own format: smoothing into an 8-bit alpha image takes a slow
    // path in Qt 6.4, about ten times as long, and a board of long lines felt it at every paint.
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.translate(-area.topLeft());
        m.scale(dpr, dpr);
        shape(m);
    }
    const bool erase = colour == background_;
    const QRgb solid = qRgb(colour.r, colour.g, colour.b);
    const Ramp ramp(background_, colour);
    const int w = area.width();
    for (int y = 0; y < area.height(); ++y) {
        const auto* cover = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(area.top() + y)) + area.left();
        for (int x = 0; x < w; ++x) {
            // Most of a slanted line's box lies beside it: step over the untouched pixels
            // (premultiplied, all four bytes zero) four at a time.
            while (x + 4 <= w && (cover[x] | cover[x + 1] | cover[x + 2] | cover[x + 3]) == 0)
                x += 4;
            if (x == w) break;
            const int a = qAlpha(cover[x]);
            if (a == 0) continue;
            if (erase || a == 255) {
                line[x] = solid;
                continue;
            }
            const int had = ramp.coverageOf(line[x]);
            if (had < 0) {
                // Over another drawing the edge stays crisp, so that it too is stable.
                if (a >= 128) line[x] = solid;
            } else if (a > had) {
                line[x] = ramp.at(a);
            }
        }
    }
}

bool Canvas::evenStraightLine(QPointF a, QPointF b, Rgb colour, int width) {
    const qreal dpr = image_.devicePixelRatio();
    if (dpr == std::floor(dpr)) return false;
    // Qt's pen of one logical pixel is one and a half device pixels at a ratio of 1.5, which
    // it rounds to one or two by where the line falls: a board's grid would alternate between
    // thin and thick lines.
    const int thick = std::max(1, static_cast<int>(std::lround(std::max(1, width) * dpr)));
    const int half = (thick - 1) / 2;
    const auto device = [dpr](double v) { return static_cast<int>(std::lround(v * dpr)); };
    const QRect r =
        QRect(QPoint(device(std::min(a.x(), b.x())) - half, device(std::min(a.y(), b.y())) - half),
              QPoint(device(std::max(a.x(), b.x())) - half + thick - 1,
                     device(std::max(a.y(), b.y())) - half + thick - 1))
            .intersected(image_.rect());
    const QRgb solid = qRgb(colour.r, colour.g, colour.b);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + r.left(), row + r.right() + 1, solid);
    }
    return true;
}

void Canvas::line(double x1, double y1, double x2, double y2, Rgb colour, int width) {
    ensureImage();
    QPointF a = toPixels(x1, y1), b = toPixels(x2, y2);
    if (!clipToFar(a, b)) return;
    const QPen pen = penFor(colour, width);
    const qreal dpr = image_.devicePixelRatio();
    const bool slanted = std::lround(a.x() * dpr) != std::lround(b.x() * dpr) &&
                         std::lround(a.y() * dpr) != std::lround(b.y() * dpr);
    if (slanted) {
        drawSmooth(QRectF(a, b).normalized(), colour, width, [&](QPainter& p) {
            p.setPen(QPen(Qt::white, pen.widthF(), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(a, b);
        });
    } else if (!evenStraightLine(a, b, colour, width)) {
        QPainter p(&image_);
        p.setPen(pen);
        p.drawLine(a, b);
    }
    touched(QRectF(a, b), width);
}

void Canvas::rectangle(double x1, double y1, double x2, double y2, Rgb colour, int width,
                       std::optional<Rgb> fill) {
    ensureImage();
    const QRectF r = QRectF(bounded(toPixels(x1, y1)), bounded(toPixels(x2, y2))).normalized();
    const qreal dpr = image_.devicePixelRatio();
    const bool evenSides = dpr != std::floor(dpr);
    {
        QPainter p(&image_);
        QPen pen = penFor(colour, width);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(evenSides ? QPen(Qt::NoPen) : pen);
        p.setBrush(fill ? QBrush(qcolor(*fill)) : QBrush(Qt::NoBrush));
        if (!evenSides || fill) p.drawRect(r);
    }
    if (evenSides) {
        // The sides as lines of one thickness, as on a board's grid beside them.
        evenStraightLine(r.topLeft(), r.topRight(), colour, width);
        evenStraightLine(r.topRight(), r.bottomRight(), colour, width);
        evenStraightLine(r.bottomLeft(), r.bottomRight(), colour, width);
        evenStraightLine(r.topLeft(), r.bottomLeft(), colour, width);
    }
    touched(r, width);
}

void Canvas::fillBox(double x1, double y1, double x2, double y2, Rgb colour) {
    ensureImage();
    const QRectF r = QRectF(bounded(toPixels(x1, y1)), bounded(toPixels(x2, y2))).normalized();
    QPainter p(&image_);
    p.fillRect(r.adjusted(0, 0, 1, 1), qcolor(colour));
    touched(r, 1);
}

void Canvas::circle(double cx, double cy, double r, Rgb colour, int width,
                    std::optional<Rgb> fill) {
    ensureImage();
    const QPointF c = bounded(toPixels(cx, cy));
    const double rp = bounded(std::abs(r * xScale()));
    const QRectF box(c.x() - rp, c.y() - rp, 2 * rp, 2 * rp);
    const bool tinyRing = !fill && rp < smallestSmoothRing;
    if (!fill || *fill == colour) {
        if (tinyRing) {
            pixelRing(c, rp, colour, width);
        } else {
            drawSmooth(box, colour, width, [&](QPainter& p) {
                p.setPen(QPen(Qt::white, std::max(1, width)));
                p.setBrush(fill ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
                p.drawEllipse(c, rp, rp);
            });
        }
    } else {
        // A fill of another colour than the outline: the fill first, the ring over it.
        drawSmooth(box, *fill, width, [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(c, rp, rp);
        });
        drawSmooth(box, colour, width, [&](QPainter& p) {
            p.setPen(QPen(Qt::white, std::max(1, width)));
            p.drawEllipse(c, rp, rp);
        });
    }
    touched(box, width);
}

void Canvas::pixelRing(QPointF centre, double radius, Rgb colour, int width) {
    // Centred on a whole device pixel, with its radius and width in whole device pixels (so
    // that its shape does not hang on a fraction of the scale), and made of the pixels whose
    // middles lie within half a width of the circle: the same on every side, closed, and
    // drawn again in the background colour it takes exactly the pixels it set.
    const double dpr = image_.devicePixelRatio();
    const int cx = static_cast<int>(std::floor(centre.x() * dpr));
    const int cy = static_cast<int>(std::floor(centre.y() * dpr));
    const double r = std::max(1.0, std::round(radius * dpr));
    const double half = std::max(1.0, std::floor(std::max(1, width) * dpr)) / 2;
    const int reach = static_cast<int>(std::ceil(r + half));
    const QRgb solid = qRgb(colour.r, colour.g, colour.b);
    for (int dy = -reach; dy <= reach; ++dy) {
        const int y = cy + dy;
        if (y < 0 || y >= image_.height()) continue;
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int dx = -reach; dx <= reach; ++dx) {
            const int x = cx + dx;
            const double d = std::hypot(dx, dy);
            if (x >= 0 && x < image_.width() && d >= r - half && d < r + half) line[x] = solid;
        }
    }
}

void Canvas::arc(double cx, double cy, double r, double start, double end, Rgb colour, int width) {
    ensureImage();
    const QPointF c = bounded(toPixels(cx, cy));
    const double rp = bounded(std::abs(r * xScale()));
    double span = end - start;
    if (span < 0) span += 2 * std::numbers::pi;
    const auto sixteenths = [](double rad) {
        return static_cast<int>(std::lround(rad * 180.0 / std::numbers::pi * 16.0));
    };
    const QRectF box(c.x() - rp, c.y() - rp, 2 * rp, 2 * rp);
    drawSmooth(box, colour, width, [&](QPainter& p) {
        p.setPen(QPen(Qt::white, std::max(1, width), Qt::SolidLine, Qt::RoundCap));
        p.drawArc(box, sixteenths(start), sixteenths(span));
    });
    touched(box, width);
}

void Canvas::setFont(double pointSize, bool bold) {
    font_.setPointSizeF(pointSize);
    font_.setBold(bold);
}

void Canvas::setPrintPosition(double x, double y) {
    printX_ = x;
    printY_ = y;
}

void Canvas::print(std::string_view text, bool lineEnd) {
    ensureImage();
    const QString s = qtext(text);
    const QFontMetricsF fm(font_, this);
    const QPointF at = bounded(toPixels(printX_, printY_));
    if (!s.isEmpty()) {
        QPainter p(&image_);
        p.setFont(font_);
        p.setPen(qcolor(textColour_));
        p.drawText(QPointF(at.x(), at.y() + fm.ascent()), s);
        touched(QRectF(at.x(), at.y(), fm.horizontalAdvance(s), fm.height()), 1);
    }
    if (lineEnd) {
        printX_ = customScale_ ? left_ : 0;
        printY_ += textHeight();
    } else {
        printX_ += textWidth(text);
    }
}

double Canvas::textWidth(std::string_view text) const {
    const QFontMetricsF fm(font_, this);
    const QString s = qtext(text);
    return fm.horizontalAdvance(s) / xScale();
}

double Canvas::textHeight() const {
    return QFontMetricsF(font_, this).height() / yScale();
}

void Canvas::requestPaint() {
    if (paintQueued_) return;
    paintQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        paintQueued_ = false;
        emit paintRequested();
    });
}

void Canvas::paintEvent(QPaintEvent* event) {
    ensureImage();
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);  // opaque: copy, do not blend
    const qreal dpr = image_.devicePixelRatio();
    // Qt hands blends of many lines (about 96 device lines) to a pool of threads, and starting
    // that pool costs more than the copy; bands of a few lines stay on this thread.
    const int band = 32;
    for (const QRect& r : event->region()) {
        // Whole device pixels, copied one to one: at a fractional scale a logical rectangle
        // starts inside a device pixel, and copying it scaled would shift its edge by a pixel
        // against its neighbour's.
        const QRect device = QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr)
                                 .toAlignedRect()
                                 .intersected(image_.rect());
        for (int y = device.top(); y <= device.bottom(); y += band) {
            const QRect part(device.left(), y, device.width(),
                             std::min(band, device.bottom() + 1 - y));
            p.drawImage(QPointF(part.topLeft()) / dpr, image_, part);
        }
    }
}

void Canvas::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window system tells the top-level window when it is uncovered; a repaint of a
    // control over the canvas is no uncovering and must not run the game's paint handler.
    QObject* w = window()->windowHandle();
    if (w && w != watchedWindow_) {
        if (watchedWindow_) watchedWindow_->removeEventFilter(this);
        w->installEventFilter(this);
        watchedWindow_ = w;
    }
    requestPaint();
}

bool Canvas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::Expose && isVisible()) requestPaint();
    return QWidget::eventFilter(watched, event);
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ensureImage();
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    const QPointF u = toUser(event->position());
    emit mousePressed(event->button(), u.x(), u.y());
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click has come as a press already; the widget's default
    // would hand it to mousePressEvent once more, and a board would take two presses.
    event->accept();
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_ &&
        rect().contains(event->position().toPoint())) {
        pressed_ = false;
        const QPointF u = toUser(event->position());
        emit clicked(u.x(), u.y());
    }
}

}  // namespace kit
