#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>
#include <memory>

#include "busy.h"
#include "clock.h"
#include "common/toolkit/form.h"
#include "info_fenster.h"
#include "tisch.h"
#include "tischfenster.h"
#include "velmor_regeln.h"
#include "velmor_seitenfenster.h"
#include "velmor_tischbild.h"

namespace kit {
class RandomSource;
}  // namespace kit

namespace velmor {

// Velmor's table: 35 betting fields in seven areas, the money displays, the throw with its
// animation, the recent throws and the chart of numbers, and the menu with the side windows.
class frm_Velmor : public kit::Form {
    Q_OBJECT
  public:
    // The animation's waits take their time from `uhr`.
    explicit frm_Velmor(kit::RandomSource& zufall, kit::Clock& uhr = kit::systemClock());
    ~frm_Velmor() override;

    kit::Tisch& tisch() { return tisch_; }
    kit::Wurfanimation& animation() { return *animation_; }
    const kit::Wurfdiagramm& diagramm() const { return diagramm_; }
    const kit::Wurflistenanzeige& wurfliste() const { return *liste_; }

    // The side windows, made the first time they are shown.
    kit::OnFirstUse<frm_Erwart>& erwart() { return erwart_; }
    kit::OnFirstUse<frm_Werbung>& werbung() { return werbung_; }
    kit::OnFirstUse<kit::frm_brk>& brk() { return brk_; }
    kit::OnFirstUse<kit::frm_Regeln>& regeln() { return regeln_fenster_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void tisch_aufbauen();
    void felder_anlegen();
    void uebrige_anlegen();
    void menue_anlegen();

    void malen();
    void neues_spiel();
    void neues_spiel_anzeigen();
    void einsaetze_loeschen();
    void einsaetze_loeschen_anzeigen();
    void setzen(int feld);
    void reduzieren(int feld);
    void wuerfeln();
    void gag();
    void hintergrund_geklickt();
    void beenden();

    VelmorRegeln velmor_regeln_;
    kit::Tisch tisch_;
    kit::BusyGuard busy_;
    bool gag_blinkt_ = false;  // the gag's flash runs; a throw ends it
    kit::Clock& uhr_;

    std::array<kit::FlatButton*, VelmorRegeln::Feldanzahl> felder_{};
    std::array<QLabel*, VelmorRegeln::Feldanzahl> einsatzlabels_{};
    QLabel* lbl_oben_ = nullptr;
    kit::FlatButton* cmd_Wuerfeln_ = nullptr;
    kit::FlatButton* cmd_loesch_ = nullptr;
    kit::FlatButton* cmd_Gag_ = nullptr;
    std::array<QLabel*, 3> lbl_w_{};
    QLabel* lbl_scala_ = nullptr;
    std::unique_ptr<kit::Geldanzeige> geld_;
    std::unique_ptr<kit::Wurflistenanzeige> liste_;
    kit::Wurfdiagramm diagramm_{Velmor_Diagramm};
    std::unique_ptr<kit::Wurfanimation> animation_;

    kit::OnFirstUse<frm_Erwart> erwart_;
    kit::OnFirstUse<frm_Werbung> werbung_;
    kit::OnFirstUse<kit::frm_brk> brk_;
    kit::OnFirstUse<kit::frm_Regeln> regeln_fenster_;
};

}  // namespace velmor
