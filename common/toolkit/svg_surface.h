#pragma once

#include <string>

#include "surface.h"

namespace kit {

// Writes what is drawn as an SVG picture of width by height pixels, so that a picture drawn
// for the canvas can also be had as a scalable file. Every call becomes one element, in
// pixels of that size; clear() starts the picture afresh. An SVG carries no font metrics:
// text widths are estimated for an average sans-serif face.
class SvgSurface final : public Surface {
  public:
    SvgSurface(int width, int height);

    // The whole document, from the XML declaration on.
    std::string svg() const;

    void setScale(double left, double top, double right, double bottom) override;
    void clear() override;
    void setBackground(Rgb colour) override { background_ = colour; }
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
    double printX() const override { return x_; }
    double printY() const override { return y_; }
    void print(std::string_view text, bool lineEnd = true) override;
    double textWidth(std::string_view text) const override;
    double textHeight() const override;

  private:
    double toX(double x) const;
    double toY(double y) const;
    double xScale() const;
    double yScale() const;
    double fontPixels() const;

    int width_, height_;
    double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    bool customScale_ = false;
    Rgb background_ = Weiss;
    Rgb textColour_{};
    double pointSize_ = 8.25;
    bool bold_ = false;
    double x_ = 0, y_ = 0;
    std::string body_;
};

}  // namespace kit
