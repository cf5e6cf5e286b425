#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

// An RGB colour.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

constexpr Rgb rgb(int r, int g, int b) {
    return Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
               static_cast<std::uint8_t>(b)};
}

// The classic palette entries the games name by index.
namespace classic {
inline constexpr Rgb c1 = rgb(0, 0, 128);
inline constexpr Rgb c3 = rgb(0, 128, 128);
inline constexpr Rgb c5 = rgb(128, 0, 128);
inline constexpr Rgb c12 = rgb(255, 0, 0);
}  // namespace classic

// The plain colours the games draw with; a colour with a role in a game is named for that
// role and defined from these.
inline constexpr Rgb Schwarz = rgb(0, 0, 0);
inline constexpr Rgb Weiss = rgb(255, 255, 255);
inline constexpr Rgb Rot = rgb(255, 0, 0);
inline constexpr Rgb Gruen = rgb(0, 255, 0);
inline constexpr Rgb Blau = rgb(0, 0, 255);
inline constexpr Rgb Gelb = rgb(255, 255, 0);
inline constexpr Rgb Silber = rgb(192, 192, 192);
inline constexpr Rgb Grau = rgb(128, 128, 128);

// The few drawing primitives the games draw with. Coordinates are in the surface's user
// scale; by default that is units of 1/1440 inch from the top left corner, y downwards.
// Line widths are in pixels. Texts are UTF-8.
class Surface {
  public:
    virtual ~Surface() = default;

    // Coordinates of the top left and bottom right corners; bottom < top makes y grow upwards.
    virtual void setScale(double left, double top, double right, double bottom) = 0;
    // Erases everything in the background colour; the print position goes to the top left.
    virtual void clear() = 0;
    virtual void setBackground(Rgb colour) = 0;
    virtual Rgb background() const = 0;

    virtual void line(double x1, double y1, double x2, double y2, Rgb colour, int width = 1) = 0;
    // Rectangle outline; with a fill colour its inside is filled too.
    virtual void rectangle(double x1, double y1, double x2, double y2, Rgb colour, int width = 1,
                           std::optional<Rgb> fill = std::nullopt) = 0;
    // A box filled in one colour, edges included.
    virtual void fillBox(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    // Circle outline of radius r (in x units); with a fill colour its inside is filled.
    virtual void circle(double cx, double cy, double r, Rgb colour, int width = 1,
                        std::optional<Rgb> fill = std::nullopt) = 0;
    // Part of a circle from start to end, radians counter-clockwise from the right.
    virtual void arc(double cx, double cy, double r, double start, double end, Rgb colour,
                     int width = 1) = 0;

    virtual void setFont(double pointSize, bool bold = false) = 0;
    virtual void setTextColour(Rgb colour) = 0;
    virtual void setPrintPosition(double x, double y) = 0;
    virtual double printX() const = 0;
    virtual double printY() const = 0;
    // Prints at the print position. With a line end the position moves to the left edge of
    // the next line, without it the position stays behind the text.
    virtual void print(std::string_view text, bool lineEnd = true) = 0;
    virtual double textWidth(std::string_view text) const = 0;
    virtual double textHeight() const = 0;
};

}  // namespace kit
