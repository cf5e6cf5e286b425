// Pixel probes of the drawing primitives: each case draws one primitive on a canvas whose
// scale is one unit per pixel and checks a few pixels that a wrong line width, a reversed arc
// or a misplaced text would get wrong.
#include <gtest/gtest.h>

#include <ostream>

#include <QTest>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "canvas.h"
#include "common/toolkit/form.h"
#include "units.h"

namespace {

using namespace kit;

// Each colour sits in a channel of its own, so ink and fill both show as one channel rising from 0
// while green falls from 128.
constexpr Rgb Grund = rgb(0, 128, 0);
constexpr Rgb Tinte = rgb(255, 0, 0);
constexpr Rgb Fuellung = rgb(0, 0, 255);
constexpr double pi = std::numbers::pi;

struct Probe {
    int x, y;
    Rgb erwartet;
};

struct PrimitiveCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold just
    // letters, digits and underscores.
    const char* name;
    std::function<void(Canvas&)> zeichnen;
    std::vector<Probe> proben;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// PrimitiveCase; without it a failure prints the case as raw bytes.
void PrintTo(const PrimitiveCase& f, std::ostream* os) {
    *os << f.name;
}

class PrimitiveCanvas : public ::testing::Test {
  protected:
    void SetUp() override {
        form.setClientSize(3000, 3000);  // 200 x 200 pixels
        form.setBackground(Grund);
        canvas = &form.canvas();
        form.show();
        // A fatal failure here keeps the test body from running, so no case probes a window that
        // did not appear.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Needs the form's size set first, since it takes the canvas's own width and height as the
        // far corner: on 200 x 200 pixels, unit 100 is pixel 100.
        canvas->setScale(0, 0, canvas->width(), canvas->height());
        canvas->clear();
    }

    Form form;
    // The form's own canvas, usable only while form lives. Each test gets a fresh pair, so no
    // drawing carries over.
    Canvas* canvas = nullptr;
};

class Primitive : public PrimitiveCanvas, public ::testing::WithParamInterface<PrimitiveCase> {};

// A background probe must be untouched; an ink probe at least a third of the way from the
// background towards the ink, so that smoothed edges count as drawn.
bool passt(const QColor& c, Rgb erwartet) {
    if (erwartet == Grund) return fromQColor(c) == Grund;
    // Share of the way a channel has gone from the background to the expected colour. For ink, red
    // must reach 85 and green must drop to 85. Blue is 0 in both, so it counts as fully there,
    // which also avoids a division by zero. A channel that moved the wrong way gives a negative
    // share and fails.
    const auto weg = [](int von, int nach, int ist) {
        return von == nach ? 1.0 : static_cast<double>(ist - von) / (nach - von);
    };
    return weg(Grund.r, erwartet.r, c.red()) >= 1.0 / 3 &&
           weg(Grund.g, erwartet.g, c.green()) >= 1.0 / 3 &&
           weg(Grund.b, erwartet.b, c.blue()) >= 1.0 / 3;
}

TEST_P(Primitive, ProbesShowTheShapeWhereItMustBe) {
    const PrimitiveCase& p = GetParam();
    p.zeichnen(*canvas);
    canvas->repaint();
    const QImage bild = canvas->grab().toImage();
    for (const Probe& pr : p.proben) {
        const QColor c = bild.pixelColor(pr.x, pr.y);
        EXPECT_TRUE(passt(c, pr.erwartet))
            << p.name << " at " << pr.x << "," << pr.y << ": " << c.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zeichnen, Primitive,
    ::testing::Values(
        PrimitiveCase{"ThinLineIsOnePixel",
                      [](Canvas& c) { c.line(20, 100, 180, 100, Tinte, 1); },
                      {{100, 100, Tinte}, {100, 98, Grund}, {100, 102, Grund}, {10, 100, Grund}}},
        PrimitiveCase{"WideLineTakesItsWidth",
                      [](Canvas& c) { c.line(20, 100, 180, 100, Tinte, 7); },
                      {{100, 97, Tinte}, {100, 103, Tinte}, {100, 94, Grund}, {100, 106, Grund}}},
        PrimitiveCase{"ArcRunsCounterClockwiseFromTheRight",
                      [](Canvas& c) { c.arc(100, 100, 60, 0, pi / 2, Tinte, 3); },
                      {{142, 58, Tinte},
                       {142, 142, Grund},
                       {58, 58, Grund},
                       {160, 100, Tinte},
                       {100, 40, Tinte},
                       {100, 160, Grund}}},
        PrimitiveCase{"ArcFromBelowToAboveCrossesTheRight",
                      [](Canvas& c) { c.arc(100, 100, 60, 3 * pi / 2, pi / 2, Tinte, 3); },
                      {{160, 100, Tinte}, {40, 100, Grund}, {142, 142, Tinte}}},
        PrimitiveCase{"FilledCircleHasFillInsideAndOutlineOnTheRim",
                      [](Canvas& c) { c.circle(100, 100, 50, Tinte, 3, Fuellung); },
                      {{100, 100, Fuellung},
                       {150, 100, Tinte},
                       {100, 50, Tinte},
                       {160, 100, Grund},
                       {140, 140, Grund}}},
        PrimitiveCase{"OutlinedCircleLeavesItsInside",
                      [](Canvas& c) { c.circle(100, 100, 50, Tinte, 3); },
                      {{100, 100, Grund}, {50, 100, Tinte}, {100, 150, Tinte}}},
        PrimitiveCase{"BoxIsFilledEdgesIncluded",
                      [](Canvas& c) { c.fillBox(40, 60, 120, 140, Tinte); },
                      {{40, 60, Tinte},
                       {120, 140, Tinte},
                       {80, 100, Tinte},
                       {39, 100, Grund},
                       {122, 100, Grund},
                       {80, 142, Grund}}},
        PrimitiveCase{"RectangleOutlineKeepsItsInside",
                      [](Canvas& c) { c.rectangle(40, 60, 120, 140, Tinte, 3); },
                      {{40, 100, Tinte},
                       {120, 100, Tinte},
                       {80, 60, Tinte},
                       {80, 100, Grund},
                       {30, 100, Grund}}},
        PrimitiveCase{"RectangleWithFillFillsInside",
                      [](Canvas& c) { c.rectangle(40, 60, 120, 140, Tinte, 1, Fuellung); },
                      {{80, 100, Fuellung}, {40, 100, Tinte}, {30, 100, Grund}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Text stands right of and below its print position, within its measured width and height.
TEST_F(PrimitiveCanvas, TextStandsAtItsPrintPosition) {
    canvas->setFont(14, true);
    canvas->setTextColour(Tinte);
    canvas->setPrintPosition(60, 80);
    canvas->print("WWW", false);
    const double breite = canvas->textWidth("WWW"), hoehe = canvas->textHeight();
    // Printing moves the position on by the text's width and stays on the line; the width is
    // measured with the font still set.
    EXPECT_NEAR(canvas->printX(), 60 + breite, 0.01);
    canvas->repaint();
    const QImage bild = canvas->grab().toImage();
    int innen = 0, aussen = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (fromQColor(bild.pixelColor(x, y)) == Grund) continue;
            // One pixel of tolerance on each side takes in smoothed glyph edges; any other changed
            // pixel counts as misplaced.
            const bool drin = x >= 59 && x <= 61 + breite && y >= 79 && y <= 81 + hoehe;
            (drin ? innen : aussen) += 1;
        }
    }
    EXPECT_GT(innen, 30);
    EXPECT_EQ(aussen, 0);
}

}  // namespace
