#pragma once

#include <QString>
#include <array>

#include "common/toolkit/form.h"
#include "frm_Statistik.h"
#include "olbrun_regeln.h"
#include "session_end.h"
#include "zufall.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kit {
class Hilfe;
}

namespace olbrun {

// The game window: the player's three numbers, Enter, the computer's numbers, the points
// and the outcome. It routes events to the rules and shows what they report. The
// statistics file lives in `verzeichnis` (empty: the program's data folder).
class frm_Olbrun : public kit::Form {
    Q_OBJECT
  public:
    explicit frm_Olbrun(kit::RandomSource& zufall, QString verzeichnis = QString(),
                        QWidget* parent = nullptr);

    const Olbrun& regeln() const { return regeln_; }
    // The statistics window, once it has been shown.
    kit::frm_Statistik* statistik() const { return statistik_.ifExists(); }
    // The keys and About windows, by F1 and the window's context menu.
    kit::Hilfe& hilfe() const { return *hilfe_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_Load();
    void txt_Zahl_Spieler_Change(int feld);
    void cmd_Enter_Click();
    void cmd_neu_Click();
    void cmd_Statistik_Click();
    void fokus_setzen(Fokus fokus);

    Olbrun regeln_;
    QString verzeichnis_;
    std::array<QLineEdit*, 4> txt_Zahl_Spieler_{};   // 1 to 3
    std::array<QLineEdit*, 4> txt_Zahl_Computer_{};  // 1 to 3
    QPushButton* cmd_Enter_ = nullptr;
    QLabel* lbl_Gewinn_Spieler_ = nullptr;
    QLabel* lbl_Gewinn_Computer_ = nullptr;
    QLineEdit* txt_Spielausgang_ = nullptr;
    kit::Hilfe* hilfe_ = nullptr;
    bool schreibt_ = false;  // the window is writing the boxes itself
    kit::OnFirstUse<kit::frm_Statistik> statistik_;
    // What changed is written when the session ends without the window's close.
    kit::SessionSave sitzungsende_{[this] { sitzungsende_sichern(); }};
    void sitzungsende_sichern();
};

}  // namespace olbrun
