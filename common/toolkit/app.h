#pragma once

#include <QApplication>

namespace kit {

// Application set-up shared by every game's main(): Fusion style, so coloured buttons show
// their colours, and a sans-serif default font.
void setUpApplication(QApplication& app);

}  // namespace kit
