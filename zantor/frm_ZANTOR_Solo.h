#pragma once

#include <QString>
#include <array>
#include <memory>
#include <string>

#include "common/toolkit/form.h"
#include "frm_Statistik.h"
#include "session_end.h"
#include "spielstand.h"
#include "zantor_regeln.h"

class QLabel;
class QPushButton;
namespace kit {
class Feldcursor;
class RandomSource;
class Shape;
}  // namespace kit

namespace zantor {

class frm_Regeln;

// The game window: the ring board in an 8000 x 8000 scale over the client area, the start
// button, the result word and the message line, and the celebration shapes of a won game.
// It turns presses of any mouse button into Pirk's moves and draws what the rules report.
// The statistics file lives in `verzeichnis` (empty: the working directory).
class frm_ZANTOR_Solo : public kit::Form, private ZantorAnzeige {
    Q_OBJECT
  public:
    explicit frm_ZANTOR_Solo(kit::RandomSource& zufall, QString verzeichnis = QString(),
                             QWidget* parent = nullptr);
    ~frm_ZANTOR_Solo() override;

    const ZantorRegeln& regeln() const { return regeln_; }
    const kit::Spielstand& stand() const { return stand_; }
    // True once the window has painted.
    bool gezeichnet() const { return gezeichnet_; }
    // The side windows, once they have been shown.
    kit::frm_Statistik* statistik() const { return statistik_.ifExists(); }
    frm_Regeln* regelfenster() const { return regelfenster_.ifExists(); }
    // The ring's field cursor.
    kit::Feldcursor& cursor() const { return *cursor_; }
    // The language command: every text in the other language, the game as it stands.
    void sprache_wechseln();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_Load();
    void Form_Paint();
    void Form_MouseDown(double x, double y);
    void cmd_Start_Click();
    void mnu_Regeln_Click();
    void mnu_Statistik_Click();
    void Spielende();
    void cursor_anlegen();
    void texte_setzen();

    // What the rules show.
    void nummern_zeichnen(const std::array<std::uint8_t, 10>& Nummer) override;
    void steine_zeichnen(const std::array<Stein, 10>& Belegung) override;
    void pirk_gezogen(int von, int nach) override;
    void schwarz_gezogen(int von, int nach) override;
    void text_zeigen(std::string_view text) override;
    void ergebnis_zeigen(std::string_view wort) override;
    void start_freigeben(bool frei) override;
    void feier_zeigen(bool sichtbar) override;

    kit::Spielstand stand_;
    ZantorRegeln regeln_;
    QString verzeichnis_;
    bool gezeichnet_ = false;
    QPushButton* cmd_Start_ = nullptr;
    QLabel* lbl_tuut_ = nullptr;
    QLabel* lbl_Text_ = nullptr;
    std::array<kit::Shape*, 10> Kreise_{};
    kit::Feldcursor* cursor_ = nullptr;
    // The German of the two message labels, shown again after a switch.
    std::string text_, ergebnis_;
    kit::OnFirstUse<kit::frm_Statistik> statistik_;
    kit::OnFirstUse<frm_Regeln> regelfenster_;
    // What changed is written when the session ends without the window's close.
    kit::SessionSave sitzungsende_{[this] { sitzungsende_sichern(); }};
    void sitzungsende_sichern();
};

}  // namespace zantor
