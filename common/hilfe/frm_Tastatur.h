#pragma once

#include <functional>
#include <vector>

#include "common/toolkit/form.h"
#include "tastenliste.h"

class QPushButton;
class QTreeWidget;

namespace kit {

// The keys window: the groups of keys a game takes, in the language shown, built anew from
// `tasten` every time it is shown and at the language switch. Enter, Escape and cmd_OK close
// it.
class frm_Tastatur : public Form {
    Q_OBJECT
  public:
    using Tastenquelle = std::function<std::vector<Tastengruppe>()>;

    // `ueber` is cmd_Ueber's caption and what it does (the About window).
    frm_Tastatur(Tastenquelle tasten, std::function<QString()> ueber_text,
                 std::function<void()> ueber, QWidget* owner);

    void sprache_anwenden() override;
    // The groups as the window shows them now.
    const std::vector<Tastengruppe>& gruppen() const { return gruppen_; }
    QTreeWidget* tabelle() const { return tbl_Tasten_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Tastenquelle tasten_;
    std::vector<Tastengruppe> gruppen_;
    QTreeWidget* tbl_Tasten_;
    std::function<QString()> ueber_text_;
    QPushButton* cmd_Ueber_;
    QPushButton* cmd_OK_;
};

}  // namespace kit
