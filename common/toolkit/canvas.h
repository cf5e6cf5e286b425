#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>

#include "surface.h"

namespace kit {

// A drawing area with a persistent backing image: what is drawn stays when the window is
// covered and uncovered, and a paint only copies the image. Used as the drawing layer of a
// form (under its controls) or as a picture box.
class Canvas : public QWidget, public Surface {
    Q_OBJECT
  public:
    explicit Canvas(QWidget* parent = nullptr);

    void setScale(double left, double top, double right, double bottom) override;
    void clear() override;
    void setBackground(Rgb colour) override;
    Rgb background() const override { return background_; }
    void line(double x1, double y1, double x2, double y2, Rgb colour, int width = 1) override;
    void rectangle(double x1, double y1, double x2, double y2, Rgb colour, int width = 1,
                   std::optional<Rgb> fill = std::nullopt) override;
    void fillBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void circle(double cx, double cy, double r, Rgb colour, int width = 1,
                std::optional<Rgb> fill = std::nullopt) override;
    void arc(double cx, double cy, double r, double start, double end, Rgb colour,
             int width = 1) override;
    void setFont(double pointSize, bool bold = false) override;
    void setTextColour(Rgb colour) override { textColour_ = colour; }
    void setPrintPosition(double x, double y) override;
    double printX() const override { return printX_; }
    double printY() const override { return printY_; }
    void print(std::string_view text, bool lineEnd = true) override;
    double textWidth(std::string_view text) const override;
    double textHeight() const override;

    // The backing image, for tests and screenshots.
    const QImage& image() const { return image_; }
    // Asks for the game's paint handler to run, as an uncovering does.
    void requestPaint();
    // Converts a widget position (logical pixels) into the user scale.
    QPointF toUser(QPointF widgetPos) const;

  signals:
    // The game's paint event: the area was uncovered or a paint was requested.
    void paintRequested();
    void mousePressed(Qt::MouseButton button, double x, double y);
    void clicked(double x, double y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ensureImage();
    QPointF toPixels(double x, double y) const;
    double xScale() const;
    double yScale() const;
    void touched(const QRectF& pixels, int width);
    // At a fractional device pixel ratio: a straight line from a to b (logical pixels) of the
    // same whole number of device pixels wherever it falls. False at a whole ratio, where
    // Qt's own pen is even.
    bool evenStraightLine(QPointF a, QPointF b, Rgb colour, int width);
    // Draws a smoothed shape (painted in white by `shape`, in logical pixels) in a colour.
    void drawSmooth(const QRectF& bounds, Rgb colour, int width,
                    const std::function<void(QPainter&)>& shape);
    // A small ring set pixel by pixel around a point in logical pixels.
    void pixelRing(QPointF centre, double radius, Rgb colour, int width);

    QImage image_;
    QObject* watchedWindow_ = nullptr;
    bool paintQueued_ = false;
    bool pressed_ = false;
    Rgb background_ = Weiss;
    Rgb textColour_ = Schwarz;
    QFont font_;
    bool customScale_ = false;
    double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    double printX_ = 0, printY_ = 0;
};

}  // namespace kit
