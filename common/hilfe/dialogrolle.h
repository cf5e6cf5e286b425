#pragma once

class QWidget;

namespace kit {

// A window that a screen reader presents as a dialog (its role Dialog, not a bare window it
// would call a filler), so that it reads the window's text when it opens.
void als_dialog(QWidget& fenster);

}  // namespace kit
