#pragma once

// The main window of every program, all but what its game does: the program shell. The board
// kit (brettfenster.h) and the table kit (tischfenster.h) sit on it, and so does a game of a
// kind of its own, which has its window made from this shell directly:
//
//   class frm_Spiel : public kit::Programmfenster {
//     public:
//       frm_Spiel(kit::RandomSource& zufall, kit::Programmumgebung umgebung)
//           : Programmfenster(spiel_x::beschreibung, std::move(umgebung)) {
//           menue_bauen(Menue);           // standard entries by standard(), the game's own
//           ... controls ...
//           statistik_laden();            // the file read (or made), where the game keeps one
//       }
//     protected:  // what the shell asks of the game, where it has the command
//       kit::Spielstand& spielstand() override;  // counters, stake, credit
//       void neues_spiel() override;      // mnu_neu, Ctrl+N
//       void sprache_angewandt() override;  // the game's own captions after a switch
//       ... after a finished game: partie_sichern() ...
//   };
//
// What the shell does:
// - Description: the game's Spielbeschreibung, handed over by main() through run_program(),
//   which also makes the application, the single copy (program_instance.h) and the session end
//   (session_end.h) for the window it shows.
// - Statistics: statistik_laden() reads the description's statistics file from
//   Programmumgebung::verzeichnis; partie_sichern() writes it after a finished game; the exit,
//   the close and the session end write it if it changed (with the total set from its parts
//   first, unless gesamt_beim_beenden() says the game keeps the file's total); a file that
//   could not be read is never written over (statistik_datei.h). The statistics window is made
//   on first use, in the language shown.
// - Menu: menue_bauen() makes the window's menu and its key entries from a list of MenuEntry
//   (standard_commands.h): the standard commands run here, through the busy guard: new game,
//   exit, statistics, language; rules, dice and money go to the hooks below. A game's own
//   entries (Command::own) it connects itself, found by befehl(). The standard shortcuts come
//   with the entries.
// - Busy guard: ausfuehren() runs an operation and ignores input while one runs; a close or an
//   exit meanwhile is noted and carried out once the operation has settled.
// - Close: the window's close and the exit save and end the program by the kit's one exit path
//   (end_program.h), or by Programmumgebung::beenden where a test keeps its application.
// - Language: every program starts in its start language (qt_language.h); sprache_wechseln()
//   shows the other one (German and the start language, or English), Qt's own texts with
//   it, sets the menu's captions, the statistics window's and the help's, then calls
//   sprache_angewandt().
// - Help: menue_bauen() ends the menu with the "?" menu of the keys and About windows (a window
//   without a menu bar has them in its context menu and the keys on F1); the keys window lists
//   the menu's keys, the shortcuts and eigene_tasten(); the About window tells where
//   statistik_laden() reads the file.
// - Places for what every program will have: a command of every program is one entry of
//   Programmbefehle (programmfenster.cpp) with its step;
//   every window gets it after its own entries, on the menu bar or, in a window without a menu,
//   as a key entry. A standard command that only some games list is one entry of
//   StandardEntries (standard_commands.h) and one case of kommando(). eintraege() lists the
//   window's entries with their keys, for a window that tells them. The command line and the
//   data folder are settled in run_program() (run_program.h) before the window is made.

#include <QHash>
#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "busy.h"
#include "common/toolkit/form.h"
#include "common/toolkit/standard_commands.h"
#include "frm_Statistik.h"
#include "hilfe.h"
#include "session_end.h"
#include "spielbeschreibung.h"
#include "spielstand.h"

class QAction;
class QCloseEvent;

namespace kit {

// What a program's window is given from outside: where the statistics file lives (empty: the
// program's data folder) and how the program ends (empty: the application quits; tests keep theirs
// running).
struct Programmumgebung {
    QString verzeichnis = QString();
    std::function<void()> beenden = {};
};

class Programmfenster : public Form {
    Q_OBJECT
  public:
    Programmfenster(const Spielbeschreibung& spiel, Programmumgebung umgebung,
                    QWidget* owner = nullptr);
    ~Programmfenster() override;

    const Spielbeschreibung& spiel() const { return spiel_; }
    // A menu entry or key entry by object name, and all of them in the menu's order.
    QAction* befehl(const QString& name) const { return befehle_.value(name); }
    std::span<const MenuEntry> eintraege() const { return menue_; }
    // The statistics window, once made.
    frm_Statistik* statistikfenster() const { return statistik_.ifExists(); }
    // The help with the keys and About windows, at the end of the menu (hilfe.h).
    Hilfe& hilfe() const { return *hilfe_; }

    // Runs an operation under the busy guard; returns at once while another one runs.
    void ausfuehren(const std::function<void()>& operation);
    bool beschaeftigt() const { return busy_.active(); }

    // The standard commands, also for tests and the game's own controls.
    void kommando(Command k);
    void sprache_wechseln();
    // Writes what changed and ends the program, once.
    void Programm_beenden();

  protected:
    const QString& verzeichnis() const { return umgebung_.verzeichnis; }
    // The window's menu and key entries, with every program's own commands at the end.
    void menue_bauen(std::span<const MenuEntry> eintraege);
    // Reads the statistics file, where the game keeps one.
    void statistik_laden();
    // A finished game: the total set from its parts, the file written at once, the statistics
    // window painted anew if it is shown.
    void partie_sichern();
    frm_Statistik& statistik_machen();

    // The game's counters, stake and credit, which the statistics file and window read and
    // write; asked for only once the window is made.
    virtual Spielstand& spielstand() = 0;
    // The hooks of the standard commands; a game without the command has no entry for it.
    virtual void neues_spiel() {}
    virtual void regeln_zeigen() {}
    virtual void wuerfel_zeigen() {}
    virtual void geld_zeigen() {}
    // How the statistics command shows its window: beside the game unless overridden.
    virtual void statistik_zeigen_befehl(frm_Statistik& fenster);
    // After a language switch, the game's own captions and windows.
    virtual void sprache_angewandt() {}
    // Before and after every operation run by ausfuehren(), the latter unless the program
    // ended.
    virtual void vor_operation() {}
    virtual void nach_operation() {}
    // The statistics window has painted the text its layout hands to the main window.
    virtual void statistik_gemeldet(const QString& /*text*/) {}
    // The keys of the game's own controls (its board, its fields, its money window), for the
    // keys window; the menu's, the shortcuts and every window's the help finds itself.
    virtual std::vector<Tastengruppe> eigene_tasten() { return {}; }
    // Whether the save at the exit sets the total from its parts first (not the boards, whose
    // file keeps its total until the statistics window sums up).
    virtual bool gesamt_beim_beenden() const { return true; }

    void closeEvent(QCloseEvent* event) override;

    BusyGuard busy_;

  private:
    void sichern_wenn_geaendert();
    void hilfe_anlegen();
    Statistikort statistikort() const;

    const Spielbeschreibung& spiel_;
    Programmumgebung umgebung_;
    bool schliessen_vorgemerkt_ = false;
    bool beendet_ = false;
    bool sprache_gewechselt_ = false;
    std::vector<MenuEntry> menue_;
    QHash<QString, QAction*> befehle_;
    OnFirstUse<frm_Statistik> statistik_;
    std::unique_ptr<Hilfe> hilfe_;
    // What changed is written when the session ends without the window's close.
    SessionSave sitzungsende_{[this] { sichern_wenn_geaendert(); }};
};

}  // namespace kit
