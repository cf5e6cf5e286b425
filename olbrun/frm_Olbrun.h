#pragma once

#include <QString>
#include <array>
#include <optional>

#include "frm_Statistik.h"
#include "olbrun_regeln.h"
#include "programmfenster.h"
#include "zufall.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace olbrun {

// The game window: the player's three numbers, Enter, the computer's numbers, the points
// and the outcome. It routes events to the rules and shows what they report. The
// statistics file lives in `verzeichnis` (empty: the program's data folder); the rest of the
// program around it is the shell's (programmfenster.h).
class frm_Olbrun : public kit::Programmfenster {
    Q_OBJECT
  public:
    explicit frm_Olbrun(kit::RandomSource& zufall, QString verzeichnis = QString(),
                        QWidget* parent = nullptr);

    const Olbrun& regeln() const { return regeln_; }
    // The statistics window, once it has been shown.
    kit::frm_Statistik* statistik() const { return statistikfenster(); }

  protected:
    // The shell's: Ctrl+N presses the new-game button.
    kit::Spielstand& spielstand() override { return regeln_.stand; }
    void neues_spiel() override;
    // After a language switch (Ctrl+L): every text in the new language, the game as it stands.
    void sprache_angewandt() override;
    std::vector<kit::Tastengruppe> eigene_tasten() override;

  private:
    void Form_Load();
    void txt_Zahl_Spieler_Change(int feld);
    void cmd_Enter_Click();
    void cmd_neu_Click();
    void fokus_setzen(Fokus fokus);
    void texte_setzen();
    void punkte_zeigen();

    Olbrun regeln_;
    std::array<QLineEdit*, 4> txt_Zahl_Spieler_{};   // 1 to 3
    std::array<QLineEdit*, 4> txt_Zahl_Computer_{};  // 1 to 3
    QPushButton* cmd_Enter_ = nullptr;
    QLabel* lbl_Gewinn_Spieler_ = nullptr;
    QLabel* lbl_Gewinn_Computer_ = nullptr;
    QLineEdit* txt_Spielausgang_ = nullptr;
    QPushButton* cmd_neu_ = nullptr;
    QPushButton* cmd_Statistik_ = nullptr;
    QLabel* lbl_1_ = nullptr;
    QLabel* lbl_2_ = nullptr;
    // The outcome shown, if a game was played: a switch shows it in the new language.
    std::optional<Spielausgang> ausgang_;
    bool schreibt_ = false;  // the window is writing the boxes itself
};

}  // namespace olbrun
