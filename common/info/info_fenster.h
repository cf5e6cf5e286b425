#pragma once

// The dice information windows and the rules window. All three are Forms: the game makes them
// on first use (OnFirstUse), shows them with showModal() (board games) or showBeside()
// (tables), and they only hide when closed. The rules window takes its designed outer size
// from the game's Infobeschreibung, the tables' dice window from its Brkform; they are placed
// where the window system puts new windows.
//
//   A board game (Rilo, for example):
//     OnFirstUse<frm_BRK> brk([this] { return std::make_unique<frm_BRK>(this); });
//     OnFirstUse<frm_Regeln> regeln([this] {
//         return std::make_unique<frm_Regeln>(rilo::info, [] { return rilo_regeltext(); },
//                                             this); });
//     mnu_BrenkWuerfel: brk.get().showModal();   mnu_Regeln: regeln.get().showModal();
//     mnu_Sprache: after the language is set, call sprache_anwenden() on every one that
//     exists (ifExists()), so the titles and texts follow.
//
//   A table (Velmor, for example):
//     OnFirstUse<frm_brk> brk([this] {
//         return std::make_unique<frm_brk>(*velmor::info.brk, [this] { sprache_wechseln(); },
//                                          this); });
//     OnFirstUse<frm_Regeln> regeln([this] {
//         return std::make_unique<frm_Regeln>(velmor::info, velmor_regeltext, this); });
//     brk.get().showBeside();  regeln.get().showBeside();  hide() on a click on the table.

#include <QString>
#include <functional>

#include "common/toolkit/form.h"
#include "infobeschreibung.h"
#include "wuerfeltext.h"

class QAction;
class QPlainTextEdit;

namespace kit {

// Dice information of the board games: the text printed on the window in the language shown,
// at every paint. The game's language switch calls sprache_anwenden() for the title
// ("Brenk'sche Würfel" / "Brenk'ian Dice").
class frm_BRK : public Form {
    Q_OBJECT
  public:
    explicit frm_BRK(QWidget* owner = nullptr);

    void sprache_anwenden() override;
    // The paint: clears the window and prints the text; also runs on every uncovering.
    void malen();
};

// Dice information of the tables: its own menu of two languages, German and English, each
// entry of which runs the program's language command (when it is not the language shown), so
// the window and the program show one language.
class frm_brk : public Form {
    Q_OBJECT
  public:
    // The tables have this window; the board games have frm_BRK.
    frm_brk(const Brkform& form, std::function<void()> sprachbefehl, QWidget* owner = nullptr);

    // The two menu commands, named by the game's form (mnu_Deutsch / mnu_English, for
    // example).
    QAction* deutsch_befehl() const { return deutsch_; }
    QAction* englisch_befehl() const { return englisch_; }
    void sprache_anwenden() override;
    void malen();

  private:
    const Brkform& form_;
    std::function<void()> sprachbefehl_;
    QAction* deutsch_ = nullptr;
    QAction* englisch_ = nullptr;
};

// The rules window: its text box txt_Regeln shows the text that the game's callback builds,
// lines separated by CR LF. The text is built again every time the window is shown and on
// malen() (the language switch calls sprache_anwenden(), which does it while it is shown); the box
// keeps its scroll position when the text is unchanged. The tables' boxes discard every key but the
// four arrow keys; the board games have a plain read-only box.
class frm_Regeln : public Form {
    Q_OBJECT
  public:
    using Regeltext = std::function<QString()>;

    frm_Regeln(const Infobeschreibung& info, Regeltext regeltext, QWidget* owner = nullptr);

    void sprache_anwenden() override;
    // Builds the text and puts it into txt_Regeln.
    void malen();
    QPlainTextEdit* txt_Regeln() const { return txt_Regeln_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Regeltext regeltext_;
    QPlainTextEdit* txt_Regeln_;
};

}  // namespace kit
