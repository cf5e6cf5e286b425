#pragma once

#include <QWidget>
#include <optional>

#include "surface.h"

namespace kit {

// A ready-made filled shape that sits on a form like any control and is shown and hidden
// with it: a rectangle, square, oval or circle inside its box, filled opaquely and outlined
// thinly. Square and circle take the shorter side of the box and stand in its middle. Mouse
// presses go through it to whatever lies below, as on a plain drawing.
class Shape : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { Rectangle, Square, Oval, Circle };

    // Place and size in units of 1/1440 inch; the fill is the given colour, or the system's
    // window colour when none is given. The outline is the system's text colour.
    Shape(QWidget* parent, const QString& name, Kind kind, double left, double top, double width,
          double height, std::optional<Rgb> fill = std::nullopt);

    Kind kind() const { return kind_; }
    Rgb fill() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRectF outline() const;

    Kind kind_;
    std::optional<Rgb> fill_;
};

}  // namespace kit
