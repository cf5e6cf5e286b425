/*
 * Plays a throw on screen as a fixed sequence of timed steps and returns when the last one is
 * over. abspielen takes an evaluated throw through the dice, the winners' flashes and the blinking
 * name, which ends on the prompt. Colour changes of buttons and texts of the top label go through
 * farbe and oben, so that the hooks hear of them in order.
 */
#include "wurfanimation.h"

#include "common/toolkit/qt_language.h"

#include "clock.h"
#include "controls.h"
#include "flatbutton.h"
#include "steps.h"

namespace kit {

QString Aufforderung() {
    return translated(QT_TRANSLATE_NOOP("brenk", "Machen Sie Ihr Spiel!"));
}

Wurfanimation::Wurfanimation(Surface& bild, std::array<QLabel*, 3> werte, QLabel* oben, Parameter p,
                             Clock& uhr)
    : bild_(bild), werte_(werte), oben_(oben), p_(std::move(p)), uhr_(uhr) {}

void Wurfanimation::farbe(QPushButton* knopf, Rgb c) {
    setButtonColour(knopf, c);
    if (bei_knopffarbe) bei_knopffarbe(knopf, c);
}

void Wurfanimation::oben(const QString& text) {
    oben_->setText(text);
    if (bei_oben) bei_oben(text);
}

// The old pips are wiped by drawing the same figures again in the background colour, so `vorher`
// must be the throw now on screen, and the wipe must come before the new pips, which share its
// places.
void Wurfanimation::wuerfel_zeigen(const Wurf& vorher, const Wurf& neu) {
    const Wuerfelbild& w = p_.wuerfel;
    // A previous value of 0 (no throw yet) draws nothing.
    for (int k = 1; k <= 3; ++k)
        augen_zeichnen(bild_, vorher.Zahl(k), w.x[static_cast<std::size_t>(k - 1)], w.y,
                       bild_.background(), w.stil);
    for (int k = 1; k <= 3; ++k)
        augen_zeichnen(bild_, neu.Zahl(k), w.x[static_cast<std::size_t>(k - 1)], w.y,
                       w.farben[static_cast<std::size_t>(k - 1)], w.stil);
    for (int k = 1; k <= 3; ++k) {
        QLabel* l = werte_[static_cast<std::size_t>(k - 1)];
        setColours(l, std::nullopt, w.farben[static_cast<std::size_t>(k - 1)]);
        l->setText(QString::number(neu.Zahl(k)));
    }
}

void Wurfanimation::knopf_blinken(QPushButton* knopf, Rgb erste, Rgb zweite, Rgb ende,
                                  const std::function<bool()>& weiter) {
    // Without `weiter` the flash runs to its end. A stopped flash leaves the button in its current
    // colour, without `ende`, so the caller has to set the final one.
    const auto abgebrochen = [&] { return weiter && !weiter(); };
    TimedSteps schritte(uhr_, p_.zeitfaktor);
    farbe(knopf, erste);
    schritte.waitUntil(Blinkschritt);
    if (abgebrochen()) return;
    farbe(knopf, zweite);
    // Counted from the start of the flash, not from the last wait: 0.2 s here gives the second
    // colour 0.1 s.
    schritte.waitUntil(2 * Blinkschritt);
    if (abgebrochen()) return;
    farbe(knopf, ende);
}

void Wurfanimation::felder_blinken(std::span<const Gewinnfeld> gewinner,
                                   const std::function<QPushButton*(int feld)>& knopf,
                                   const std::function<Rgb(int feld)>& endfarbe) {
    for (const Gewinnfeld& g : gewinner)
        knopf_blinken(knopf(g.feld), Blinkfarbe_1, Blinkfarbe_2, endfarbe(g.feld));
}

void Wurfanimation::name_blinken() {
    for (int i = 0; i < 3; ++i) {
        // A fresh time base each round; three rounds of 0.2 s make 0.6 s at a zeitfaktor of 1.
        TimedSteps schritte(uhr_, p_.zeitfaktor);
        oben(p_.name);
        schritte.waitUntil(Blinkschritt);
        oben(QString());
        schritte.waitUntil(2 * Blinkschritt);
    }
    oben(Aufforderung());
}

void Wurfanimation::abspielen(const Auswertung& a,
                              const std::function<QPushButton*(int feld)>& knopf,
                              const std::function<Rgb(int feld)>& endfarbe) {
    wuerfel_zeigen(a.vorheriger_wurf, a.wurf);
    felder_blinken(a.gewinner, knopf, endfarbe);
    name_blinken();
}

}  // namespace kit
