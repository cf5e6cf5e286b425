#pragma once

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <vector>

#include "surface.h"
#include "wurfdiagramm.h"
#include "wurfliste.h"

namespace kit {

// Where a table shows its recent throws and its count of throws.
struct Listenparameter {
    int zeilen;
    const char* name;  // "Txt_Wurf_" names box k of row r "Txt_Wurf_r(k)"
    std::array<double, 3> links;
    double oben, zeilenabstand, breite, hoehe;
    // txt_Spiel_Nr
    double nr_links, nr_oben, nr_breite, nr_hoehe;
};

inline constexpr Rgb Listenweiss = Weiss;
inline constexpr Rgb Listenmarke = rgb(200, 100, 200);

// The boxes of the recent-throws list and txt_Spiel_Nr, showing a Wurfliste.
class Wurflistenanzeige {
  public:
    Wurflistenanzeige(QWidget* client, const Listenparameter& p);

    // A new game: txt_Spiel_Nr and every box empty and white.
    void leeren();
    // A counted throw: txt_Spiel_Nr shows the count, then the list takes the throw.
    void eintragen(int Spiel_Nr, const Wurf& wurf);
    void Spiel_Nr_zeigen(int Spiel_Nr);
    void liste_eintragen(int Spiel_Nr, const Wurf& wurf);
    // The boxes' accessible names in the language shown.
    void texte_setzen();

    // Row r (1 = top), die k (1 to 3).
    QLineEdit* box(int r, int k) const;
    QLineEdit* spiel_nr() const { return spiel_nr_; }
    const Wurfliste& liste() const { return liste_; }

  private:
    void zeigen();

    Wurfliste liste_;
    std::vector<std::array<QLineEdit*, 3>> boxen_;
    QLineEdit* spiel_nr_;
};

// Lays out a scale label so that its digits stand under the chart's bars: digit v (the
// character at index erstes + (v - 1) * schritt of its text) centred at x = the bar of v.
void skala_ausrichten(QLabel* skala, double skala_links, const Wurfdiagramm& diagramm, int erstes,
                      int schritt);

}  // namespace kit
