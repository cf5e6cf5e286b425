#pragma once

// What both table windows do alike, on top of the pieces in the other headers of this folder.

#include <QLabel>
#include <QString>

#include "form.h"
#include "geldanzeige.h"
#include "surface.h"
#include "tisch.h"
#include "tischknopf.h"
#include "wurfanimation.h"
#include "wurfdiagramm.h"
#include "wurflistenanzeige.h"
#include "zeichnen.h"

struct Emblemplatz {
    Emblemvariante variante;
    double x, y, groesse;
    Rgb farbe;
};

inline constexpr Emblemplatz Velmor_Emblem{Emblemvariante::Velmor, 10700, 6750, 200, rgb(0, 0, 0)};
inline constexpr Emblemplatz Varnelle_Emblem{Emblemvariante::Velmor, 700, 750, 200, rgb(255, 0, 0)};

// The top label's text for an outcome; a throw that goes on ends with the prompt.
QString meldung(Ergebnis e);

// Every paint of a table: the prompt back into the top label, and the emblem.
void tisch_malen(QLabel* oben, Surface& bild, const Emblemplatz& emblem);

// A counted throw, in this order: the scale's text, the chart's axes, txt_Spiel_Nr, the list,
// the chart's bars.
void gezaehlten_wurf_zeigen(Surface& bild, QLabel* skala, const QString& skalatext,
                            Wurfdiagramm& diagramm, Wurflistenanzeige& liste, int Spiel_Nr,
                            const Wurf& wurf);

// A click on the table's free background hides every side window that has been made.
template <class... F>
void seitenfenster_verbergen(OnFirstUse<F>&... fenster) {
    ((fenster.exists() ? fenster.get().hide() : void()), ...);
}
