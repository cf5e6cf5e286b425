#pragma once

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <cstdint>

#include "flatbutton.h"
#include "surface.h"

namespace kit {

// Place of one money display: its label above, its box below (units of 1/1440 inch).
struct Geldfeld {
    double label_links, label_oben, label_breite, label_hoehe;
    double links, oben, breite, hoehe;
};

struct Geldparameter {
    std::array<Geldfeld, 3> felder;  // Einsatz, Gewinn, Kredit
    Rgb label_hintergrund, label_schrift;
    double label_punkte;
    Rgb box_hintergrund, box_schrift;
    double box_punkte;
    bool box_fett;
};

inline constexpr Geldparameter Velmor_Geld{
    .felder = {{
        {720, 6240, 1695, 240, 720, 6480, 1695, 495},
        {3480, 6240, 1695, 240, 3480, 6480, 1695, 495},
        {6240, 6240, 1695, 240, 6240, 6480, 1695, 495},
    }},
    .label_hintergrund = rgb(0, 128, 0),
    .label_schrift = rgb(0, 0, 0),
    .label_punkte = 8.25,
    .box_hintergrund = rgb(0, 192, 0),
    .box_schrift = rgb(0, 0, 0),
    .box_punkte = 18,
    .box_fett = false,
};

inline constexpr Geldparameter Varnelle_Geld{
    .felder = {{
        {2160, 6480, 1575, 240, 2160, 6720, 1575, 330},
        {3960, 6480, 1575, 240, 3960, 6720, 1575, 345},
        {5760, 6480, 1575, 240, 5760, 6720, 1575, 345},
    }},
    .label_hintergrund = rgb(0, 0, 64),
    .label_schrift = rgb(128, 128, 128),
    .label_punkte = 8.25,
    .box_hintergrund = rgb(128, 128, 128),
    .box_schrift = rgb(0, 0, 0),
    .box_punkte = 12,
    .box_fett = false,
};

// The three money displays of a table: lbl_Einsatz/txt_Einsatz, lbl_Gewinn/txt_Gewinn,
// lbl_Kredit/txt_Kredit. The boxes are written by the program and never read.
class Geldanzeige {
  public:
    enum Feld { Einsatz = 0, Gewinn = 1, Kredit = 2 };

    Geldanzeige(QWidget* client, const Geldparameter& p);

    void zeigen(Feld f, std::int32_t betrag);
    void leeren(Feld f);
    QLineEdit* box(Feld f) const { return boxen_[f]; }
    QLabel* label(Feld f) const { return labels_[f]; }

  private:
    std::array<QLabel*, 3> labels_{};
    std::array<QLineEdit*, 3> boxen_{};
};

// A field's description for a screen reader: the stake on it.
void einsatz_beschreiben(QPushButton* feld, int einsatz);
// A plain label, opaque.
QLabel* makeTischlabel(QWidget* parent, const QString& name, const QString& caption, double left,
                       double top, double width, double height, Rgb hintergrund, Rgb schrift);

}  // namespace kit
