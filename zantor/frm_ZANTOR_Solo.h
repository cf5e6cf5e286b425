#pragma once

#include <QString>
#include <array>
#include <memory>
#include <string>

#include "frm_Statistik.h"
#include "programmfenster.h"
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
// The statistics file lives in `verzeichnis` (empty: the program's data folder); the rest of the
// program around it is the shell's (programmfenster.h).
class frm_ZANTOR_Solo : public kit::Programmfenster, private ZantorAnzeige {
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
    kit::frm_Statistik* statistik() const { return statistikfenster(); }
    frm_Regeln* regelfenster() const { return regelfenster_.ifExists(); }
    // The ring's field cursor.
    kit::Feldcursor& cursor() const { return *cursor_; }

  protected:
    // The shell's: Ctrl+N presses Start, F1 shows the rules beside the ring, the statistics
    // stand left of it.
    kit::Spielstand& spielstand() override { return stand_; }
    void neues_spiel() override;
    void regeln_zeigen() override;
    void statistik_zeigen_befehl(kit::frm_Statistik& fenster) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // After a language switch: every text in the new language, the game as it stands.
    void sprache_angewandt() override;
    std::vector<kit::Tastengruppe> eigene_tasten() override;

  private:
    void Form_Load();
    void Form_Paint();
    void Form_MouseDown(double x, double y);
    void cmd_Start_Click();
    void aenderungen_ansagen(const std::array<Stein, 10>& vorher);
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
    bool gezeichnet_ = false;
    QPushButton* cmd_Start_ = nullptr;
    bool start_per_taste_ = true;  // the last press on Start came from the keyboard
    QLabel* lbl_tuut_ = nullptr;
    QLabel* lbl_Text_ = nullptr;
    std::array<kit::Shape*, 10> Kreise_{};
    kit::Feldcursor* cursor_ = nullptr;
    // The German of the two message labels, shown again after a switch.
    std::string text_, ergebnis_;
    kit::OnFirstUse<frm_Regeln> regelfenster_;
};

}  // namespace zantor
