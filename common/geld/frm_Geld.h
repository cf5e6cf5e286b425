#pragma once

// The stake and credit window of a board game and its help window.
//
// A board window makes frm_Geld on first use and shows it modally from mnu_Geld or as the
// rules ask (Brettfenster does all of this):
//     OnFirstUse<frm_Geld> geld([this] {
//         return std::make_unique<frm_Geld>(stand, regeln.geld, "Kastun - Win", this); });
//     mnu_Geld:  geld.get().showModal();
// Both windows read and write the game's Einsatz and Kredit through the rules' own
// Geldregeln, so the window and the rules share one message. The stake buttons act only while
// Geldregeln allows it (before the running game's first throw). After the game's language
// switch, call sprache_anwenden().
//
// Keys: + and - raise and lower the stake anywhere in the window, Shift+Enter on cmd_Einsatz
// lowers it (Enter raises, as a click does), Enter elsewhere is cmd_OK, which has the focus
// when the window opens, and Escape closes the window as its close box does.

#include <QString>
#include <vector>

#include "common/toolkit/form.h"
#include "common/toolkit/key_bindings.h"
#include "geld_regeln.h"
#include "spielstand.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kit {

class FlatButton;
class frm_GeldRegeln;

class frm_Geld : public Form {
    Q_OBJECT
  public:
    // titel: the main window's caption followed by " - Win". hauptfenster places the window
    // (2700 units to its left, with its top) and owns it.
    frm_Geld(Spielstand& stand, Geldregeln& geld, const QString& titel, QWidget* hauptfenster);
    ~frm_Geld() override;

    // The paint: both boxes and the message show the current values.
    void anzeigen();
    void meldung_zeigen(const QString& text);
    void kredit_zeigen(std::int32_t Kredit);
    void sprache_anwenden() override;

    // The window's own keys, as its key handling reads them; the buttons' are FlatButton's.
    static std::span<const KeyBinding> tasten();

    // The help window, once it has been opened.
    frm_GeldRegeln* regeln_fenster() const { return regeln_.ifExists(); }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void einsatz_Click();
    void einsatz_rechts();
    void loeschen_Click();
    void OK_Click();
    void regeln_zeigen();

    Spielstand& stand_;
    Geldregeln& geld_;
    QWidget* hauptfenster_;
    QLabel* lbl_Meldg_;
    QLabel* lbl_Einsatz_;
    QLabel* lbl_Kredit_;
    QLineEdit* txt_Einsatz_;
    QLineEdit* txt_Kredit_;
    FlatButton* cmd_Einsatz_;
    FlatButton* cmd_Loeschen_;
    FlatButton* cmd_OK_;
    QAction* mnu_GeldRegeln_;
    OnFirstUse<frm_GeldRegeln> regeln_;
};

// The help: seven lines printed on the window in the language shown, as large as they fit
// beside and above cmd_OK.
class frm_GeldRegeln : public Form {
    Q_OBJECT
  public:
    frm_GeldRegeln(frm_Geld& geld, QWidget* hauptfenster);

    // Title and button in the language shown, and the text again if it is shown.
    void sprache_anwenden() override;

    // The paint: clears the window and prints the text.
    void malen();

    // Where the last paint printed each line of text, in units of the client area.
    struct Zeile {
        double links, oben, breite, hoehe;
    };
    const std::vector<Zeile>& zeilen() const { return zeilen_; }
    double punktgroesse() const { return punkte_; }

  private:
    frm_Geld& geld_;
    QPushButton* cmd_OK_;
    std::vector<Zeile> zeilen_;
    double punkte_ = 0;
};

}  // namespace kit
