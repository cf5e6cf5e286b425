#pragma once

#include <QLabel>

#include "brettfenster.h"
#include "rilo_blinken.h"
#include "rilo_regeln.h"

namespace rilo {

// The Rilo window: the board picture with the red piece and the nine blue stones, the throw
// display, the points and the message line, the throw button and the options. Everything the
// board games share comes from kit::Brettfenster; this holds Rilo's controls, its two boards,
// its clicks and its flashes.
class frm_Rilo : public kit::Brettspiel<RiloRegeln, RiloAnzeige> {
    Q_OBJECT
  public:
    explicit frm_Rilo(kit::Brettumgebung umgebung);

    // RiloAnzeige
    void anzeige_zuruecksetzen() override;
    void aufstellung_beschriften(bool y_aufstellung) override;
    void brett_zeichnen() override;
    void punkte_zeigen(std::string_view text) override;
    void wurf_zeigen(const kit::Wurf& wurf) override;
    void stein_bewegt(int spalte, int alte_zeile, int neue_zeile) override;
    void rilo_bewegt(int alte_spalte, int alte_zeile, int neue_spalte, int neue_zeile) override;
    void verzicht_zeigen() override;
    void blinken(Blinkart art, int spalte, int zeile) override;

  protected:
    void bild_malen() override;
    void bild_gedrueckt(Qt::MouseButton knopf, double x, double y) override;
    QString regeltext() const override;
    void fenster_malen() override;
    void statistik_gemeldet(const QString& text) override;
    void stand_zeigen() override;
    kit::Brettfeld cursor_anfang() const override;
    kit::Cursorraster cursor_raster() const override;
    kit::Brettbild cursor_bild() const override { return bildmass(); }
    kit::Feldinhalt feldinhalt(kit::Brettfeld feld) const override;

  private:
    kit::Brettbild bildmass() const;
    // A piece drawn on its field, or the field emptied (no colour).
    void stein_malen(int spalte, int zeile, std::optional<Steinfarbe> farbe);
    void option_umschalten(int index);

    QLabel* lbl_Punkte_;
    QLabel* lbl_Meldungen_;
};

}  // namespace rilo
