#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>
#include <functional>
#include <span>

#include "clock.h"
#include "surface.h"
#include "tisch.h"
#include "zeichnen.h"

namespace kit {

// Where and in which colours a table draws its three dice.
struct Wuerfelbild {
    Augenstil stil;
    std::array<double, 3> x;
    double y;
    std::array<Rgb, 3> farben;  // die 1, 2, 3
};

inline constexpr Rgb Blinkfarbe_1 = rgb(200, 0, 200);
inline constexpr Rgb Blinkfarbe_2 = Gelb;
inline constexpr double Blinkschritt = 0.1;  // seconds per colour of a flash, per half blink

QString Aufforderung();

// The animation of a throw, steps shared by both tables: the dice pictures, the value labels,
// each winning field's flash, the game's name blinking in the top label. Every step is timed
// from its own start on the clock passed in; the window keeps handling events (and repainting)
// during the waits, so the caller holds its busy guard around the whole throw.
class Wurfanimation {
  public:
    struct Parameter {
        Wuerfelbild wuerfel;
        QString name;           // the game's name, blinking in the top label
        double zeitfaktor = 1;  // the waits' scale; 1 is the game's own timing
    };

    Wurfanimation(Surface& bild, std::array<QLabel*, 3> werte, QLabel* oben, Parameter p,
                  Clock& uhr);

    // Wipes the previous dice pictures in the background colour, draws the new ones, and
    // shows the values in the labels in the dice's colours.
    void wuerfel_zeigen(const Wurf& vorher, const Wurf& neu);
    // Each winning field in turn: 200,0,200, after 0.1 s yellow, after 0.2 s its end colour.
    void felder_blinken(std::span<const Gewinnfeld> gewinner,
                        const std::function<QPushButton*(int feld)>& knopf,
                        const std::function<Rgb(int feld)>& endfarbe);
    // The name three times 0.1 s on and 0.1 s off, then the prompt.
    void name_blinken();
    // A button flash in two colours, 0.1 s each from its start, ending in `ende`. When
    // `weiter` is given and says no after a wait, the flash stops there.
    void knopf_blinken(QPushButton* knopf, Rgb erste, Rgb zweite, Rgb ende,
                       const std::function<bool()>& weiter = {});

    // Steps 2 to 5 of a throw, for an outcome that threw.
    void abspielen(const Auswertung& a, const std::function<QPushButton*(int feld)>& knopf,
                   const std::function<Rgb(int feld)>& endfarbe);

    void setZeitfaktor(double f) { p_.zeitfaktor = f; }
    const Parameter& parameter() const { return p_; }

    // For tests: every colour a button takes and every text of the top label, in order.
    std::function<void(QPushButton*, Rgb)> bei_knopffarbe;
    std::function<void(const QString&)> bei_oben;

  private:
    void farbe(QPushButton* knopf, Rgb c);
    void oben(const QString& text);

    Surface& bild_;
    std::array<QLabel*, 3> werte_;
    QLabel* oben_;
    Parameter p_;
    Clock& uhr_;
};

}  // namespace kit
