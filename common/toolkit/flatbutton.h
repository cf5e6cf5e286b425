#pragma once

// Controls of the games' own kind, on top of Qt's:
//   FlatButton     a button painted flat in its exact colour, reporting a right-button press
//                  (the tables take a chip back with it, the money window lowers the stake),
//                  or Delete or Backspace while it has the focus; Enter clicks it as the space
//                  bar does.
//   makeDisplayBox a read-only box the program writes and the player only reads: it keeps its
//                  colours (a disabled box would grey its text) and never takes the focus.
//   ClickableLabel a label that reports a completed left click (a board game's message line
//                  draws the emblem large).
//
//   auto* b = makeFlatButton(client(), "cmd_Einsatz", "Klicken", 2160, 600, 975, 495);
//   setButtonColour(b, rgb(192, 0, 0));
//   connect(b, &QPushButton::clicked, ...);  connect(b, &FlatButton::rightPressed, ...);

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/toolkit/key_bindings.h"
#include "surface.h"

namespace kit {

// The keys a flat button takes: Return and Enter click it, Delete and Backspace are its right
// press; Space presses it and the left and right arrows move the focus, as on any Qt button.
// Every other key goes on to the window.
inline constexpr std::span<const KeyRange> FlatButtonClickKeys = EnterKeys;
inline constexpr KeyRange FlatButtonRightKeys[] = {oneKey(Qt::Key_Delete),
                                                   oneKey(Qt::Key_Backspace)};
inline constexpr KeyRange ButtonPressKeys[] = {oneKey(Qt::Key_Space)};
inline constexpr KeyRange ButtonFocusKeys[] = {oneKey(Qt::Key_Left), oneKey(Qt::Key_Right)};

// Only a left press takes the keyboard focus: a right press must leave it where it is, or the
// next Space or Enter acts on this button instead of doing what the focus was for.
class FlatButton : public QPushButton {
    Q_OBJECT
  public:
    explicit FlatButton(const QString& caption, QWidget* parent = nullptr);
    explicit FlatButton(QWidget* parent = nullptr) : FlatButton(QString(), parent) {}

  signals:
    void rightPressed();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The style's shaded face would lighten the colours that tell buttons apart.
    void paintEvent(QPaintEvent* event) override;
};

// In the system's button face until setButtonColour.
FlatButton* makeFlatButton(QWidget* parent, const QString& name, const QString& caption,
                           double left, double top, double width, double height);

// The system's button face.
Rgb buttonFace();
// Paints a button in a colour. The button stays opaque: a drawing layer under it must not
// take its repaints for an uncovering.
void setButtonColour(QPushButton* button, Rgb colour);
Rgb buttonColour(const QPushButton* button);

QLineEdit* makeDisplayBox(QWidget* parent, const QString& name, double left, double top,
                          double width, double height, Qt::Alignment alignment, Rgb background,
                          Rgb text);

class ClickableLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

ClickableLabel* makeClickableLabel(QWidget* parent, const QString& name, const QString& caption,
                                   double left, double top, double width, double height);

}  // namespace kit
