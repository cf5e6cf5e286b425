/*
 * Appends each drawing call to calls instead of painting, so that the sequence can be examined
 * afterwards. Entries hold the operation, its numbers, colour, fill, width and text, in that
 * order. Printing also keeps a running position: clear puts it at the corner given to setScale,
 * setPrintPosition moves it, and print advances it by textWidth or to a new line.
 */
#include "recording_surface.h"

namespace kit {

// The print position stays put until the next clear; right and bottom are only recorded.
void RecordingSurface::setScale(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    calls.push_back({"scale", {left, top, right, bottom}, {}, {}, 1, {}});
}

void RecordingSurface::clear() {
    x_ = left_;
    y_ = top_;
    calls.push_back({"clear", {}, background_, {}, 1, {}});
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, Rgb colour, int width) {
    calls.push_back({"line", {x1, y1, x2, y2}, colour, {}, width, {}});
}

void RecordingSurface::rectangle(double x1, double y1, double x2, double y2, Rgb colour, int width,
                                 std::optional<Rgb> fill) {
    calls.push_back({"rectangle", {x1, y1, x2, y2}, colour, fill, width, {}});
}

void RecordingSurface::fillBox(double x1, double y1, double x2, double y2, Rgb colour) {
    calls.push_back({"fillBox", {x1, y1, x2, y2}, colour, colour, 1, {}});
}

void RecordingSurface::circle(double cx, double cy, double r, Rgb colour, int width,
                              std::optional<Rgb> fill) {
    calls.push_back({"circle", {cx, cy, r}, colour, fill, width, {}});
}

void RecordingSurface::arc(double cx, double cy, double r, double start, double end, Rgb colour,
                           int width) {
    calls.push_back({"arc", {cx, cy, r, start, end}, colour, {}, width, {}});
}

// Only recorded: textWidth and the line advance take no account of size or bold.
void RecordingSurface::setFont(double pointSize, bool bold) {
    calls.push_back({"font", {pointSize, bold ? 1.0 : 0.0}, {}, {}, 1, {}});
}

void RecordingSurface::setPrintPosition(double x, double y) {
    x_ = x;
    y_ = y;
}

void RecordingSurface::print(std::string_view text, bool lineEnd) {
    // Recorded before the position advances, so the entry holds where the text starts.
    calls.push_back({"print", {x_, y_}, textColour_, {}, 1, std::string(text)});
    if (lineEnd) {
        x_ = left_;
        y_ += lineHeight;
    } else {
        x_ += textWidth(text);
    }
}

double RecordingSurface::textWidth(std::string_view text) const {
    // Count code points, not bytes, so umlauts are one character wide.
    double n = 0;
    // UTF-8 continuation bytes have 10 as their top bits and add nothing: "Größe" is seven bytes
    // but counts five.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n * charWidth;
}

// Returns copies in drawing order, unaffected by later calls; an operation never recorded gives an
// empty list.
std::vector<RecordingSurface::Call> RecordingSurface::of(std::string_view op) const {
    std::vector<Call> out;
    for (const auto& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

}  // namespace kit
