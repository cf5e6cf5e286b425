#pragma once

#include "textfenster.h"

namespace varnelle {

// A few words about the game and where to get a board of it.
class frm_Werbung : public kit::Textfenster {
    Q_OBJECT
  public:
    explicit frm_Werbung(QWidget* owner = nullptr);
};

}  // namespace varnelle
