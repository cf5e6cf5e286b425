#pragma once

#include <QWidget>

namespace kit {

enum class Side { Left, Right };

// Puts a window beside another one without covering it: on the preferred side when the
// screen has room there, else on the other side, else on the side with more room, kept on
// the screen. The tops are aligned as far as the screen allows.
void placeBeside(QWidget& window, const QWidget& other, Side preferred);

}  // namespace kit
