#pragma once

#include <string>
#include <vector>

#include "common/toolkit/form.h"

namespace zantor {

// "ZANTOR Regeln": the rules printed line by line on black, in light green. Lines wider than
// the window are broken at a blank; where even then the text would run past the bottom,
// the whole text takes a smaller font, so every line stays readable.
class frm_Regeln : public kit::Form {
    Q_OBJECT
  public:
    explicit frm_Regeln(QWidget* owner = nullptr);

    // The lines as they were printed last, and their font size.
    const std::vector<std::string>& zeilen() const { return zeilen_; }
    double schriftgroesse() const { return schrift_; }
    // Title and text in the language shown.
    void sprache_anwenden() override;

  private:
    void Form_Paint();
    void einpassen();

    std::vector<std::string> zeilen_;
    double schrift_ = 0;
};

}  // namespace zantor
