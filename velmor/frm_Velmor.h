#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>
#include <memory>

#include "busy.h"
#include "form.h"
#include "info_fenster.h"
#include "tisch.h"
#include "tischfenster.h"
#include "velmor_regeln.h"
#include "velmor_seitenfenster.h"

class RandomSource;

// Velmor's table: 35 betting fields in seven areas, the money displays, the throw with its
// animation, the recent throws and the chart of numbers, and the menu with the side windows.
class frm_Velmor : public Form {
    Q_OBJECT
  public:
    explicit frm_Velmor(RandomSource& zufall);
    ~frm_Velmor() override;

    Tisch& tisch() { return tisch_; }
    Wurfanimation& animation() { return *animation_; }
    const Wurfdiagramm& diagramm() const { return diagramm_; }
    const Wurflistenanzeige& wurfliste() const { return *liste_; }

    // The side windows, made the first time they are shown.
    OnFirstUse<frm_Erwart>& erwart() { return erwart_; }
    OnFirstUse<frm_Werbung>& werbung() { return werbung_; }
    OnFirstUse<frm_brk>& brk() { return brk_; }
    OnFirstUse<frm_Regeln>& regeln() { return regeln_fenster_; }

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
    Tisch tisch_;
    BusyGuard busy_;

    std::array<Tischknopf*, VelmorRegeln::Feldanzahl> felder_{};
    std::array<QLabel*, VelmorRegeln::Feldanzahl> einsatzlabels_{};
    QLabel* lbl_oben_ = nullptr;
    Tischknopf* cmd_Wuerfeln_ = nullptr;
    Tischknopf* cmd_loesch_ = nullptr;
    Tischknopf* cmd_Gag_ = nullptr;
    std::array<QLabel*, 3> lbl_w_{};
    QLabel* lbl_scala_ = nullptr;
    std::unique_ptr<Geldanzeige> geld_;
    std::unique_ptr<Wurflistenanzeige> liste_;
    Wurfdiagramm diagramm_{Velmor_Diagramm};
    std::unique_ptr<Wurfanimation> animation_;

    OnFirstUse<frm_Erwart> erwart_;
    OnFirstUse<frm_Werbung> werbung_;
    OnFirstUse<frm_brk> brk_;
    OnFirstUse<frm_Regeln> regeln_fenster_;
};
