#pragma once

#include "common/toolkit/form.h"

namespace varnelle {

// A few words about the game and where to get a board of it.
class frm_Werbung : public kit::Form {
    Q_OBJECT
  public:
    explicit frm_Werbung(QWidget* owner = nullptr);
};

}  // namespace varnelle
