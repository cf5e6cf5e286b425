/*
 * Turns drawing calls into SVG text. The primitives convert user coordinates to pixels through
 * toX() and toY() and append elements to body_; svg() only wraps that text, so it can be called at
 * any point. Scale, colours, font and print position are read at the moment of drawing, so
 * changing them leaves earlier elements alone. Until clear() is called the picture has no
 * background rectangle.
 */
#include "svg_surface.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace kit {

namespace {

// The canvas's default scale, in units of 1/1440 inch at 96 dpi.
constexpr double unitsPerPixel = 15;

// Numbers as SVG wants them whatever the locale: a point, at most three decimals, no
// trailing zeros.
std::string number(double v) {
    // SVG has no spelling for NaN or infinity, so they become 0. Tiny values would round to zero
    // anyway, and a negative one would keep its sign.
    if (!std::isfinite(v) || std::abs(v) < 0.0005) v = 0;
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    // A value too long for the buffer, such as 1e70, leaves the string empty, and the return turns
    // that into 0.
    std::string s(buf, ec == std::errc() ? end : buf);
    // 12.500 becomes 12.5 and 3.000 becomes 3; the point stops the loop, so 100.000 keeps the
    // zeros of its 100.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s.empty() || s == "-0" ? "0" : s;
}

std::string colourText(Rgb c) {
    // Exactly a hash, six hex digits and the terminating null.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

std::string strokeWidth(int width) {
    // A stroke width of 0 would make the line vanish in SVG, so 1 is the least.
    return std::to_string(width < 1 ? 1 : width);
}

std::string escaped(std::string_view text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

// UTF-8 continuation bytes start no character of their own.
std::size_t charCount(std::string_view text) {
    // "Würfel" is seven bytes but counts as six.
    std::size_t n = 0;
    for (char ch : text)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

SvgSurface::SvgSurface(int width, int height) : width_(width), height_(height) {}

std::string SvgSurface::svg() const {
    const std::string w = std::to_string(width_), h = std::to_string(height_);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n" + body_ +
           "</svg>\n";
}

double SvgSurface::xScale() const {
    // Pixels per user unit: 1/15 by default, 20 for a scale from 0 to 10 on 200 pixels. It is
    // negative when right is less than left, and an empty span counts as 1 to avoid dividing by
    // zero.
    const double w = customScale_ ? right_ - left_ : width_ * unitsPerPixel;
    return width_ / (w == 0 ? 1 : w);
}

double SvgSurface::yScale() const {
    // With top 10 and bottom 0 on 100 pixels this gives -10, so toY(10) is 0 and toY(0) is 100.
    const double h = customScale_ ? bottom_ - top_ : height_ * unitsPerPixel;
    return height_ / (h == 0 ? 1 : h);
}

double SvgSurface::toX(double x) const {
    return (x - (customScale_ ? left_ : 0)) * xScale();
}

double SvgSurface::toY(double y) const {
    return (y - (customScale_ ? top_ : 0)) * yScale();
}

void SvgSurface::setScale(double left, double top, double right, double bottom) {
    customScale_ = true;
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

void SvgSurface::clear() {
    // Assigned, not appended, which drops all earlier elements. The rectangle is in pixels, so it
    // covers the picture under any scale.
    body_ = "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(width_) + "\" height=\"" +
            std::to_string(height_) + "\" fill=\"" + colourText(background_) + "\"/>\n";
    x_ = customScale_ ? left_ : 0;
    y_ = customScale_ ? top_ : 0;
}

void SvgSurface::line(double x1, double y1, double x2, double y2, Rgb colour, int width) {
    body_ += "<line x1=\"" + number(toX(x1)) + "\" y1=\"" + number(toY(y1)) + "\" x2=\"" +
             number(toX(x2)) + "\" y2=\"" + number(toY(y2)) + "\" stroke=\"" + colourText(colour) +
             "\" stroke-width=\"" + strokeWidth(width) + "\" stroke-linecap=\"round\"/>\n";
}

void SvgSurface::rectangle(double x1, double y1, double x2, double y2, Rgb colour, int width,
                           std::optional<Rgb> fill) {
    // Corners may come in any order and a scale may flip an axis, but an SVG rectangle needs its
    // upper left corner and sizes that are not negative.
    const double a = toX(x1), b = toX(x2), c = toY(y1), d = toY(y2);
    body_ += "<rect x=\"" + number(std::min(a, b)) + "\" y=\"" + number(std::min(c, d)) +
             "\" width=\"" + number(std::abs(b - a)) + "\" height=\"" + number(std::abs(d - c)) +
             "\" fill=\"" + (fill ? colourText(*fill) : "none") + "\" stroke=\"" +
             colourText(colour) + "\" stroke-width=\"" + strokeWidth(width) + "\"/>\n";
}

void SvgSurface::fillBox(double x1, double y1, double x2, double y2, Rgb colour) {
    const double a = toX(x1), b = toX(x2), c = toY(y1), d = toY(y2);
    body_ += "<rect x=\"" + number(std::min(a, b)) + "\" y=\"" + number(std::min(c, d)) +
             "\" width=\"" + number(std::abs(b - a)) + "\" height=\"" + number(std::abs(d - c)) +
             "\" fill=\"" + colourText(colour) + "\"/>\n";
}

void SvgSurface::circle(double cx, double cy, double r, Rgb colour, int width,
                        std::optional<Rgb> fill) {
    // The radius follows the x scale alone, so the circle stays round when the two scales differ.
    body_ += "<circle cx=\"" + number(toX(cx)) + "\" cy=\"" + number(toY(cy)) + "\" r=\"" +
             number(std::abs(r * xScale())) + "\" fill=\"" + (fill ? colourText(*fill) : "none") +
             "\" stroke=\"" + colourText(colour) + "\" stroke-width=\"" + strokeWidth(width) +
             "\"/>\n";
}

void SvgSurface::arc(double cx, double cy, double r, double start, double end, Rgb colour,
                     int width) {
    double span = end - start;
    // An arc from 3π/2 to π/2 has a span of -π, which one added turn makes π. Equal angles draw
    // nothing.
    if (span < 0) span += 2 * std::numbers::pi;
    if (span <= 0) return;
    const double x = toX(cx), y = toY(cy), rp = std::abs(r * xScale());
    // Counter-clockwise on the screen, whose y grows downwards: the angle's sine goes up.
    const auto px = [&](double t) { return number(x + rp * std::cos(t)); };
    const auto py = [&](double t) { return number(y - rp * std::sin(t)); };
    // The first flag picks the longer way round when the span exceeds half a turn; the second, 0,
    // means counter-clockwise on the screen. Angles are applied after conversion to pixels, so a
    // flipped y scale moves the centre but does not mirror the arc.
    body_ += "<path d=\"M " + px(start) + " " + py(start) + " A " + number(rp) + " " + number(rp) +
             " 0 " + (span > std::numbers::pi ? "1" : "0") + " 0 " + px(end) + " " + py(end) +
             "\" fill=\"none\" stroke=\"" + colourText(colour) + "\" stroke-width=\"" +
             strokeWidth(width) + "\" stroke-linecap=\"round\"/>\n";
}

void SvgSurface::setFont(double pointSize, bool bold) {
    pointSize_ = pointSize;
    bold_ = bold;
}

double SvgSurface::fontPixels() const {
    // 72 points and 96 pixels to the inch: the initial 8.25 points make 11 pixels.
    return pointSize_ * 96 / 72;
}

void SvgSurface::setPrintPosition(double x, double y) {
    x_ = x;
    y_ = y;
}

void SvgSurface::print(std::string_view text, bool lineEnd) {
    if (!text.empty()) {
        // The print position is the top of the line; SVG places text by its baseline.
        body_ += "<text x=\"" + number(toX(x_)) + "\" y=\"" + number(toY(y_) + 0.8 * fontPixels()) +
                 "\" font-family=\"sans-serif\" font-size=\"" + number(fontPixels()) + "\"" +
                 (bold_ ? " font-weight=\"bold\"" : "") + " fill=\"" + colourText(textColour_) +
                 "\">" + escaped(text) + "</text>\n";
    }
    // Runs for empty text too, so printing nothing with a line end still moves down a line.
    if (lineEnd) {
        x_ = customScale_ ? left_ : 0;
        // In a scale whose y grows upwards textHeight() is negative, so adding it still moves down
        // the screen.
        y_ += textHeight();
    } else {
        x_ += textWidth(text);
    }
}

double SvgSurface::textWidth(std::string_view text) const {
    // Dividing by the scale turns pixels back into user units: ten characters at 11 pixels are
    // 60.5 pixels, or 907.5 units by default.
    return static_cast<double>(charCount(text)) * 0.55 * fontPixels() / xScale();
}

double SvgSurface::textHeight() const {
    return 1.15 * fontPixels() / yScale();
}

}  // namespace kit
