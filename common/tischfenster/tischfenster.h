#pragma once

// What both table windows do alike, on top of the pieces in the other headers of this folder.
// A table window derives from Tischfenster and keeps only what its game does differently:
//
//   class frm_Velmor : public kit::Tischfenster {
//     public:
//       frm_Velmor(kit::RandomSource& zufall, kit::Clock& uhr)
//           : Tischfenster(Velmor_Tisch, Regeln, zufall, uhr) {
//           ... the table's picture; fields by feld_anlegen(); controls of its own ...
//           starten();                   // animation, paint, first new game, focus
//       }
//     protected:  // what the kit asks of the game
//       void feld_zeigen(int feld) override;  // a field's stake changed
//       ... and where it needs them, the steps vor_dem_wurf(), nach_gezaehltem_wurf(),
//       nach_neuem_spiel() ...
//   };
//
// What the kit does, on the program shell (programmfenster.h), which holds the menu's commands,
// the busy guard and the close path: it makes the controls every table has from the parameters
// (the throw and clear buttons, the top label, the dice's values, the scale, the money boxes
// and the list); the table state and the busy guard around every input; a left click on a
// field lays a chip, a right press takes one back, the clear button clears, the throw button
// throws (the animation, the win, the list and the chart); the menu from
// Tischparameter::menue; the side windows of the parameters beside the table, hidden by a
// click on its free background; the arrow keys on a grid of fields; the paint (prompt and
// emblem).

#include <QLabel>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clock.h"
#include "common/toolkit/form.h"
#include "common/toolkit/standard_commands.h"
#include "flatbutton.h"
#include "geldanzeige.h"
#include "info_fenster.h"
#include "programmfenster.h"
#include "spielbeschreibung.h"
#include "spielstand.h"
#include "surface.h"
#include "tisch.h"
#include "wurfanimation.h"
#include "wurfdiagramm.h"
#include "wurflistenanzeige.h"
#include "zeichnen.h"

namespace kit {

class RandomSource;

// The top label's text for an outcome; a throw that goes on ends with the prompt.
QString meldung(Ergebnis e);

// Every paint of a table: the prompt back into the top label, and the emblem.
void tisch_malen(QLabel* oben, Surface& bild, const Emblemplatz& emblem);

// Where a table shows its pieces, in units of 1/1440 inch: the dice and their pip style, the
// money boxes, the recent throws and the emblem.
struct Tischbild {
    Wuerfelbild wuerfel;
    Geldparameter geld;
    Listenparameter liste;
    Emblemplatz emblem;
};

// A side window of the table, made on first use.
template <class Fenster>
std::unique_ptr<Form> seitenfenster(QWidget* owner) {
    return std::make_unique<Fenster>(owner);
}

// A side window and the menu entry that shows it.
struct Seitenfenster {
    const char* befehl;
    std::unique_ptr<Form> (*machen)(QWidget* owner);
};

// A button the kit makes, at its place in units; its caption German, marked.
struct Knopfbild {
    const char* name;
    const char* text;
    double links, oben, breite, hoehe;
    std::optional<Rgb> farbe = std::nullopt;  // none: the system's button face
    double punkte = 0;                        // 0: the font's own size
    bool fett = false, kursiv = false;
};

// A label the kit makes, opaque, at its place in units.
struct Labelbild {
    double links, oben, breite, hoehe;
    Rgb hintergrund, schrift;
    double punkte;
    bool fett = false;
};

// The controls every table has, made by the kit before the game's own.
struct Tischsteuerung {
    Knopfbild wuerfeln;  // cmd_Wuerfeln
    Knopfbild loeschen;  // the clear button
    Labelbild oben;      // lbl_oben: prompts and messages, centred, wrapped
    // lbl_w1 to lbl_w3, the dice's values, centred: lbl_w1 at its place, the others each
    // werte_abstand further right.
    Labelbild werte;
    double werte_abstand;
    // lbl_scala: its text once a throw is counted, laid out so that digit v (the character at
    // erstes + (v - 1) * schritt) stands under the chart's bar of v.
    Labelbild skala;
    const char* skalatext;
    int skala_erstes = 0, skala_schritt = 1;
};

// Moves on a grid of fields: the field an arrow key leads to from a field, or -1 where the
// grid ends.
enum class Richtung { links, rechts, hoch, runter };
using Nachbarfeld = int (*)(int feld, Richtung r);

// The data that tells one table window from another; a window keeps a reference, so it is a
// constant of the game's window file.
struct Tischparameter {
    const char* name;      // the object name, "frm_Velmor"
    const char* titel;     // the caption, also blinking in the top label
    double breite, hoehe;  // the client size, in units
    Rgb hintergrund;
    // The game's description: its rules window and dice window; a table keeps no statistics.
    const Spielbeschreibung& spiel;
    // Of the standard commands the tables carry out new game, exit, rules, dice and language;
    // of their own entries the kit connects those of the side windows below, the game any
    // other.
    std::span<const MenuEntry> menue;
    const Tischbild& bild;
    const Diagrammparameter& diagramm;
    const Tischsteuerung& steuerung;
    // The colour a winning field returns to after its flash.
    Rgb (*endfarbe)(int feld);
    // The rules text: `regeln` in German, marked, and what makes the window's text of it in
    // the language shown (lines ended by CR LF).
    const char* regeln;
    std::string (*regeltext)(std::string_view text);
    // The game's own side windows, made on first use.
    std::span<const Seitenfenster> seitenfenster = {};
    // Clearing and a new game show a win of 0 (Velmor); otherwise a new game empties the box.
    bool gewinn_null = false;
    // A chip laid, the last chip of a field taken back and clearing give the throw button the
    // focus back (Varnelle).
    bool fokus_zum_wurf = false;
    // Fields laid out in a grid: the arrow keys move the focus from field to field; without,
    // they step through the controls as Tab does.
    Nachbarfeld nachbar = nullptr;
};

class Tischfenster : public Programmfenster {
    Q_OBJECT
  public:
    // The animation's waits take their time from `uhr`.
    Tischfenster(const Tischparameter& p, const Tischregeln& regeln, RandomSource& zufall,
                 Clock& uhr, QWidget* owner = nullptr);
    ~Tischfenster() override;

    Tisch& tisch() { return tisch_; }
    const Tisch& tisch() const { return tisch_; }
    // The throw's animation, so that a test can watch it and shorten its waits.
    Wurfanimation& animation() { return *animation_; }
    const Wurfdiagramm& diagramm() const { return diagramm_; }
    const Wurflistenanzeige& wurfliste() const { return *liste_; }

    // The side windows of the parameters, in their order, made the first time they are shown.
    OnFirstUse<Form>& seitenfenster(std::size_t i) { return *seitenfenster_[i]; }
    OnFirstUse<frm_brk>& brk() { return brk_; }
    OnFirstUse<frm_Regeln>& regeln() { return regeln_fenster_; }

  protected:
    // A field button at its place, connected to laying and taking back chips.
    FlatButton* feld_anlegen(int feld, const QString& name, const QString& text, double links,
                             double oben, double breite, double hoehe);
    FlatButton* feld(int feld) const { return felder_[static_cast<std::size_t>(feld)]; }
    // The end of construction, once the fields stand: the animation, the paint, the first
    // new game's display, the throw button's focus.
    void starten();

    // Every new game of the table and every broken bank: fields, money, list.
    void neues_spiel_anzeigen();

    virtual void feld_zeigen(int feld) = 0;
    // Steps of a game's own: before a throw, after a counted throw, after a new game's display.
    virtual void vor_dem_wurf() {}
    virtual void nach_gezaehltem_wurf() {}
    virtual void nach_neuem_spiel() {}
    // The game's own texts (labels, tooltips, accessible names) in the language shown: at
    // start and after every language switch.
    virtual void texte_setzen() {}

    // The shell's hooks: a new game, the rules and the dice window beside the table.
    void neues_spiel() override;
    void regeln_zeigen() override;
    void wuerfel_zeigen() override;
    Spielstand& spielstand() override { return stand_; }
    // After a language switch: every text in the new language, the game, its stakes and
    // throws as they are (the shell runs the switch under the busy guard, never during a
    // throw).
    void sprache_angewandt() override;
    // The fields' keys.
    std::vector<Tastengruppe> eigene_tasten() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Wurfdiagramm diagramm_;

  private:
    void steuerung_anlegen();
    // The scale under the chart, laid under its bars when it is first shown.
    void skala_zeigen();
    void menue_anlegen();
    void einsaetze_loeschen();
    void einsaetze_loeschen_anzeigen();
    void setzen(int feld);
    void reduzieren(int feld);
    // A screen reader hears a field's new stake and the whole stake; and money boxes by
    // their labels.
    void einsatz_ansagen(int feld);
    void geld_ansagen(std::initializer_list<Geldanzeige::Feld> felder);
    // The throw in its steps: a refused throw only shows "Einsatz zu hoch"; otherwise the
    // animation, the win and the credit, then by outcome the message and a new game's display,
    // the message alone, or the counted throw: the scale's text, the chart's axes,
    // txt_Spiel_Nr, the list, the chart's bars.
    void wuerfeln();
    void wurf_ausspielen();
    void seitenfenster_verbergen();
    void wurf_fokus();

    const Tischparameter& p_;
    // The tables keep no counts; the shell asks every program for its state.
    Spielstand stand_;
    Tisch tisch_;
    Clock& uhr_;
    std::vector<FlatButton*> felder_;
    // What the top label says, so a switch says it again.
    Ergebnis oben_ = Ergebnis::weiter;

    FlatButton* cmd_Wuerfeln_ = nullptr;
    FlatButton* cmd_Loesch_ = nullptr;
    QLabel* lbl_oben_ = nullptr;
    std::array<QLabel*, 3> lbl_w_{};
    QLabel* lbl_scala_ = nullptr;
    std::unique_ptr<Geldanzeige> geld_;
    std::unique_ptr<Wurflistenanzeige> liste_;
    std::unique_ptr<Wurfanimation> animation_;

    std::vector<std::unique_ptr<OnFirstUse<Form>>> seitenfenster_;
    OnFirstUse<frm_brk> brk_;
    OnFirstUse<frm_Regeln> regeln_fenster_;
};

}  // namespace kit
