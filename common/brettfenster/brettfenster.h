#pragma once

// The main window of a board game (Rilo, Kastun, Murrin), all but what its game does
// differently. A game window derives from Brettspiel, which holds its game's rules and is a
// Brettfenster and the game's display interface (which derives virtually from
// kit::Brettanzeige, so the shared calls are answered here):
//
//   class frm_Kastun : public kit::Brettspiel<KastunRegeln, KastunAnzeige> {
//     public:
//       frm_Kastun(kit::Brettumgebung umgebung) : Brettspiel(Kastun_Fenster, std::move(umgebung)) {
//           ... controls on client(); lbl_Meldungen via meldungen_anlegen() ...
//           starten();                     // statistics file, placement, first new game
//       }
//     protected:  // what the kit asks of the game
//       void bild_malen() override;        // paint of Bild
//       void bild_gedrueckt(Qt::MouseButton, double x, double y) override;  // Bild mouse-down
//       void meldungen_zeigen() override;  // labels from the state, after a modal window
//       QString regeltext() const override;
//   };
//
// What the kit does, on the program shell (programmfenster.h), which holds the statistics file,
// the close path, the busy guard, the menu's commands and the language switch:
// - Menu: the standard board menu from the kit's table of standard commands, with the game's
//   own options and its changes (Brettparameter::optionen, abweichungen); a game's own
//   commands (Command::own) it connects to befehl().
// - Throw button: cmd_Wuerfeln ("Würfeln"), at Brettparameter::wurfknopf; Return on it throws
//   as Space does, and a click runs wuerfeln() under the busy guard.
// - Busy guard: every menu command, every Bild press, the window click and the message
//   label's click run through ausfuehren(). A game's own input handlers call ausfuehren() too.
// - Shared windows: statistics, money (with its help), dice information and rules, each made
//   on first use and shown modally; the Brettanzeige calls of the rules show them.
// - Language switch: besides the shell's part, the throw button's caption, the accessible
//   names of Brettparameter::namen and the shared windows' captions set, then neues_spiel().
//   The statistics window keeps its own German captions at start until the language is first
//   switched.
// - Counters and money changed at once (a broken bank): stand_zeigen() refreshes the money and
//   statistics windows; a game with a points label (Rilo) overrides it, calls this one and
//   shows its points.
// - Dark background on a click of the window's free area; the throw display (wurf_anzeigen);
//   the window's paint (number row and emblem, fenster_malen); placement at a quarter and a
//   bit of the screen; the statistics written after every finished game.
// - Focus: cmd_Wuerfeln has it from the start.
// - Keyboard: Bild takes the focus by Tab and shows a field cursor (feldcursor.h); the arrows
//   move it over cursor_raster(), Enter and Space press the left button on the field's centre
//   (through bild_gedrueckt, under the busy guard); every new game puts it back on
//   cursor_anfang(). Its accessible name tells the field and feldinhalt().
//   Shortcuts: Ctrl+N new, Ctrl+Q exit, F1 rules, on the menu entries themselves.

#include <QString>
#include <functional>
#include <optional>
#include <span>

#include "brettanzeige.h"
#include "brettbild.h"
#include "clock.h"
#include "common/regeln/text.h"
#include "common/toolkit/standard_commands.h"
#include "feldcursor.h"
#include "frm_Geld.h"
#include "frm_Statistik.h"
#include "info_fenster.h"
#include "programmfenster.h"
#include "spielbeschreibung.h"
#include "spielstand.h"
#include "statistik_layout.h"
#include "zeichnen.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace kit {

class Canvas;
class ClickableLabel;
class RandomSource;

// A control's accessible name, found by its object name.
struct Beschriftung {
    const char* name;
    const char* text;  // German, marked
};

// Where the throw button stands and its font; every board has one.
struct Wurfknopf {
    double links, oben, breite;
    double punkte;
    bool fett;
};

// A label's colours on the dark background.
struct Dunkelfarben {
    const char* name;
    Rgb hintergrund;
    Rgb schrift;
};

// The data that tells one board window from another; a window keeps a reference, so it is a
// constant of the game's window file.
struct Brettparameter {
    // The game's description: its statistics and rules window, both of which a board game has.
    const Spielbeschreibung& spiel;
    const char* titel;                   // the caption: "Kastun"
    double skala_breite, skala_hoehe;    // the window's user scale, 495 x 400
    double aussen_breite, aussen_hoehe;  // the outer size set at start, in units
    Rgb hintergrund = Gruen;
    // The menu is the kit's standard board menu (Spiel: new, exit; Optionen: `optionen`, then
    // statistics; rules, dice, money, language). `optionen` are the game's own entries; an entry
    // of `abweichungen` takes the place of the standard entry with its command.
    std::span<const MenuEntry> optionen = {};
    std::span<const MenuEntry> abweichungen = {};
    Wurfknopf wurfknopf;
    // Accessible names of controls whose caption says too little (a bare count).
    std::span<const Beschriftung> namen = {};
    // The board picture: place in the window's scale, size in units, its own background
    // (none: the system's button face).
    double bild_x = 168, bild_y = 40, bild_groesse = 4455;
    std::optional<Rgb> bild_hintergrund = std::nullopt;
    // The dark background: space right of the names, the colours of the labels besides
    // lbl_Meldungen (which turns red on dark).
    double dunkel_rand = 1;
    std::span<const Dunkelfarben> dunkel_labels = {};
    // The emblem of the paint, a new game and the dark background (a click on the message
    // line draws it large at the kit's place).
    Emblemplatz emblem_klein;
};

// What a board window is given from outside: randomness, time, where the statistics file
// lives (empty: the program's data folder) and how the program ends (empty: the application
// quits; tests keep theirs running).
struct Brettumgebung {
    RandomSource& zufall;
    Clock& uhr;
    QString verzeichnis = QString();
    std::function<void()> beenden = {};
};

class Brettfenster : public Programmfenster, public virtual Brettanzeige {
    Q_OBJECT
  public:
    Brettfenster(const Brettparameter& p, Brettumgebung umgebung);
    ~Brettfenster() override;

    // Counters, stake, credit, points and language; the shared windows read and write it.
    Spielstand stand;

    // The window's drawing layer in its user scale, and the board picture.
    Canvas& flaeche();
    Canvas& Bild() { return *Bild_; }
    const Brettparameter& parameter() const { return p_; }

    // The shared windows, once made.
    frm_Geld* geldfenster() const { return geld_.ifExists(); }
    frm_BRK* wuerfelfenster() const { return brk_.ifExists(); }
    frm_Regeln* regelfenster() const { return regeln_.ifExists(); }

    // True from the message of a finished game until the next new game.
    bool partieende_laeuft() const { return partieende_; }
    // The board's field cursor.
    Feldcursor& cursor() { return *cursor_; }

    // Brettanzeige: the shared windows and the file.
    void geldmenue_freigeben(bool frei) override;
    void meldung_zeigen(std::string_view text) override;
    void geldmeldung_zeigen(std::string_view text) override;
    void kredit_zeigen(std::int32_t Kredit) override;
    void geldfenster_zeigen(Fensterart art) override;
    void stand_zeigen() override;
    void ereignisse_verarbeiten() override;
    void statistik_zeigen() override;
    void statistik_speichern() override;
    void partieende_zeigen(bool laeuft) override;

    // The window's command, also for tests.
    void hintergrund_dunkel();

  protected:
    RandomSource& zufall() { return umgebung_.zufall; }
    Clock& uhr() { return umgebung_.uhr; }

    // The end of construction: the statistics file read (or made), the money object shared
    // with the money window, the window placed, the first new game.
    void starten(Geldregeln& geld);
    // lbl_Meldungen: the message line, which meldung_zeigen writes; a click draws the large
    // emblem.
    ClickableLabel* meldungen_anlegen(double links, double oben, double breite, double hoehe);

    // A throw on the window (Rilo, Kastun); it is said to a screen reader.
    void wurf_anzeigen(const Wurf& wurf, bool randlos = false);
    // A throw said to a screen reader: "Wurf 3, 7, 9".
    void wurf_ansagen(const Wurf& wurf);
    // Every new game of the window: its drawing cleared, the throw display reset, the emblem.
    void zeichnung_loeschen(bool zaehler_zuruecksetzen);
    // The board picture put back at its place in the window's scale.
    void bild_platzieren();

    void neues_spiel() override = 0;
    virtual void wuerfeln() = 0;
    virtual void bild_malen() = 0;
    virtual void bild_gedrueckt(Qt::MouseButton knopf, double x, double y) = 0;
    virtual void meldungen_zeigen() {}
    virtual QString regeltext() const = 0;
    // The window's paint: the number row and the small emblem.
    virtual void fenster_malen();
    // What the game draws on the dark background besides its name and the small emblem
    // (Murrin: its board numbers).
    virtual void dunkel_ergaenzen() {}
    // The keyboard's field cursor: where it starts, the fields it reaches, the board picture's
    // measure it is drawn in, and what stands on a field.
    virtual Brettfeld cursor_anfang() const { return {9, 1}; }
    virtual Cursorraster cursor_raster() const { return {}; }
    virtual Brettbild cursor_bild() const { return {}; }
    virtual Feldinhalt feldinhalt(Brettfeld feld) const = 0;

    // The shell's hooks: the shared windows shown modally, the language's captions, the
    // cursor's name after every operation, the file's total kept until the statistics
    // window sums up.
    void regeln_zeigen() override;
    void wuerfel_zeigen() override;
    void geld_zeigen() override;
    void statistik_zeigen_befehl(frm_Statistik& fenster) override;
    void sprache_angewandt() override;
    void vor_operation() override;
    void nach_operation() override;
    bool gesamt_beim_beenden() const override { return false; }
    Spielstand& spielstand() override { return stand; }
    // The board's keys and the money window's.
    std::vector<Tastengruppe> eigene_tasten() override;

  private:
    void cursor_anlegen();
    void wurfknopf_anlegen();
    void modal_zeigen(Form& fenster, bool danach_meldungen);
    void platzieren();
    // What stands on every field the cursor reaches, in the order of cursor_raster().felder().
    std::vector<Feldinhalt> belegung() const;
    // A screen reader hears what the operation changed on the board.
    void aenderung_ansagen(const std::vector<Feldinhalt>& vorher);

    const Brettparameter& p_;
    Brettumgebung umgebung_;
    Geldregeln* geldregeln_ = nullptr;
    bool partieende_ = false;
    // A new game began during the operation: its cleared board is no change to tell.
    bool neu_begonnen_ = false;
    std::vector<Feldinhalt> vorher_;  // the board before the operation
    Canvas* Bild_ = nullptr;
    Feldcursor* cursor_ = nullptr;
    Wurfanzeige wurfanzeige_;
    QPushButton* wurfknopf_ = nullptr;
    QLabel* meldungen_ = nullptr;
    OnFirstUse<frm_Geld> geld_;
    OnFirstUse<frm_BRK> brk_;
    OnFirstUse<frm_Regeln> regeln_;
};

// A board window with its game's rules: the rules take the window's randomness, its state
// and the window as their display; a new game and the throw button go to them.
template <class Regeln, class Anzeige>
class Brettspiel : public Brettfenster, public Anzeige {
  public:
    Brettspiel(const Brettparameter& p, Brettumgebung umgebung)
        : Brettfenster(p, std::move(umgebung)), regeln(zufall(), stand, *this) {}

    Regeln regeln;

  protected:
    // The end of the game window's construction.
    void starten() { Brettfenster::starten(regeln.geld); }
    void neues_spiel() override { regeln.neues_spiel(); }
    void wuerfeln() override { regeln.wurf_ausfuehren(); }
};

}  // namespace kit
