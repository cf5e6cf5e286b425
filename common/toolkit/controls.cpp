#include "controls.h"

#include <QFontMetricsF>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "units.h"

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, double left,
                        double top, double width, double height) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(unitRect(left, top, width, height));
    return b;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, double left,
                  double top, double width, double height) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(unitRect(left, top, width, height));
    return l;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, double left, double top, double width,
                       double height) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setGeometry(unitRect(left, top, width, height));
    return t;
}

void setFontSize(QWidget* w, double pointSize, bool bold) {
    QFont f = w->font();
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    w->setFont(f);
}

void setColours(QWidget* w, std::optional<Rgb> background, std::optional<Rgb> text) {
    QPalette pal = w->palette();
    if (background) {
        const QColor c = qcolor(*background);
        pal.setColor(QPalette::Window, c);
        pal.setColor(QPalette::Button, c);
        pal.setColor(QPalette::Base, c);
        w->setAutoFillBackground(true);
    }
    if (text) {
        const QColor c = qcolor(*text);
        pal.setColor(QPalette::WindowText, c);
        pal.setColor(QPalette::ButtonText, c);
        pal.setColor(QPalette::Text, c);
    }
    w->setPalette(pal);
}

void fitText(QLabel* label) {
    constexpr const char* designed = "designedPointSize";
    QFont font = label->font();
    const QVariant size = label->property(designed);
    if (size.isValid())
        font.setPointSizeF(size.toDouble());
    else
        label->setProperty(designed, font.pointSizeF());
    const double room = label->contentsRect().width();
    const double wide = QFontMetricsF(font).horizontalAdvance(label->text());
    if (wide > room && wide > 0) {
        // Widths grow about in proportion to the point size, so one guess lands close and
        // few sizes are loaded (each costs a font lookup).
        double pt = std::max(6.0, std::floor(font.pointSizeF() * room / wide * 4) / 4);
        font.setPointSizeF(pt);
        while (pt > 6 && QFontMetricsF(font).horizontalAdvance(label->text()) > room) {
            pt -= 0.25;
            font.setPointSizeF(pt);
        }
    }
    label->setFont(font);
}
