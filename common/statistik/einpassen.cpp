/*
 * Shrinks a label's font in quarter points until its text fits, remembering the designed size on
 * the label itself.
 */
#include "einpassen.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QVariant>

void einpassen(QLabel* label) {
    constexpr const char* designed = "designedPointSize";
    QFont font = label->font();
    const QVariant size = label->property(designed);
    // Starting from the stored size lets the font grow back when a shorter text follows.
    if (size.isValid()) {
        font.setPointSizeF(size.toDouble());
    } else {
        label->setProperty(designed, font.pointSizeF());
    }
    const double room = label->contentsRect().width();
    while (font.pointSizeF() > 6 && QFontMetricsF(font).horizontalAdvance(label->text()) > room) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    label->setFont(font);
}
