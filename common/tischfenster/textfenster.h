#pragma once

#include <span>

#include "common/toolkit/form.h"

namespace kit {

// One paragraph of a text window: its text, its top and height in units, and whether it
// stands out in the window's highlight colour.
struct Textabsatz {
    const char* text;
    double oben, hoehe;
    bool hervorgehoben = false;
};

// A text window's look: a column of paragraphs, each one label that wraps its text.
struct Textfensterparameter {
    const char* name;      // the window's object name
    const char* titel;     // its caption
    double breite, hoehe;  // the client size
    Rgb hintergrund;
    const char* label;  // the paragraphs' object name: label(erste), label(erste + 1), ...
    int erste;
    double links, absatzbreite;
    Rgb hervorhebung;
    std::span<const Textabsatz> absaetze;
    // Where one paragraph needs a smaller font, all of them get it (down to 4 points).
    bool einpassen = false;
};

// A side window of static text: the tables' "about the game" windows.
class Textfenster : public Form {
    Q_OBJECT
  public:
    Textfenster(const Textfensterparameter& p, QWidget* owner);
};

}  // namespace kit
