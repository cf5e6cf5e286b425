#pragma once

#include <QString>
#include <vector>

#include "common/toolkit/form.h"
#include "spielstand.h"
#include "statistik_layout.h"

class QLabel;
class QPushButton;

namespace kit {

class Canvas;

// The statistics window of a game: counts of won, lost (and drawn) games, the share won
// and a bar chart. It reads and writes the game's Spielstand directly; clearing rewrites
// the game's own statistics file in the given directory (empty: the program's data folder).
class frm_Statistik : public Form {
    Q_OBJECT
  public:
    frm_Statistik(const Statistiklayout& layout, Spielstand& stand, QString verzeichnis = QString(),
                  QWidget* hauptfenster = nullptr);
    // The window keeps the layout: a temporary would dangle.
    frm_Statistik(Statistiklayout&&, Spielstand&, QString = QString(), QWidget* = nullptr) = delete;

    // Beside the main window: to its left with the same top, or (Olbrun) below it.
    void platzieren(const QWidget& hauptfenster);
    // Paints labels and chart again, for a game whose counters change while it is shown.
    void aktualisieren();
    // Sets the captions for the language shown; a window made in German keeps its captions
    // at start until this is called.
    void sprache_anwenden() override;

    const Statistiklayout& layout() const { return layout_; }
    // The text the layout hands to the main window (Rilo's points), as last handed over.
    QString gemeldeter_text() const { return gemeldet_; }

  signals:
    // The text the layout hands to the main window, sent at every paint once a game is
    // counted.
    void wertGemeldet(const QString& text);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Beschriftung_malen();
    void Bild_malen();
    void loeschen_Click();

    const Statistiklayout& layout_;
    Spielstand& stand_;
    QString verzeichnis_;
    Canvas* Bild_ = nullptr;
    std::vector<QLabel*> titel_;
    std::vector<QLabel*> lbl_Anzahl_;
    QString gemeldet_;
};

}  // namespace kit
