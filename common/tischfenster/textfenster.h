#pragma once

#include <span>
#include <vector>

#include "common/toolkit/form.h"

class QLabel;

namespace kit {

// One paragraph of a text window: its text (German, marked), its top and height in units, and
// whether it stands out in the window's highlight colour.
struct Textabsatz {
    const char* text;
    double oben, hoehe;
    bool hervorgehoben = false;
};

// A text window's look: a column of paragraphs, each one label that wraps its text.
struct Textfensterparameter {
    const char* titel;     // the caption, marked
    double breite, hoehe;  // the client size
    std::span<const Textabsatz> absaetze;
    double links, absatzbreite;
    int erste = 0;  // the first paragraph's index in its object name
    // Where one paragraph needs a smaller font, all of them get it (down to 4 points).
    bool einpassen = false;
    const char* name = "frm_Werbung";
    const char* label = "lbl_Werbung";  // the paragraphs: label(erste), label(erste + 1), ...
    Rgb hintergrund = Gruen;
    Rgb hervorhebung = rgb(255, 128, 0);
};

// A side window of static text: the tables' "about the game" windows.
class Textfenster : public Form {
    Q_OBJECT
  public:
    Textfenster(const Textfensterparameter& p, QWidget* owner);

    // Title and paragraphs in the language shown.
    void sprache_anwenden() override;

  private:
    const Textfensterparameter& p_;
    std::vector<QLabel*> labels_;
};

}  // namespace kit
