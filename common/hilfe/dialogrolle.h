#pragma once

class QKeyEvent;
class QWidget;

namespace kit {

// A window that a screen reader presents as a dialog (its role Dialog, not a bare window it
// would call a filler), so that it reads the window's text when it opens.
void als_dialog(QWidget& fenster);

// Enter and Escape close the window, as a dialog's keys do: true where the key was one of them.
bool dialogtaste_schliesst(QWidget& fenster, QKeyEvent* event);

}  // namespace kit
