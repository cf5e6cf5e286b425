#pragma once

// The dice information windows and the rules window. All three are Forms: the game makes them
// on first use (OnFirstUse), shows them with showModal() (board games) or showBeside()
// (tables), and they only hide when closed. The rules window takes its designed outer size
// from the game's Infobeschreibung, the tables' dice window from its Brkform; they are placed
// where the window system puts new windows.
//
//   A board game (Rilo, for example):
//     OnFirstUse<frm_BRK> brk([this] { return std::make_unique<frm_BRK>(stand, this); });
//     OnFirstUse<frm_Regeln> regeln([this] {
//         return std::make_unique<frm_Regeln>(rilo::info, stand, [this] {
//             return rilo_regeltext(stand.Tysk); }, this); });
//     mnu_BrenkWuerfel: brk.get().showModal();   mnu_Regeln: regeln.get().showModal();
//     mnu_Sprache: after inverting stand.Tysk, call sprache_anwenden() on every one that
//     exists (ifExists()), so the titles follow.
//
//   A table (Velmor, for example):
//     OnFirstUse<frm_brk> brk([this] {
//         return std::make_unique<frm_brk>(*velmor::info.brk, this); });
//     OnFirstUse<frm_Regeln> regeln([this] {
//         return std::make_unique<frm_Regeln>(velmor::info, velmor_regeltext, this); });
//     brk.get().showBeside();  regeln.get().showBeside();  hide() on a click on the table.

#include <QString>
#include <functional>

#include "common/toolkit/form.h"
#include "infobeschreibung.h"
#include "spielstand.h"
#include "wuerfeltext.h"

class QAction;
class QPlainTextEdit;

namespace kit {

// Dice information of the board games: the text printed on the window in the language of
// Tysk, read at every paint. The game's language switch calls sprache_anwenden() for the
// title ("Brenk'sche Würfel" / "Brenk'ian Dice").
class frm_BRK : public Form {
    Q_OBJECT
  public:
    // Tysk (true: German) must outlive the window; usually the main window's Spielstand.
    explicit frm_BRK(const bool& Tysk, QWidget* owner = nullptr);
    explicit frm_BRK(const Spielstand& stand, QWidget* owner = nullptr)
        : frm_BRK(stand.Tysk, owner) {}
    // A temporary would dangle.
    explicit frm_BRK(const bool&&, QWidget* = nullptr) = delete;
    explicit frm_BRK(const Spielstand&&, QWidget* = nullptr) = delete;

    void sprache_anwenden();
    // The paint: clears the window and prints the text; also runs on every uncovering.
    void malen();

  private:
    const bool& Tysk_;
};

// Dice information of the tables: a menu of its own chooses German or English for this
// window alone. Every time the window is loaded again (shown after it was closed) it starts
// in German; hiding it from the game keeps the choice.
class frm_brk : public Form {
    Q_OBJECT
  public:
    static constexpr int Deutsch = 1;
    static constexpr int Englisch = 2;

    // The tables have this window; the board games have frm_BRK.
    explicit frm_brk(const Brkform& form, QWidget* owner = nullptr);

    // 1 German, 2 English.
    int sprache() const { return sprache_; }
    // The two menu commands, named by the game's form (mnu_Deutsch / mnu_English, for
    // example); both switch and repaint at once.
    QAction* deutsch_befehl() const { return deutsch_; }
    QAction* englisch_befehl() const { return englisch_; }
    void malen();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void sprache_waehlen(int sprache);

    int sprache_ = Deutsch;
    QAction* deutsch_ = nullptr;
    QAction* englisch_ = nullptr;
};

// The rules window: its text box txt_Regeln shows the text that the game's callback builds,
// lines separated by CR LF. The text is built again every time the window is shown (so that
// a text in the player's language follows a switch) and on malen(); the box keeps its scroll
// position when the text is unchanged. The tables' boxes discard every key but the four
// arrow keys; the board games have a plain read-only box.
class frm_Regeln : public Form {
    Q_OBJECT
  public:
    using Regeltext = std::function<QString()>;

    // Title "Regeln" for good (the tables).
    frm_Regeln(const Infobeschreibung& info, Regeltext regeltext, QWidget* owner = nullptr);
    // Title "Regeln" / "rules" by Tysk (the board games); Tysk must outlive the window.
    frm_Regeln(const Infobeschreibung& info, const bool& Tysk, Regeltext regeltext,
               QWidget* owner = nullptr);
    frm_Regeln(const Infobeschreibung& info, const Spielstand& stand, Regeltext regeltext,
               QWidget* owner = nullptr)
        : frm_Regeln(info, stand.Tysk, std::move(regeltext), owner) {}
    frm_Regeln(const Infobeschreibung&, const bool&&, Regeltext, QWidget* = nullptr) = delete;
    frm_Regeln(const Infobeschreibung&, const Spielstand&&, Regeltext, QWidget* = nullptr) = delete;

    void sprache_anwenden();
    // Builds the text and puts it into txt_Regeln.
    void malen();
    QPlainTextEdit* txt_Regeln() const { return txt_Regeln_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    frm_Regeln(const Infobeschreibung& info, const bool* Tysk, Regeltext regeltext, QWidget* owner);

    const bool* Tysk_;
    Regeltext regeltext_;
    QPlainTextEdit* txt_Regeln_;
};

}  // namespace kit
