#pragma once

// What both table windows do alike, on top of the pieces in the other headers of this folder.
// A table window derives from Tischfenster and keeps only what its game does differently:
//
//   class frm_Velmor : public kit::Tischfenster {
//     public:
//       frm_Velmor(kit::RandomSource& zufall, kit::Clock& uhr)
//           : Tischfenster(Velmor_Tisch, Regeln, zufall, uhr) {
//           ... the table's picture; fields by feld_anlegen(); geld_anlegen(), liste_anlegen()
//           where they belong in the stacking order; cmd_Wuerfeln_, cmd_Loesch_, lbl_oben_,
//           lbl_w_ and lbl_scala_ made ...
//           starten();                   // animation, paint, first new game, focus
//       }
//     protected:  // what the kit asks of the game
//       void feld_zeigen(int feld) override;  // a field's stake changed
//       ... and where it needs them, the steps vor_dem_wurf(), nach_gezaehltem_wurf(),
//       nach_neuem_spiel() ...
//   };
//
// What the kit does: the table state and the busy guard around every input; a left click on a
// field lays a chip, a right press takes one back, cmd_Loesch_ clears, cmd_Wuerfeln_ throws
// (the animation, the win, the list and the chart); the money boxes; the menu from
// Tischparameter::menue with the standard shortcuts; the side windows beside the table, hidden
// by a click on its free background; the paint (prompt and emblem); the exit on close.

#include <QHash>
#include <QLabel>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "busy.h"
#include "clock.h"
#include "common/toolkit/form.h"
#include "common/toolkit/standard_commands.h"
#include "flatbutton.h"
#include "geldanzeige.h"
#include "info_fenster.h"
#include "surface.h"
#include "tisch.h"
#include "wurfanimation.h"
#include "wurfdiagramm.h"
#include "wurflistenanzeige.h"
#include "zeichnen.h"

class QCloseEvent;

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

// The data that tells one table window from another; a window keeps a reference, so it is a
// constant of the game's window file.
struct Tischparameter {
    const char* name;      // the object name, "frm_Velmor"
    const char* titel;     // the caption, also blinking in the top label
    double breite, hoehe;  // the client size, in units
    Rgb hintergrund;
    const Infobeschreibung& info;  // the rules window and the dice window
    // Of the standard commands the tables carry out new game, exit, rules, dice and language;
    // of their own entries the kit connects those of the two side windows below, the game any
    // other.
    std::span<const MenuEntry> menue;
    const Tischbild& bild;
    const Diagrammparameter& diagramm;
    const char* skalatext;  // lbl_scala's text once a throw is counted
    // The colour a winning field returns to after its flash.
    Rgb (*endfarbe)(int feld);
    // The game's own side windows, made on first use, and the rules text: `regeln` in German,
    // marked, and what makes the window's text of it in the language shown (lines ended by
    // CR LF).
    std::unique_ptr<Form> (*erwartung)(QWidget* owner);
    std::unique_ptr<Form> (*werbung)(QWidget* owner);
    const char* erwartung_befehl;  // the menu entries that show them
    const char* werbung_befehl;
    const char* regeln;
    std::string (*regeltext)(std::string_view text);
    // Clearing and a new game show a win of 0 (Velmor); otherwise a new game empties the box.
    bool gewinn_null = false;
    // A chip laid, the last chip of a field taken back and clearing give the throw button the
    // focus back (Varnelle).
    bool fokus_zum_wurf = false;
};

class Tischfenster : public Form {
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

    // A menu entry by object name.
    QAction* befehl(const QString& name) const { return befehle_.value(name); }
    // The language command: every text in the other language, the game, its stakes and
    // throws as they are. Ignored while a throw is played.
    void sprache_wechseln();

    // The side windows, made the first time they are shown.
    OnFirstUse<Form>& erwart() { return erwart_; }
    OnFirstUse<Form>& werbung() { return werbung_; }
    OnFirstUse<frm_brk>& brk() { return brk_; }
    OnFirstUse<frm_Regeln>& regeln() { return regeln_fenster_; }

  protected:
    // A field button at its place, connected to laying and taking back chips.
    FlatButton* feld_anlegen(int feld, const QString& name, const QString& text, double links,
                             double oben, double breite, double hoehe);
    FlatButton* feld(int feld) const { return felder_[static_cast<std::size_t>(feld)]; }
    void geld_anlegen();
    void liste_anlegen();
    // The end of construction: the buttons connected, the animation, the paint, the first
    // new game's display, the throw button's focus.
    void starten();

    // Every new game of the table and every broken bank: fields, money, list.
    void neues_spiel_anzeigen();

    virtual void feld_zeigen(int feld) = 0;
    // The game's own texts (buttons, labels, tooltips) in the language shown: at start and
    // after every language switch.
    virtual void texte_setzen() {}
    // Steps of a game's own: before a throw, after a counted throw, after a new game's display.
    virtual void vor_dem_wurf() {}
    virtual void nach_gezaehltem_wurf() {}
    virtual void nach_neuem_spiel() {}

    void closeEvent(QCloseEvent* event) override;

    FlatButton* cmd_Wuerfeln_ = nullptr;
    FlatButton* cmd_Loesch_ = nullptr;
    QLabel* lbl_oben_ = nullptr;
    std::array<QLabel*, 3> lbl_w_{};
    QLabel* lbl_scala_ = nullptr;
    std::unique_ptr<Geldanzeige> geld_;
    std::unique_ptr<Wurflistenanzeige> liste_;
    Wurfdiagramm diagramm_;
    std::unique_ptr<Wurfanimation> animation_;
    BusyGuard busy_;

  private:
    void menue_anlegen();
    void kommando(Command k);
    void neues_spiel();
    void einsaetze_loeschen();
    void einsaetze_loeschen_anzeigen();
    void setzen(int feld);
    void reduzieren(int feld);
    // The throw in its steps: a refused throw only shows "Einsatz zu hoch"; otherwise the
    // animation, the win and the credit, then by outcome the message and a new game's display,
    // the message alone, or the counted throw: the scale's text, the chart's axes,
    // txt_Spiel_Nr, the list, the chart's bars.
    void wuerfeln();
    void seitenfenster_verbergen();
    void wurf_fokus();

    const Tischparameter& p_;
    Tisch tisch_;
    Clock& uhr_;
    std::vector<FlatButton*> felder_;
    QHash<QString, QAction*> befehle_;
    // What the top label says, so a switch says it again.
    Ergebnis oben_ = Ergebnis::weiter;

    OnFirstUse<Form> erwart_;
    OnFirstUse<Form> werbung_;
    OnFirstUse<frm_brk> brk_;
    OnFirstUse<frm_Regeln> regeln_fenster_;
};

}  // namespace kit
