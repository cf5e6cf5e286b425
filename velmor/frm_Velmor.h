#pragma once

#include <QLabel>
#include <array>
#include <memory>

#include "clock.h"
#include "tischfenster.h"
#include "velmor_regeln.h"
#include "velmor_seitenfenster.h"
#include "velmor_tischbild.h"

namespace velmor {

// Velmor's table: 35 betting fields in seven areas with their stake labels, the gag button,
// and its two side windows; the rest is the table kit's.
class frm_Velmor : public kit::Tischfenster {
    Q_OBJECT
  public:
    // The animation's waits take their time from `uhr`.
    explicit frm_Velmor(kit::RandomSource& zufall, kit::Clock& uhr = kit::systemClock());

    kit::OnFirstUse<kit::Form>& erwart() { return seitenfenster(0); }
    kit::OnFirstUse<kit::Form>& werbung() { return seitenfenster(1); }

  protected:
    void feld_zeigen(int feld) override;
    void texte_setzen() override;
    void vor_dem_wurf() override;

  private:
    void tisch_aufbauen();
    void felder_anlegen();
    void uebrige_anlegen();
    void gag();

    bool gag_blinkt_ = false;  // the gag's flash runs; a throw ends it
    std::array<QLabel*, VelmorRegeln::Feldanzahl> einsatzlabels_{};
    kit::FlatButton* cmd_Gag_ = nullptr;
};

}  // namespace velmor
