#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>
#include <memory>

#include "busy.h"
#include "clock.h"
#include "common/toolkit/form.h"
#include "flatbutton.h"
#include "geldanzeige.h"
#include "varnelle_regeln.h"
#include "wurfanimation.h"
#include "wurfdiagramm.h"
#include "wurflistenanzeige.h"

namespace kit {
class RandomSource;
class frm_brk;
class frm_Regeln;
}  // namespace kit

namespace varnelle {

class frm_Erwart;
class frm_Werbung;

// Varnelle's table: the 9 x 9 grid of fields, the money displays, the throw and clear
// buttons, the dice, the recent throws and the chart of numbers, and the menu.
class frm_Varnelle : public kit::Form {
    Q_OBJECT
  public:
    // The animation's waits take their time from `uhr`.
    explicit frm_Varnelle(kit::RandomSource& zufall, kit::Clock& uhr = kit::systemClock(),
                          QWidget* owner = nullptr);
    ~frm_Varnelle() override;

    // Placement of the field buttons, in the window's units.
    static constexpr double Feld_links(int c) { return 2160 + 600 * (c - 1); }
    static constexpr double Feld_oben(int r) { return 5280 - 600 * (r - 1); }
    static constexpr double Feldgroesse = 375;

    const kit::Tisch& tisch() const { return tisch_; }
    const kit::Wurfdiagramm& diagramm() const { return diagramm_; }
    const kit::Wurflistenanzeige& wurfliste() const { return liste_; }
    // The throw's animation, so that a test can watch it and shorten its waits.
    kit::Wurfanimation& animation() { return *animation_; }

    // The side windows, when they have been made.
    kit::Form* Erwartung() const;
    kit::Form* Werbung() const;
    kit::Form* Regelfenster() const;
    kit::Form* Brkfenster() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void menue_anlegen();
    void neues_spiel();
    void chip_setzen(int feld);
    void chip_zuruecknehmen(int feld);
    void einsaetze_loeschen();
    void wuerfeln();
    void neues_spiel_anzeigen();
    void emblem_ausbessern();
    void neu_zeichnen();
    void seitenfenster_verbergen();
    void feld_beschriften(int feld);

    VarnelleRegeln regeln_;
    kit::Tisch tisch_;
    kit::BusyGuard busy_;

    std::array<kit::FlatButton*, VarnelleRegeln::Feldanzahl> cmd_Feld_{};
    QLabel* lbl_oben_ = nullptr;
    QPushButton* cmd_Wuerfeln_ = nullptr;
    QPushButton* cmd_Loesch_ = nullptr;
    std::array<QLabel*, 3> lbl_w_{};
    QLabel* lbl_scala_ = nullptr;
    kit::Geldanzeige geld_;
    kit::Wurflistenanzeige liste_;
    kit::Wurfdiagramm diagramm_;
    std::unique_ptr<kit::Wurfanimation> animation_;

    kit::OnFirstUse<frm_Erwart> erwart_;
    kit::OnFirstUse<frm_Werbung> werbung_;
    kit::OnFirstUse<kit::frm_Regeln> regeln_fenster_;
    kit::OnFirstUse<kit::frm_brk> brk_;
};

}  // namespace varnelle
