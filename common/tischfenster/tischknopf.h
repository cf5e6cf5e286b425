#pragma once

#include <QPushButton>

#include "surface.h"

namespace kit {

// A button of a table: it reports a press of the right mouse button (taking a chip back),
// or of Delete or Backspace while it has the focus; and Enter clicks it as the space bar
// does, so that the focused button answers both.
// It is painted flat in its palette's button colour: the style's shaded face would lighten
// the colours that tell the fields apart (and costs more to draw at start-up).
// Only a left press takes the keyboard focus: a right press must leave it where it is, or
// the next Space or Enter lays a chip on the field instead of doing what the focus was for.
class Tischknopf : public QPushButton {
    Q_OBJECT
  public:
    explicit Tischknopf(const QString& caption, QWidget* parent = nullptr);
    explicit Tischknopf(QWidget* parent = nullptr) : Tischknopf(QString(), parent) {}

  signals:
    void rechtsGedrueckt();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

Tischknopf* makeTischknopf(QWidget* parent, const QString& name, const QString& caption,
                           double left, double top, double width, double height);

// The system's button face, the colour of a field without a stake.
Rgb knopfflaeche();
// Paints a button in a colour. The button is kept opaque: the table's drawing layer lies
// under it and must not take its repaints for an uncovering.
void knopf_faerben(QPushButton* knopf, Rgb farbe);
Rgb knopffarbe(const QPushButton* knopf);
// A field's description for a screen reader: the stake on it.
void einsatz_beschreiben(QPushButton* feld, int einsatz);

}  // namespace kit
