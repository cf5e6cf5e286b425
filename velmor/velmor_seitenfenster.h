#pragma once

#include <vector>

#include "common/toolkit/form.h"
#include "textfenster.h"

class QLabel;

namespace velmor {

// The chances and expectations of the fields, static labels only.
class frm_Erwart : public kit::Form {
    Q_OBJECT
  public:
    explicit frm_Erwart(QWidget* owner);

    void sprache_anwenden() override;

  private:
    std::vector<QLabel*> zellen_, titel_, text_, formeln_;
};

// About the game on a real board, static labels only.
class frm_Werbung : public kit::Textfenster {
    Q_OBJECT
  public:
    explicit frm_Werbung(QWidget* owner);
};

}  // namespace velmor
