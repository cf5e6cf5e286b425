#pragma once

// What both table windows do alike, on top of the pieces in the other headers of this folder.

#include <QLabel>
#include <QString>
#include <functional>

#include "common/toolkit/form.h"
#include "flatbutton.h"
#include "geldanzeige.h"
#include "surface.h"
#include "tisch.h"
#include "wurfanimation.h"
#include "wurfdiagramm.h"
#include "wurflistenanzeige.h"
#include "zeichnen.h"

namespace kit {

// The top label's text for an outcome; a throw that goes on ends with the prompt.
QString meldung(Ergebnis e);

// Every paint of a table: the prompt back into the top label, and the emblem.
void tisch_malen(QLabel* oben, Surface& bild, const Emblemplatz& emblem);

// A counted throw, in this order: the scale's text, the chart's axes, txt_Spiel_Nr, the list,
// the chart's bars.
void gezaehlten_wurf_zeigen(Surface& bild, QLabel* skala, const QString& skalatext,
                            Wurfdiagramm& diagramm, Wurflistenanzeige& liste, int Spiel_Nr,
                            const Wurf& wurf);

// What a table window gives the throw: its field buttons, the colour a winning field returns
// to after its flash, how it shows a new game, and what it does with a counted throw.
struct Tischwurf {
    std::function<QPushButton*(int feld)> knopf;
    std::function<Rgb(int feld)> endfarbe;
    std::function<void()> neues_spiel_anzeigen;
    std::function<void(const Auswertung&)> gezaehlt;
};

// The throw of a table in its steps: a refused throw only shows "Einsatz zu hoch"; otherwise
// the animation, the win and the credit, then by outcome the message and a new game's display,
// the message alone, or the counted throw. The caller holds the busy guard.
void wurf_ausspielen(Tisch& tisch, Wurfanimation& animation, Geldanzeige& geld, QLabel* oben,
                     const Tischwurf& w);

// A click on the table's free background hides every side window that has been made.
template <class... F>
void seitenfenster_verbergen(OnFirstUse<F>&... fenster) {
    ((fenster.exists() ? fenster.get().hide() : void()), ...);
}

}  // namespace kit
