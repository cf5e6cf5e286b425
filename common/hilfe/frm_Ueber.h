#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "common/regeln/text.h"
#include "common/toolkit/form.h"
#include "symbol.h"

class QLabel;
class QPushButton;

namespace kit {

// Where a run keeps its statistics: the folder (empty: the game keeps none) and whether it is
// a private temporary folder the run fell back to, gone with the run.
struct Statistikort {
    QString ordner;
    bool vorlaeufig = false;
};

// What the About window tells of a game besides its name, icon and version.
struct Ueberangaben {
    const Programmkennung& kennung;
    // The menu entry of the dice window, where the game has one.
    std::optional<Katalogtext> wuerfelbefehl;
    // Asked every time the window is shown.
    std::function<Statistikort()> statistik;
};

// The About window: the game's name and icon, the collection's version, what the game is, the
// licence, where this run keeps the statistics and where the dice's story is told. A dialog
// a screen reader reads in full; Enter, Escape and cmd_OK close it.
class frm_Ueber : public Form {
    Q_OBJECT
  public:
    frm_Ueber(Ueberangaben angaben, QWidget* owner);

    void sprache_anwenden() override;
    // The whole text, as the screen reader hears it.
    QString text() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Ueberangaben angaben_;
    QLabel* lbl_Name_;
    QLabel* lbl_Version_;
    QLabel* lbl_Kommentar_;
    QLabel* lbl_Lizenz_;
    QLabel* lbl_Statistik_;
    QLabel* lbl_Wuerfel_;
    QPushButton* cmd_OK_;
};

// What the game is, in one line: its desktop entry's comment.
Katalogtext spielkommentar(const Programmkennung& kennung);

}  // namespace kit
