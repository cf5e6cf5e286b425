/*
 * Implements a flat-painted button that tells two actions apart: the normal click and
 * rechtsGedrueckt(). Mouse and keyboard handlers translate input into one of the two and leave the
 * rest to QPushButton. The palette's Button colour is the link between colouring and painting:
 * knopffarbe() reads it and paintEvent() draws with it, lighter or darker variants not being
 * stored.
 */
#include "tischknopf.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls.h"
#include "units.h"

namespace kit {

Tischknopf::Tischknopf(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // Qt gives click focus on a press of any button, before the press reaches the button.
    setFocusPolicy(Qt::TabFocus);
}

// The right button acts on the press, not the release, and skips the base class, so the button
// neither looks pressed nor emits clicked().
void Tischknopf::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rechtsGedrueckt();
        return;
    }
    // The focus policy leaves out click focus, so a left press has to take it here.
    if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
    QPushButton::mousePressEvent(event);
}

void Tischknopf::keyPressEvent(QKeyEvent* event) {
    // Holding Enter clicks once, since repeats are passed on to the base class. Delete and
    // Backspace have no such check and signal again with each repeat.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    // The keyboard's way to take a chip back.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        event->accept();
        emit rechtsGedrueckt();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void Tischknopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QColor flaeche = palette().color(QPalette::Button);
    // The border is derived from the already darkened face: a brightness of 240 becomes 200 when
    // pressed, and the border about 125.
    if (isDown()) flaeche = flaeche.darker(120);
    p.fillRect(rect(), flaeche);
    p.setPen(flaeche.darker(160));
    // With a one-pixel pen drawRect() reaches one pixel past the rectangle's width and height, so
    // both are reduced by 1 to keep the right and bottom edges visible. The focus frame's 3 and 4
    // follow the same rule and leave three pixels on each side.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::ButtonText));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        // Enter and the space bar act on the focused button, so show which one it is.
        QPen punkte(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
        p.setPen(punkte);
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

// A parent, if given, owns the button; otherwise the caller does.
Tischknopf* makeTischknopf(QWidget* parent, const QString& name, const QString& caption,
                           double left, double top, double width, double height) {
    auto* b = new Tischknopf(caption, parent);
    b->setObjectName(name);
    b->setGeometry(unitRect(left, top, width, height));
    setAccessibleCaption(b, caption);
    knopf_faerben(b, knopfflaeche());
    return b;
}

void einsatz_beschreiben(QPushButton* feld, int einsatz) {
    feld->setAccessibleDescription(einsatz > 0 ? QStringLiteral("Einsatz %1 Euro").arg(einsatz)
                                               : QStringLiteral("kein Einsatz"));
}

// Asks for the application's palette for the class, so a colour set on a single button does not
// affect the result.
Rgb knopfflaeche() {
    return fromQColor(QApplication::palette("QPushButton").color(QPalette::Button));
}

void knopf_faerben(QPushButton* knopf, Rgb farbe) {
    setColours(knopf, farbe);
}

Rgb knopffarbe(const QPushButton* knopf) {
    return fromQColor(knopf->palette().color(QPalette::Button));
}

}  // namespace kit
