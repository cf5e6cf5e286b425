// The canvas, a flat button and a window's place at the player's screen scale. Qt reads the
// scale when the application starts, so this program has a main of its own; ctest runs it at
// several scales (QT_SCALE_FACTOR), below 1 as well as above.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <set>

#include "app.h"
#include "canvas.h"
#include "common/toolkit/form.h"
#include "controls.h"
#include "flatbutton.h"
#include "units.h"

using namespace kit;

namespace {

// The scale the test was started with, before the kit takes a scale below 1 over from Qt.
double askedScale = 1;

// Device pixels of the screen for a length in units at the asked scale.
double devicePixels(double units) {
    return units / 15.0 * askedScale;
}

constexpr Rgb Filz = rgb(0, 128, 0), Flaeche = rgb(255, 0, 255), Knopf = rgb(128, 128, 255);

// A coloured area with rows of opaque controls in it, as on the tables: the controls cut the
// canvas's paint region into rectangles that start and end inside device pixels.
struct TableAtScale : ::testing::Test {
    Form form;
    QRect area;  // logical pixels

    void SetUp() override {
        form.setClientSize(4500, 3000);
        form.setBackground(Filz);
        Canvas& c = form.canvas();
        c.clear();
        c.fillBox(345, 345, 4155, 2655, Flaeche);
        area = QRect(QPoint(px(345), px(345)), QPoint(px(4155), px(2655)));
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 5; ++col) {
                auto* k = new QWidget(form.client());
                k->setGeometry(unitRect(555 + 765 * col + 15 * row, 525 + 525 * row, 495, 375));
                setColours(k, Knopf);
            }
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
};

TEST_F(TableAtScale, AnAreaKeepsStraightEdgesBesideTheControlsAtAFractionalScale) {
    const QImage shot = form.grab().toImage();
    const double dpr = shot.devicePixelRatio();
    ASSERT_EQ(dpr, form.devicePixelRatioF());
    const QPoint offset = form.client()->mapTo(&form, QPoint(0, 0)) * dpr;
    const QColor flaeche = qcolor(Flaeche);
    std::set<int> lefts, rights;
    const int top = int(std::ceil(area.top() * dpr)) + offset.y();
    const int bottom = int(std::floor((area.bottom() + 1) * dpr)) - 1 + offset.y();
    for (int y = top; y <= bottom; ++y) {
        int left = -1, right = -1;
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == flaeche) {
                if (left < 0) left = x;
                right = x;
            }
        lefts.insert(left);
        rights.insert(right);
    }
    EXPECT_EQ(lefts.size(), 1u) << "the left edge steps between rows";
    EXPECT_EQ(rights.size(), 1u) << "the right edge steps between rows";
}

TEST_F(TableAtScale, TheWindowAndItsDrawingTakeTheAskedScale) {
    const QImage shot = form.grab().toImage();
    EXPECT_NEAR(shot.width(), devicePixels(4500), 1);
    EXPECT_NEAR(shot.height(), devicePixels(3000), 1);
    // Painted at the wrong scale, the area shows a magnified corner of the drawing: the felt
    // beyond its bottom right corner would be covered.
    const auto at = [&](double x, double y) {
        return shot.pixelColor(QPointF(devicePixels(x), devicePixels(y)).toPoint());
    };
    EXPECT_EQ(at(200, 200), qcolor(Filz));
    EXPECT_EQ(at(4000, 2550), qcolor(Flaeche));
    EXPECT_EQ(at(4350, 2850), qcolor(Filz));
    EXPECT_EQ(at(4000, 2850), qcolor(Filz));
    EXPECT_EQ(at(4350, 2550), qcolor(Filz));
}

// The lengths of the runs of a colour along a row or a column of an image.
std::set<int> runs(const QImage& img, QPoint from, QPoint step, QColor colour) {
    std::set<int> lengths;
    int run = 0;
    for (QPoint p = from; img.valid(p); p += step) {
        if (img.pixelColor(p) == colour) {
            ++run;
        } else if (run > 0) {
            lengths.insert(run);
            run = 0;
        }
    }
    if (run > 0) lengths.insert(run);
    return lengths;
}

TEST(FlatButtonAtScale, ShowsItsColourAndCaptionWhereItStands) {
    Form form;
    form.setClientSize(3000, 1500);
    form.setBackground(Filz);
    FlatButton* b = makeFlatButton(form.client(), "cmd_Probe", "Würfeln", 600, 300, 1800, 900);
    setButtonColour(b, Knopf);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage shot = form.grab().toImage();
    const auto at = [&](double x, double y) {
        return shot.pixelColor(QPointF(devicePixels(x), devicePixels(y)).toPoint());
    };
    // Inside its edge, all round, in its own colour; outside it the felt.
    for (const QPointF p : {QPointF(700, 400), QPointF(2300, 400), QPointF(700, 1100),
                            QPointF(2300, 1100), QPointF(1500, 450)})
        EXPECT_EQ(at(p.x(), p.y()), qcolor(Knopf)) << p.x() << "," << p.y();
    for (const QPointF p :
         {QPointF(450, 750), QPointF(2550, 750), QPointF(1500, 150), QPointF(1500, 1350)})
        EXPECT_EQ(at(p.x(), p.y()), qcolor(Filz)) << p.x() << "," << p.y();
    // The caption stands in the middle, in the text colour.
    int dark = 0;
    for (int y = int(devicePixels(600)); y < int(devicePixels(900)); ++y)
        for (int x = int(devicePixels(900)); x < int(devicePixels(2100)); ++x)
            if (shot.pixelColor(x, y).lightness() < 100) ++dark;
    EXPECT_GT(dark, 0) << "no caption in the button's middle";
}

// Walks from a point outside the button across its edge: felt, then one pixel of the edge,
// then the face.
void expectEdgeOfOnePixel(const QImage& shot, QPoint from, QPoint step, const char* side) {
    QPoint p = from;
    while (shot.valid(p) && shot.pixelColor(p) == qcolor(Filz)) p += step;
    ASSERT_TRUE(shot.valid(p)) << side;
    EXPECT_EQ(shot.pixelColor(p).rgb(), qcolor(Knopf).darker(160).rgb()) << side;
    EXPECT_EQ(shot.pixelColor(p + step), qcolor(Knopf)) << side;
}

TEST(FlatButtonAtScale, ItsEdgeIsOneDevicePixelOnItsOuterPixelsAndTheFocusFrameEvenAllRound) {
    Form form;
    form.setClientSize(3000, 1500);
    form.setBackground(Filz);
    FlatButton* b = makeFlatButton(form.client(), "cmd_Probe", QString(), 600, 300, 1800, 900);
    setButtonColour(b, Knopf);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    b->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b->hasFocus(); }));
    const QImage shot = form.grab().toImage();
    const auto at = [&](double x, double y) {
        return QPointF(devicePixels(x), devicePixels(y)).toPoint();
    };
    expectEdgeOfOnePixel(shot, at(300, 750), QPoint(1, 0), "left");
    expectEdgeOfOnePixel(shot, at(2700, 750), QPoint(-1, 0), "right");
    expectEdgeOfOnePixel(shot, at(1500, 150), QPoint(0, 1), "top");
    expectEdgeOfOnePixel(shot, at(1500, 1350), QPoint(0, -1), "bottom");
    // The dotted frame: as thick on the right and below as on the left and above. A row or a
    // column may pass between two dots, so a few of them are walked.
    const QColor text = b->palette().color(QPalette::ButtonText);
    const QImage face = shot.copy(QRect(at(600, 300), at(2400, 1200)));
    std::set<int> thick;
    for (int k = 0; k < 4; ++k) {
        thick.merge(runs(face, QPoint(0, int(devicePixels(450)) + k), QPoint(1, 0), text));
        thick.merge(runs(face, QPoint(int(devicePixels(1000)) + k, 0), QPoint(0, 1), text));
    }
    EXPECT_EQ(thick.size(), 1u) << "the focus frame's sides differ";
}

TEST(GridAtScale, EveryLineOfAGridAndEverySideOfABoxIsEquallyThick) {
    Form form;
    form.setClientSize(3000, 3000);
    form.setBackground(rgb(255, 255, 255));
    Canvas& c = form.canvas();
    c.clear();
    constexpr Rgb Schwarz = rgb(0, 0, 0), Rot = rgb(255, 0, 0);
    // Lines a few logical pixels apart, as on a board: at 1.5 every other one fell on a
    // device pixel's edge and came out twice as thick.
    for (int i = 0; i <= 16; ++i) {
        c.line(150 + 75 * i, 150, 150 + 75 * i, 1350, Schwarz, 1);
        c.line(150, 150 + 75 * i, 1350, 150 + 75 * i, Schwarz, 1);
    }
    c.line(300, 1650, 300, 2700, Schwarz, 3);
    c.line(450, 1650, 450, 2700, Schwarz, 3);
    c.rectangle(1650, 1650, 2700, 2700, Rot, 1);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage img = c.image();
    const auto at = [&](double x, double y) {
        return QPointF(devicePixels(x), devicePixels(y)).toPoint();
    };
    const QColor schwarz = qcolor(Schwarz), rot = qcolor(Rot);
    EXPECT_EQ(runs(img, at(100, 1000), QPoint(1, 0), schwarz).size(), 1u) << "columns differ";
    EXPECT_EQ(runs(img, at(1000, 100), QPoint(0, 1), schwarz).size(), 1u) << "rows differ";
    std::set<int> sides = runs(img, at(1600, 2200), QPoint(1, 0), rot);
    sides.merge(runs(img, at(2200, 1600), QPoint(0, 1), rot));
    EXPECT_EQ(sides.size(), 1u) << "the box's sides differ";
    const std::set<int> breit =
        runs(img.copy(QRect(at(0, 0), at(1500, 3000))), at(0, 2200), QPoint(1, 0), schwarz);
    ASSERT_EQ(breit.size(), 1u) << "the two thick lines differ";
    EXPECT_NEAR(*breit.begin(), 3 * std::max(1.0, askedScale), 1);
}

TEST(PlaceAtScale, AWindowLargerThanTheScreenKeepsItsTitleBarAndMenuOnIt) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Form form;
    form.menu()->addMenu("&Datei");
    form.setClientSize(units(area.width()) * 1.5, units(area.height()) * 1.5);
    form.centreOnScreen();
    EXPECT_EQ(form.pos(), area.topLeft());
    form.placeAt(units(area.x() - 100), units(area.y() - 50));
    EXPECT_EQ(form.pos(), area.topLeft());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "1.5");
    askedScale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    kit::prepareScale();
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
