#include "canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <numbers>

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
constexpr double weit = 1 << 20;

double begrenzt(double v) {
    return std::isnan(v) ? 0.0 : std::clamp(v, -weit, weit);
}

QPointF begrenzt(QPointF p) {
    return QPointF(begrenzt(p.x()), begrenzt(p.y()));
}

// Cuts the segment a-b to the square of side 2 * weit (Cohen-Sutherland), so that a line
// from far away keeps its direction where it crosses the window. Each cut is taken from the
// original ends, so errors do not add up. False when nothing of the segment is left.
bool abschneiden(QPointF& a, QPointF& b) {
    if (std::isnan(a.x()) || std::isnan(a.y()) || std::isnan(b.x()) || std::isnan(b.y())) {
        return false;
    }
    const QPointF a0 = a, b0 = b;
    const double dx = b0.x() - a0.x(), dy = b0.y() - a0.y();
    const auto bei_x = [&](double x) {
        return QPointF(x, dy == 0 ? a0.y() : a0.y() + (x - a0.x()) / dx * dy);
    };
    const auto bei_y = [&](double y) {
        return QPointF(dx == 0 ? a0.x() : a0.x() + (y - a0.y()) / dy * dx, y);
    };
    const auto code = [](QPointF p) {
        return (p.x() < -weit  ? 1
                : p.x() > weit ? 2
                               : 0) |
               (p.y() < -weit  ? 4
                : p.y() > weit ? 8
                               : 0);
    };
    for (int schritt = 0; schritt < 4; ++schritt) {
        const int ca = code(a), cb = code(b);
        if ((ca | cb) == 0) break;
        if ((ca & cb) != 0) return false;
        QPointF& p = ca != 0 ? a : b;
        const int c = ca != 0 ? ca : cb;
        p = (c & 1) ? bei_x(-weit) : (c & 2) ? bei_x(weit) : (c & 4) ? bei_y(-weit) : bei_y(weit);
    }
    // Ends at infinity leave no direction to keep; they only must not reach Qt.
    a = begrenzt(a);
    b = begrenzt(b);
    return true;
}

}  // namespace

void Canvas::touched(const QRectF& pixels, int width) {
    const int grow = std::clamp(width, 0, 1000) + 2;
    const QRectF r = pixels.normalized();
    const QRectF innen(begrenzt(r.topLeft()), begrenzt(r.bottomRight()));
    update(innen.toAlignedRect().adjusted(-grow, -grow, grow, grow));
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

}  // namespace

void Canvas::line(double x1, double y1, double x2, double y2, Rgb colour, int width) {
    ensureImage();
    QPointF a = toPixels(x1, y1), b = toPixels(x2, y2);
    if (!abschneiden(a, b)) return;
    QPainter p(&image_);
    p.setPen(penFor(colour, width));
    p.drawLine(a, b);
    touched(QRectF(a, b), width);
}

void Canvas::rectangle(double x1, double y1, double x2, double y2, Rgb colour, int width,
                       std::optional<Rgb> fill) {
    ensureImage();
    const QRectF r = QRectF(begrenzt(toPixels(x1, y1)), begrenzt(toPixels(x2, y2))).normalized();
    QPainter p(&image_);
    QPen pen = penFor(colour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(fill ? QBrush(qcolor(*fill)) : QBrush(Qt::NoBrush));
    p.drawRect(r);
    touched(r, width);
}

void Canvas::fillBox(double x1, double y1, double x2, double y2, Rgb colour) {
    ensureImage();
    const QRectF r = QRectF(begrenzt(toPixels(x1, y1)), begrenzt(toPixels(x2, y2))).normalized();
    QPainter p(&image_);
    p.fillRect(r.adjusted(0, 0, 1, 1), qcolor(colour));
    touched(r, 1);
}

void Canvas::circle(double cx, double cy, double r, Rgb colour, int width,
                    std::optional<Rgb> fill) {
    ensureImage();
    const QPointF c = begrenzt(toPixels(cx, cy));
    const double rp = begrenzt(std::abs(r * xScale()));
    QPainter p(&image_);
    p.setPen(penFor(colour, width));
    p.setBrush(fill ? QBrush(qcolor(*fill)) : QBrush(Qt::NoBrush));
    p.drawEllipse(c, rp, rp);
    touched(QRectF(c.x() - rp, c.y() - rp, 2 * rp, 2 * rp), width);
}

void Canvas::arc(double cx, double cy, double r, double start, double end, Rgb colour, int width) {
    ensureImage();
    const QPointF c = begrenzt(toPixels(cx, cy));
    const double rp = begrenzt(std::abs(r * xScale()));
    double span = end - start;
    if (span < 0) span += 2 * std::numbers::pi;
    const auto sixteenths = [](double rad) {
        return static_cast<int>(std::lround(rad * 180.0 / std::numbers::pi * 16.0));
    };
    const QRectF box(c.x() - rp, c.y() - rp, 2 * rp, 2 * rp);
    QPainter p(&image_);
    p.setPen(penFor(colour, width));
    p.drawArc(box, sixteenths(start), sixteenths(span));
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
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetricsF fm(font_, this);
    const QPointF at = begrenzt(toPixels(printX_, printY_));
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
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
    const int band = std::max(1, static_cast<int>(40 / dpr));
    for (const QRect& r : event->region()) {
        for (int y = r.top(); y <= r.bottom(); y += band) {
            const QRect part(r.left(), y, r.width(), std::min(band, r.bottom() + 1 - y));
            p.drawImage(
                part.topLeft(), image_,
                QRectF(QPointF(part.topLeft()) * dpr, QSizeF(part.size()) * dpr).toAlignedRect());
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

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_ &&
        rect().contains(event->position().toPoint())) {
        pressed_ = false;
        const QPointF u = toUser(event->position());
        emit clicked(u.x(), u.y());
    }
}

}  // namespace kit
