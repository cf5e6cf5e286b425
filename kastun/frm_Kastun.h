#pragma once

#include <QLabel>

#include "brettfenster.h"
#include "kastun_regeln.h"

namespace kastun {

// The Kastun window: the board picture, the throw display, two labels, the throw button.
// Everything the board games share comes from kit::Brettfenster; this holds Kastun's
// controls, its board and how its rules are drawn.
class frm_Kastun : public kit::Brettspiel<KastunRegeln, KastunAnzeige> {
    Q_OBJECT
  public:
    explicit frm_Kastun(kit::Brettumgebung umgebung);

    // KastunAnzeige
    void neues_spiel_zeigen() override;
    void wurf_zeigen(const kit::Wurf& wurf) override;
    void zug_zeigen(std::string_view text) override;
    void stein_zeichnen(Feld feld, Steinfarbe farbe) override;
    void linie_durchstreichen(const Lauf& lauf) override;

  protected:
    void bild_malen() override;
    void bild_gedrueckt(Qt::MouseButton knopf, double x, double y) override;
    void meldungen_zeigen() override;
    QString regeltext() const override;
    kit::Feldinhalt feldinhalt(kit::Brettfeld feld) const override;

  private:
    QLabel* lbl_Meldungen_;
    QLabel* lbl_Zug_;
};

}  // namespace kastun
