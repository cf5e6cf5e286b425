/*
 * Gives drawing code a Surface whose results can be read back as data. The drawing overrides take
 * the usual coordinates, and what they record is found in `calls`, or by kind through of().
 * Colours and print position are plain members, with no device or font behind them.
 */
#pragma once

#include <string>
#include <vector>

#include "surface.h"

namespace kit {

// Keeps every drawing call, so tests can check the exact coordinates drawn.
class RecordingSurface final : public Surface {
  public:
    // One record shape serves all kinds of call; a member left unset reads as its default: black,
    // no fill, width 1, empty text.
    struct Call {
        std::string
            op;  // "line", "rectangle", "fillBox", "circle", "arc", "print", "clear", "scale"
        std::vector<double> v;
        Rgb colour;
        std::optional<Rgb> fill;
        int width = 1;
        std::string text;
    };

    void setScale(double left, double top, double right, double bottom) override;
    void clear() override;
    void setBackground(Rgb colour) override { background_ = colour; }
    Rgb background() const override { return background_; }
    // Unlike in Surface, width has no default here: a call through a Surface reference may omit
    // it, one on this type may not.
    void line(double x1, double y1, double x2, double y2, Rgb colour, int width) override;
    void rectangle(double x1, double y1, double x2, double y2, Rgb colour, int width,
                   std::optional<Rgb> fill) override;
    void fillBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void circle(double cx, double cy, double r, Rgb colour, int width,
                std::optional<Rgb> fill) override;
    void arc(double cx, double cy, double r, double start, double end, Rgb colour,
             int width) override;
    void setFont(double pointSize, bool bold) override;
    void setTextColour(Rgb colour) override { textColour_ = colour; }
    void setPrintPosition(double x, double y) override;
    double printX() const override { return x_; }
    double printY() const override { return y_; }
    void print(std::string_view text, bool lineEnd) override;
    double textWidth(std::string_view text) const override;
    double textHeight() const override { return lineHeight; }

    // Every call of one kind, in order.
    std::vector<Call> of(std::string_view op) const;

    std::vector<Call> calls;
    // Fixed metrics, so that printed positions are predictable.
    double charWidth = 100;
    // Returned by textHeight() whatever font or scale is set.
    double lineHeight = 200;

  private:
    Rgb background_ = Weiss;
    Rgb textColour_{};
    // Only the scale's top left corner has a place here, not its right or bottom.
    double left_ = 0, top_ = 0;
    double x_ = 0, y_ = 0;
};

}  // namespace kit
