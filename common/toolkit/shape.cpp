/*
 * Paints one filled figure as a Qt widget. The constructor fixes kind, place and optional fill;
 * each paint event then takes its box from outline() and its colour from fill(). Palette colours
 * are looked up at every paint, not stored.
 */
#include "shape.h"

#include <QPainter>
#include <algorithm>

#include "units.h"

namespace kit {

Shape::Shape(QWidget* parent, const QString& name, Kind kind, double left, double top, double width,
             double height, std::optional<Rgb> fill)
    : QWidget(parent), kind_(kind), fill_(fill) {
    setObjectName(name);
    setGeometry(unitRect(left, top, width, height));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Rgb Shape::fill() const {
    return fill_ ? *fill_ : fromQColor(palette().color(QPalette::Base));
}

QRectF Shape::outline() const {
    // The one-pixel pen is centred on the edge; keep it inside the widget.
    QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kind_ == Kind::Square || kind_ == Kind::Circle) {
        // A 100 by 60 pixel widget leaves a 99 by 59 box, so the side is 59 and the figure starts
        // at x 20.5.
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    return box;
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.setBrush(qcolor(fill()));
    if (kind_ == Kind::Oval || kind_ == Kind::Circle) {
        p.drawEllipse(outline());
    } else {
        p.drawRect(outline());
    }
}

}  // namespace kit
