#pragma once

#include <QLabel>

#include "brettfenster.h"
#include "murrin_brett.h"
#include "murrin_regeln.h"
#include "murrin_wurfanzeige.h"

namespace murrin {

// The Murrin window: the shaded board, the framed dice, the chart, three count labels, two
// state labels and the throw button. Everything the board games share comes from
// kit::Brettfenster; this holds Murrin's controls, its board and how its rules are drawn.
class frm_Murrin : public kit::Brettspiel<MurrinRegeln, MurrinAnzeige> {
    Q_OBJECT
  public:
    explicit frm_Murrin(kit::Brettumgebung umgebung);

    // MurrinAnzeige
    void neues_spiel_zeigen() override;
    void wurf_zeigen(const kit::Wurf& wurf) override;
    void stein_zeichnen(int zeile, int spalte, Steinfarbe farbe) override;
    void gefangen_zeigen(int zeile, int spalte) override;
    void zaehlung_zeigen(int rot_gesamt, int blau_gesamt, std::int32_t Punkte) override;
    void zug_zeigen(std::string_view text) override;

  protected:
    void bild_malen() override;
    void bild_gedrueckt(Qt::MouseButton knopf, double x, double y) override;
    void meldungen_zeigen() override;
    QString regeltext() const override;
    kit::Feldinhalt feldinhalt(kit::Brettfeld feld) const override;
    void fenster_malen() override;
    void dunkel_ergaenzen() override;

  private:
    Murrinbild brett_;
    GerahmteWurfanzeige wurfanzeige_;
    QLabel* lbl_Meldungen_;
    QLabel* lbl_Zug_;
    QLabel* lbl_Murrin_;
    QLabel* lbl_Stein_Anz_;
    QLabel* lbl_Punkte_;
};

}  // namespace murrin
