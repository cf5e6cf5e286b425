#pragma once

#include <QWidget>
#include <memory>

#include "clock.h"
#include "tischfenster.h"
#include "varnelle_regeln.h"

namespace varnelle {

// Varnelle's table: the 9 x 9 grid of fields with their row and column numbers, and its two
// side windows; the rest is the table kit's.
class frm_Varnelle : public kit::Tischfenster {
    Q_OBJECT
  public:
    // The animation's waits take their time from `uhr`.
    explicit frm_Varnelle(kit::RandomSource& zufall, kit::Clock& uhr = kit::systemClock(),
                          QWidget* owner = nullptr);

    kit::OnFirstUse<kit::Form>& erwart() { return seitenfenster(0); }
    kit::OnFirstUse<kit::Form>& werbung() { return seitenfenster(1); }

    // Placement of the field buttons, in the window's units.
    static constexpr double Feld_links(int c) { return 2160 + 600 * (c - 1); }
    static constexpr double Feld_oben(int r) { return 5280 - 600 * (r - 1); }
    static constexpr double Feldgroesse = 375;

  protected:
    void feld_zeigen(int feld) override;
    void nach_gezaehltem_wurf() override;
    void nach_neuem_spiel() override;

  private:
    void emblem_ausbessern();
};

}  // namespace varnelle
