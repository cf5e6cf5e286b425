#pragma once

#include "common/toolkit/form.h"

namespace varnelle {

// Why a blue field and another field have the same expectation although they win with
// different chances: two tables of cases and a line on the doubles of the diagonal.
class frm_Erwart : public kit::Form {
    Q_OBJECT
  public:
    explicit frm_Erwart(QWidget* owner = nullptr);

    void sprache_anwenden() override;

  private:
    void aufbauen();
};

}  // namespace varnelle
