#pragma once

// The help every game has: a "?" menu at the right end of its menu bar with the keys window
// ("Tastatur") and the About window ("Über <Spiel>"); a game without a menu bar has the two
// commands in its window's context menu. The keys window opens by F1 where F1 is free, by
// Shift+F1 where it shows the rules.
//
//   hilfe_ = std::make_unique<Hilfe>(*this, Hilfeangaben{...});  // after the menu is built
//   language switch: hilfe_->sprache_anwenden();

#include <QObject>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "common/toolkit/standard_commands.h"
#include "frm_Tastatur.h"
#include "frm_Ueber.h"
#include "tastenliste.h"

class QAction;
class QMenu;

namespace kit {

struct Hilfeangaben {
    const Programmkennung& kennung;
    // The game's menu as its table writes it: the "?" menu's access key is a letter none of
    // its captions uses, in German or a language a switch shows.
    std::span<const MenuEntry> menue = {};
    std::optional<Katalogtext> wuerfelbefehl = std::nullopt;
    std::function<Statistikort()> statistik = {};
    // The keys of the game's own controls (its board, its fields, its money window).
    std::function<std::vector<Tastengruppe>()> eigene_tasten = {};
    // Runs a command the way the window runs its menu's commands (under its busy guard).
    std::function<void(const std::function<void()>&)> ausfuehren = {};
};

class Hilfe : public QObject {
    Q_OBJECT
  public:
    Hilfe(Form& fenster, Hilfeangaben angaben);
    ~Hilfe() override;

    void sprache_anwenden();

    // Every key the window takes, as the keys window lists it.
    std::vector<Tastengruppe> tastengruppen() const;

    QMenu* menue() const { return menue_; }
    QAction* tastatur_befehl() const { return tastatur_befehl_; }
    QAction* ueber_befehl() const { return ueber_befehl_; }
    // The key that opens the "?" menu (none: the window has no menu bar).
    QKeySequence zugang() const { return zugang_; }
    frm_Tastatur* tastaturfenster() const { return tastatur_.ifExists(); }
    frm_Ueber* ueberfenster() const { return ueber_.ifExists(); }

    void tastatur_zeigen();
    void ueber_zeigen();

  private:
    QString ueber_text() const;
    void befehl(const std::function<void()>& was);

    Form& fenster_;
    Hilfeangaben angaben_;
    QMenu* menue_ = nullptr;
    QAction* tastatur_befehl_ = nullptr;
    QAction* ueber_befehl_ = nullptr;
    QKeySequence zugang_;
    OnFirstUse<frm_Tastatur> tastatur_;
    OnFirstUse<frm_Ueber> ueber_;
};

// The "?" menu's access letter: the first of "Hilfe", "Help" and then the alphabet that no
// caption of the bar (in either language) has as its access key.
QChar hilfebuchstabe(std::span<const MenuEntry> menue, const QStringList& weitere = {});

inline constexpr Katalogtext Hilfemenue = QT_TRANSLATE_NOOP("brenk", "?");
inline constexpr Katalogtext Tastaturbefehl = QT_TRANSLATE_NOOP("brenk", "&Tastatur");
inline constexpr Katalogtext Ueberbefehl = QT_TRANSLATE_NOOP("brenk", "Ü&ber %1");

}  // namespace kit
