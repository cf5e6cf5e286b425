/*
 * Checks shapes laid over a canvas by grabbing the form's client area and reading single pixels,
 * so shape and drawing are seen together as on the screen. Signal spies on the canvas show whether
 * hiding a shape asks for a repaint and whether a click reaches the drawing. The remaining tests
 * check window placement: beside another window on the real screen, and by plain calculation on a
 * made-up screen area.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "canvas.h"
#include "common/toolkit/form.h"
#include "placement.h"
#include "shape.h"
#include "units.h"

namespace {

using namespace kit;

constexpr Rgb gruen = rgb(0, 128, 0);
constexpr Rgb gelb = rgb(255, 255, 0);

// A shape over a green drawing, as the games put them over their boards.
struct ShapeFixture : ::testing::Test {
    Form form;
    Canvas* canvas = nullptr;

    void SetUp() override {
        form.setClientSize(3000, 3000);
        form.setBackground(gruen);
        canvas = &form.canvas();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QTest::qWait(20);  // the paint the showing asked for
        canvas->clear();
    }
    // Takes a new picture on each call, so it shows the present state; p is in the client area's
    // coordinates, the same as a shape's geometry.
    Rgb at(QPoint p) { return fromQColor(form.client()->grab().toImage().pixelColor(p)); }
};

TEST_F(ShapeFixture, ACircleInAWideBoxIsRoundOpaqueAndCentredAndTheBoxAroundItShowsThrough) {
    // 120 x 60 pixels: the circle is 60 across, in the middle.
    auto* s = new Shape(form.client(), "kreis", Shape::Kind::Circle, 300, 300, 1800, 900, gelb);
    s->show();
    const QRect g = s->geometry();
    EXPECT_EQ(g, unitRect(300, 300, 1800, 900));
    EXPECT_EQ(at(g.center()), gelb);
    // The radius is 30 pixels: 25 from the centre is still inside the circle, while 40 is past its
    // rim but within the box's half width of 60.
    EXPECT_EQ(at(g.center() + QPoint(25, 0)), gelb);
    EXPECT_EQ(at(g.center() + QPoint(40, 0)), gruen);  // beside the circle, inside the box
    EXPECT_EQ(at(g.topLeft() + QPoint(2, 2)), gruen);
    // The outline is thin and in the text colour.
    const QColor text = s->palette().color(QPalette::WindowText);
    // The circle is as high as its box, so its rim touches the top edge in the middle column.
    const QColor rand = form.client()->grab().toImage().pixelColor(g.center().x(), g.top());
    EXPECT_LT(std::abs(rand.lightness() - text.lightness()), 100);
}

TEST_F(ShapeFixture, AnOvalFillsItsWholeBoxAndAShapeWithoutColourTakesTheWindowColour) {
    auto* oval = new Shape(form.client(), "oval", Shape::Kind::Oval, 300, 300, 1800, 900, gelb);
    auto* ohne = new Shape(form.client(), "ohne", Shape::Kind::Circle, 300, 1500, 600, 600);
    oval->show();
    ohne->show();
    // 50 pixels from the centre is inside an oval 120 wide, but would be outside a circle of
    // radius 30 in the same box.
    EXPECT_EQ(at(oval->geometry().center() + QPoint(50, 0)), gelb);
    EXPECT_EQ(ohne->fill(), fromQColor(QApplication::palette().color(QPalette::Base)));
    EXPECT_EQ(at(ohne->geometry().center()), ohne->fill());
}

TEST_F(ShapeFixture, AHiddenShapeShowsTheDrawingBelowWithoutAskingTheGameToPaint) {
    auto* s = new Shape(form.client(), "kreis", Shape::Kind::Circle, 300, 300, 900, 900, gelb);
    s->show();
    const QPoint mitte = s->geometry().center();
    ASSERT_EQ(at(mitte), gelb);
    // Starts counting once the shape is up, so paints asked for by the showing do not count.
    QSignalSpy paints(canvas, &Canvas::paintRequested);
    s->hide();
    // Gives a paint request time to arrive; otherwise a count of 0 would prove little.
    QTest::qWait(20);
    EXPECT_EQ(at(mitte), gruen);
    EXPECT_EQ(paints.count(), 0);
    s->show();
    EXPECT_EQ(at(mitte), gelb);
}

TEST_F(ShapeFixture, APressOnAShapeGoesThroughToTheDrawingBelow) {
    auto* s = new Shape(form.client(), "kreis", Shape::Kind::Circle, 300, 300, 900, 900, gelb);
    s->show();
    QSignalSpy presses(canvas, &Canvas::mousePressed);
    // Sent to the window rather than to a widget, so Qt itself picks the receiver, as with a real
    // click. The position must therefore be in the form's coordinates.
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
                      form.client()->mapTo(&form, s->geometry().center()));
    ASSERT_EQ(presses.count(), 1);
    EXPECT_EQ(presses.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
}

// A window placed beside another one on a screen with room on one side, the other or neither.
TEST(PlaceBeside, TakesThePreferredSideWhenThereIsRoomElseTheOtherAndNeverLeavesTheScreen) {
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    Form haupt;
    haupt.setClientSize(3000, 3000);  // 200 pixels
    Form neben;
    neben.setClientSize(2250, 1500);  // 150 pixels
    haupt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt));
    const int b = haupt.frameGeometry().width();
    // This window has not been shown and has no measured frame yet, so the kit's frame width is
    // added to its own.
    const int nb = neben.width() + px(Form::frameWidth);
    // With the main window centred, this leaves more than nb + 20 pixels on each side, enough for
    // the second window on either.
    ASSERT_GT(frei.width(), b + 2 * nb + 40) << "screen too narrow for this test";

    struct Fall {
        const char* name;
        // The left edge given to the main window; links_davon below tells whether the second
        // window must end up left of it.
        int links;  // of the main window
        kit::Side bevorzugt;
        bool links_davon;
    };
    const Fall faelle[] = {
        {"room on both sides, left wanted", frei.center().x() - b / 2, kit::Side::Left, true},
        {"room on both sides, right wanted", frei.center().x() - b / 2, kit::Side::Right, false},
        {"no room on the left", frei.left() + 10, kit::Side::Left, false},
        {"no room on the right", frei.right() - b - 10, kit::Side::Right, true},
    };
    for (const Fall& f : faelle) {
        haupt.move(f.links, frei.top() + 50);
        // Lets the move take effect before the main window's frame is read.
        QTest::qWait(10);
        kit::placeBeside(neben, haupt, f.bevorzugt);
        const QRect n(neben.pos(), QSize(nb, neben.height()));
        EXPECT_FALSE(n.intersects(haupt.frameGeometry())) << f.name;
        EXPECT_EQ(n.left() < haupt.frameGeometry().left(), f.links_davon) << f.name;
        EXPECT_EQ(n.top(), haupt.frameGeometry().top()) << f.name;
        EXPECT_TRUE(frei.contains(n)) << f.name;
    }
    // Too wide for either side: it stays on the screen, on the side with more room.
    Form breit;
    // With the main window 10 pixels from the left, the right side has the screen width less b and
    // 10, which is too little for this width. The left side has just 10, so the right wins
    // although the left was wanted.
    breit.setClientSize(units(frei.width() - b / 2), 1500);
    haupt.move(frei.left() + 10, frei.top() + 50);
    kit::placeBeside(breit, haupt, kit::Side::Left);
    EXPECT_GE(breit.pos().x(), frei.left());
    EXPECT_GT(breit.pos().x(), haupt.frameGeometry().left());
}

// A window asked for at a place on a screen whose available area starts below a panel.
TEST(KeptOnArea, AWindowWhoseCornerWouldLeaveTheScreenIsMovedOntoItOthersStay) {
    // The area spans x 0 to 427 and y 30 to 341, end values excluded.
    const QRect frei(0, 30, 427, 311);  // a 1280 x 1024 screen at scale 3, a panel at the top
    struct Fall {
        const char* name;
        QPoint gewuenscht;
        QSize groesse;
        QPoint erwartet;
    };
    // Each axis is settled by itself. A window that fits and has its corner on the area stays,
    // even if it sticks out: 300 + 200 passes 427 and is left alone. A corner past the far edge is
    // pulled back until the window fits, 427 - 200 = 227. A window larger than the area starts at
    // the area's edge, since 341 - 600 would put its top above 30.
    const Fall faelle[] = {
        {"fits where asked", {100, 80}, {200, 150}, {100, 80}},
        {"sticks out right and below, its corner on the screen",
         {300, 250},
         {200, 150},
         {300, 250}},
        {"larger than the screen, centred on it", {-162, -97}, {750, 560}, {0, 30}},
        {"larger than the screen, its corner on it", {292, 224}, {497, 422}, {0, 30}},
        {"wider than the screen only", {100, 80}, {500, 150}, {0, 80}},
        {"under the panel", {50, 10}, {200, 150}, {50, 30}},
        {"left of the screen", {-40, 100}, {200, 150}, {0, 100}},
        {"right of the screen", {500, 100}, {200, 150}, {227, 100}},
        {"below the screen, larger than it", {50, 400}, {200, 600}, {50, 30}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(kit::keptOnArea(f.gewuenscht, f.groesse, frei), f.erwartet) << f.name;
}

}  // namespace
