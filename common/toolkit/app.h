#pragma once

#include <QApplication>

namespace kit {

// Called before the QApplication is made. Qt 6.4's painter draws at no less than one device
// pixel per logical pixel, so at a scale below 1 (QT_SCALE_FACTOR=0.5) every widget would show
// a magnified corner of itself. Below 1 the kit takes the scale over: Qt runs at 1, and the
// units and the fonts (QT_FONT_DPI) shrink instead.
void prepareScale();

// Application set-up shared by every game's main(): Fusion style, so coloured buttons show
// their colours, and a sans-serif default font.
void setUpApplication(QApplication& app);

}  // namespace kit
