#include "flatbutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls.h"
#include "units.h"

namespace kit {

FlatButton::FlatButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // Qt gives click focus on a press of any button, before the press reaches the button.
    setFocusPolicy(Qt::TabFocus);
}

void FlatButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rightPressed();
        return;
    }
    if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
    QPushButton::mousePressEvent(event);
}

void FlatButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click has already come as a press; the widget's default
    // would report it once more.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QPushButton::mouseDoubleClickEvent(event);
}

void FlatButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (takesKey(FlatButtonClickKeys, key)) {
        event->accept();
        if (!event->isAutoRepeat()) click();
        return;
    }
    // The keyboard's way to a right press (a table takes a chip back).
    if (takesKey(FlatButtonRightKeys, key)) {
        event->accept();
        emit rightPressed();
        return;
    }
    if (takesKey(ButtonPressKeys, key) || takesKey(ButtonFocusKeys, key)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->ignore();
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QColor face = palette().color(QPalette::Button);
    if (isDown()) face = face.darker(120);
    p.fillRect(rect(), face);
    // Lines of a whole number of device pixels: at a screen scale of 1.5 a line of one
    // logical pixel would come out one pixel thick on two sides and two on the others, and
    // the edge would stand half a pixel inside the face. The edge is one device pixel.
    const qreal dpr = devicePixelRatioF();
    const qreal hair = 1 / dpr, line = std::max<qreal>(1, std::round(dpr)) / dpr;
    const QRectF r(rect());
    const QColor edge = face.darker(160);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), hair), edge);
    p.fillRect(QRectF(r.left(), r.bottom() - hair, r.width(), hair), edge);
    p.fillRect(QRectF(r.left(), r.top(), hair, r.height()), edge);
    p.fillRect(QRectF(r.right() - hair, r.top(), hair, r.height()), edge);
    p.setPen(palette().color(QPalette::ButtonText));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        // Enter and the space bar act on the focused button, so show which one it is.
        QPen dots(palette().color(QPalette::ButtonText), line, Qt::DotLine);
        p.setPen(dots);
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

FlatButton* makeFlatButton(QWidget* parent, const QString& name, const QString& caption,
                           double left, double top, double width, double height) {
    auto* b = new FlatButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(unitRect(left, top, width, height));
    setAccessibleCaption(b, caption);
    setButtonColour(b, buttonFace());
    return b;
}

Rgb buttonFace() {
    return fromQColor(QApplication::palette("QPushButton").color(QPalette::Button));
}

void setButtonColour(QPushButton* button, Rgb colour) {
    setColours(button, colour);
}

Rgb buttonColour(const QPushButton* button) {
    return fromQColor(button->palette().color(QPalette::Button));
}

QLineEdit* makeDisplayBox(QWidget* parent, const QString& name, double left, double top,
                          double width, double height, Qt::Alignment alignment, Rgb background,
                          Rgb text) {
    QLineEdit* t = makeTextBox(parent, name, left, top, width, height);
    t->setReadOnly(true);
    t->setFocusPolicy(Qt::NoFocus);
    t->setAlignment(alignment);
    t->setContextMenuPolicy(Qt::NoContextMenu);
    setColours(t, background, text);
    return t;
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

ClickableLabel* makeClickableLabel(QWidget* parent, const QString& name, const QString& caption,
                                   double left, double top, double width, double height) {
    auto* l = new ClickableLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(unitRect(left, top, width, height));
    return l;
}

}  // namespace kit
