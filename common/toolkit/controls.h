#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <initializer_list>
#include <span>

#include "surface.h"

namespace kit {

// Small helpers so that a window reads as layout data: every control gets its object name,
// its place and size in units of 1/1440 inch, and its look.

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, double left,
                        double top, double width, double height);
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, double left,
                  double top, double width, double height);
QLineEdit* makeTextBox(QWidget* parent, const QString& name, double left, double top, double width,
                       double height);

// Return and Enter on the focused button click it, as the space bar does. Unlike Qt's
// autoDefault this leaves the button's look as it is.
void clickOnEnter(QPushButton* button);

// The name a screen reader gives a control: its caption without the mnemonic's ampersand.
void setAccessibleCaption(QWidget* w, const QString& caption);

// Font by point size; Windows font names map to the platform's sans-serif face.
void setFontSize(QWidget* w, double pointSize, bool bold = false);
// The platform's sans-serif face runs wider than the one the layouts were made for: a
// label whose text would be cut off gets its font made a little smaller instead, never
// below `smallest`. A word-wrapping label must fit in its height too. Call it again after
// the text changes; it starts from the designed size.
void fitText(QLabel* label, double smallest = 6);
// Like texts stay alike: where one label of a group (a column, a window's text) needs a
// smaller font, the whole group gets it, each label in proportion to its designed size.
// Call it again with the same labels after one of their texts changes.
void fitGroup(std::span<QLabel* const> labels, double smallest = 6);
inline void fitGroup(std::initializer_list<QLabel*> labels, double smallest = 6) {
    fitGroup(std::span<QLabel* const>(labels.begin(), labels.size()), smallest);
}
// The property that names a label's group (the same value for every label of one group),
// and the one that keeps its designed point size.
inline constexpr const char* textGroupProperty = "textGroup";
inline constexpr const char* designedSizeProperty = "designedPointSize";

// Background colour (buttons, labels, text boxes) and text colour.
void setColours(QWidget* w, std::optional<Rgb> background, std::optional<Rgb> text = std::nullopt);

}  // namespace kit
