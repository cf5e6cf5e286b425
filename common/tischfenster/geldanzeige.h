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

// The three money displays of a table: lbl_Einsatz/txt_Einsatz, lbl_Gewinn/txt_Gewinn,
// lbl_Kredit/txt_Kredit. The boxes are written by the program and never read.
class Geldanzeige {
  public:
    enum Feld { Einsatz = 0, Gewinn = 1, Kredit = 2 };

    Geldanzeige(QWidget* client, const Geldparameter& p);

    void zeigen(Feld f, std::int32_t betrag);
    void leeren(Feld f);
    // Labels and the boxes' accessible names in the language shown.
    void texte_setzen();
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
