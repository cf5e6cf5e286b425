#pragma once

#include <QApplication>

// Application set-up shared by every game's main(): Fusion style, so coloured buttons show
// their colours, and a sans-serif default font.
void setUpApplication(QApplication& app);
