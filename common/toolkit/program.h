#pragma once

#include <QApplication>
#include <QImage>

#include "symbol.h"

namespace kit {

// The collection's version, from the build.
const char* version();

// Tells Qt and the desktop who the program is: its name, its application id (so a
// compositor and the task bar find its desktop entry and icon), its version, and the
// window icon, drawn here so that it is there whether or not the game is installed.
void registerProgram(QApplication& app, const Programmkennung& id);

// The icon drawn at a size of pixels by pixels.
QImage iconImage(const Symbolbild& b, int pixels);

}  // namespace kit
