#pragma once

#include "form.h"

class QPlainTextEdit;

// Velmor's dice information window, frm_brk.
class VelmorBrk : public Form {
    Q_OBJECT
  public:
    explicit VelmorBrk(QWidget* owner);
};

// Velmor's rules window, frm_Regeln, showing Velmor's rules text.
class VelmorRegelfenster : public Form {
    Q_OBJECT
  public:
    explicit VelmorRegelfenster(QWidget* owner);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QPlainTextEdit* text_;
};
