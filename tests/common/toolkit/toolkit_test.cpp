/*
 * Checks the toolkit against a real Qt application: unit conversion, drawing on the canvas,
 * windows, waiting, ending the program and the busy guard. The canvas tests share a fixture that
 * shows a green form and waits until it is exposed, then draw in units or a user scale and read
 * pixels back from the canvas's image or a grab of the form. Tests of blocking calls first queue a
 * timer, which fires inside the nested event loop, looks at the state there and ends the wait. The
 * real clock is measured with some tolerance, while the fake clock is compared for its exact time.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QExposeEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "busy.h"
#include "canvas.h"
#include "clock.h"
#include "common/toolkit/form.h"
#include "end_program.h"
#include "run_until_end.h"
#include "units.h"
#include "velmor_beschreibung.h"
#include "zeichnen.h"

using namespace kit;

namespace {

// The two tables' disc styles.
constexpr Augenstil Velmorstil{true, 20, 60};
// The second value is the pip grid's step g and the third the pip's radius rho, both in canvas
// units. The middle pip lies 25 steps from the picture's corner, here 25 * 15 = 375 units.
constexpr Augenstil Varnellestil{true, 15, 30};

// Gives each test a fresh form of 3000 units, which is 200 logical pixels a side, with a green
// background that clear() paints and the pixel checks look for. The canvas pointer is borrowed
// from the form and must not be deleted.
struct CanvasFixture : ::testing::Test {
    Form form;
    Canvas* canvas = nullptr;

    // A failed ASSERT in SetUp keeps the test body from running, so no test draws on a window that
    // never appeared.
    void SetUp() override {
        form.setClientSize(3000, 3000);
        form.setBackground(rgb(0, 128, 0));
        canvas = &form.canvas();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
};

// The last two arguments of unitRect are a width and a height, not a second corner: 1215 / 15 = 81
// and 495 / 15 = 33 come out as the size of the QRect.
TEST(Units, FifteenUnitsAreOneLogicalPixel) {
    EXPECT_EQ(px(1440), 96);
    EXPECT_EQ(px(15), 1);
    EXPECT_EQ(unitRect(720, 480, 1215, 495), QRect(48, 32, 81, 33));
}

// Tables erase a pip picture by drawing it again in the background colour, which works only if
// both drawings set the same pixels fully. Blending would leave a trace: an edge pixel half blue
// after the first drawing would still be a quarter blue after a half-covering green one. The
// emblem stands clear of the pips and shows that nothing else is touched.
TEST_F(CanvasFixture, PipPictureErasedInTheBackgroundLeavesTheImageUnchanged) {
    canvas->clear();
    emblem_zeichnen(*canvas, velmor::emblem, 1500, 1500, 200, rgb(0, 0, 0));
    const QImage before = canvas->image().copy();
    // All nine numbers use the same place without a clear() between them, so a trace left by one
    // would also fail the ones after it.
    for (int n = 1; n <= 9; ++n) {
        augen_zeichnen(*canvas, n, 100, 100, rgb(0, 0, 255), Velmorstil);
        EXPECT_NE(canvas->image(), before) << n;
        augen_zeichnen(*canvas, n, 100, 100, canvas->background(), Velmorstil);
        EXPECT_EQ(canvas->image(), before) << n;
    }
}

// How far a pixel has gone from the background towards a colour, 0 to 1.
double coverage(const QImage& img, QPoint p, Rgb background, Rgb colour) {
    const QColor c = img.pixelColor(p);
    const int have[3] = {c.red(), c.green(), c.blue()};
    const int from[3] = {background.r, background.g, background.b};
    const int to[3] = {colour.r, colour.g, colour.b};
    // Measure in the channel where the two colours differ most, as it has the finest steps. From
    // (0, 128, 0) to (0, 0, 255) that is blue, so a blue value of 51 gives 51 / 255 = 0.2. The
    // colours must differ in some channel, or the divisor is zero.
    int k = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(to[i] - from[i]) > std::abs(to[k] - from[k])) k = i;
    return double(have[k] - from[k]) / (to[k] - from[k]);
}

// The share of a pixel inside a disc, counted on a fine grid.
double insideShare(QPoint p, QPointF centre, double radius) {
    // The 8 x 8 samples sit in the middle of their cells, the first at 1/16 of a pixel, so the
    // result is a multiple of 1/64.
    constexpr int n = 8;
    int inside = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const QPointF q(p.x() + (i + 0.5) / n, p.y() + (j + 0.5) / n);
            const QPointF d = q - centre;
            if (d.x() * d.x() + d.y() * d.y() <= radius * radius) ++inside;
        }
    return double(inside) / (n * n);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct PipStyle {
    const char* name;
    Augenstil stil;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PipStyle. Without it the parameter would be printed as raw bytes.
void PrintTo(const PipStyle& s, std::ostream* os) {
    *os << s.name;
}

class PipRoundness : public CanvasFixture, public ::testing::WithParamInterface<PipStyle> {};

// Unsmoothed, Velmor's pips came out as octagons and Varnelle's as little crosses.
TEST_P(PipRoundness, APipIsADiscWhoseEdgePixelsBlendByHowMuchOfThemItCovers) {
    const Augenstil s = GetParam().stil;
    constexpr Rgb blau = rgb(0, 0, 255), filz = rgb(0, 128, 0);
    canvas->clear();
    augen_zeichnen(*canvas, 1, 100, 100, blau, s);
    const QImage& img = canvas->image();
    const double dpr = img.devicePixelRatio();
    // Units become logical pixels and then device pixels, since the image is read in device
    // pixels. With Velmor's style the centre is 100 + 25 * 20 = 600 units, or 40 logical pixels,
    // and the radius 60 / 15 + 0.5 = 4.5.
    const QPointF centre = QPointF(100 + 25 * s.g, 100 + 25 * s.g) / unitsPerPixel * dpr;
    const double radius = (s.rho / unitsPerPixel + 0.5) * dpr;  // the outline's pen reaches out
    int edge = 0;
    for (int y = int(centre.y() - radius) - 2; y <= int(centre.y() + radius) + 2; ++y)
        for (int x = int(centre.x() - radius) - 2; x <= int(centre.x() + radius) + 2; ++x) {
            const QPoint p(x, y);
            const double want = insideShare(p, centre, radius);
            const double have = coverage(img, p, filz, blau);
            EXPECT_NEAR(have, want, 0.3) << x << "," << y;
            // Takes the pixel's corner farthest from the centre. If even that lies more than half
            // a pixel inside the edge, the pixel is wholly covered and must have the exact colour,
            // not just one within the tolerance of 0.3.
            if (std::hypot(std::max(std::abs(x - centre.x()), std::abs(x + 1 - centre.x())),
                           std::max(std::abs(y - centre.y()), std::abs(y + 1 - centre.y()))) <
                radius - 0.5) {
                EXPECT_EQ(img.pixelColor(p), qcolor(blau)) << x << "," << y;
            }
            if (want > 0 && want < 1) ++edge;
        }
    EXPECT_GT(edge, 8) << "the outline runs through pixels, not along them";
}

const PipStyle pipStyles[] = {{"Velmor", Velmorstil}, {"Varnelle", Varnellestil}};
INSTANTIATE_TEST_SUITE_P(Styles, PipRoundness, ::testing::ValuesIn(pipStyles),
                         [](const auto& info) { return std::string(info.param.name); });

// The tables draw their emblem at every paint: smoothing that blended into what was there
// would thicken its edges with every uncovering, also where a bar of the chart crosses it.
TEST_F(CanvasFixture, TheEmblemDrawnAgainAtEveryPaintStaysAsItWas) {
    // The yellow bar at x = 1450 passes through the circle around 1500, so edge pixels of the
    // emblem lie on two different grounds.
    canvas->clear();
    canvas->line(1450, 1000, 1450, 2000, rgb(255, 255, 0), 3);
    emblem_zeichnen(*canvas, velmor::emblem, 1500, 1500, 200, rgb(255, 0, 0));
    // A deep copy, so that the later drawings cannot change the picture they are compared with.
    const QImage once = canvas->image().copy();
    for (int n = 0; n < 3; ++n) {
        emblem_zeichnen(*canvas, velmor::emblem, 1500, 1500, 200, rgb(255, 0, 0));
        EXPECT_EQ(canvas->image(), once) << n;
    }
}

// Looks at the form as a whole, not at the canvas's image, so the way from the image to the window
// is tested too. Hiding and showing must bring the drawing back without the test drawing it again.
TEST_F(CanvasFixture, DrawingShowsInTheWindowAndSurvivesARepaint) {
    canvas->clear();
    canvas->fillBox(150, 150, 600, 600, rgb(255, 0, 0));
    canvas->repaint();
    const QImage shot = form.grab().toImage();
    const QPoint inside = canvas->mapTo(&form, QPoint(px(300), px(300)));
    EXPECT_EQ(shot.pixelColor(inside), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(canvas->mapTo(&form, QPoint(px(2000), px(2000)))), QColor(0, 128, 0));
    form.hide();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.grab().toImage().pixelColor(inside), QColor(255, 0, 0));
}

// The scale is given as left, top, right, bottom, so a top of 1 above a bottom of 0 turns y round.
// A point a quarter of the way down the widget is then at y = 1 - 0.25 = 0.75.
TEST_F(CanvasFixture, UserScaleWithYUpwards) {
    canvas->setScale(0, 1, 1, 0);  // y grows upwards
    canvas->clear();
    canvas->fillBox(0, 0, 0.5, 0.25, rgb(0, 0, 255));
    const QImage img = canvas->image();
    const int h = img.height(), w = img.width();
    EXPECT_EQ(img.pixelColor(w / 8, h - 2), QColor(0, 0, 255));  // bottom left
    EXPECT_EQ(img.pixelColor(w / 8, 2), QColor(0, 128, 0));      // top left untouched
    const QPointF u = canvas->toUser(QPointF(canvas->width() / 2.0, canvas->height() / 4.0));
    EXPECT_NEAR(u.x(), 0.5, 0.01);
    EXPECT_NEAR(u.y(), 0.75, 0.01);
}

// With false the print stays on its line and moves x by the text's width; without it the line
// ends, x returns to 0 and y goes down by one text height.
TEST_F(CanvasFixture, PrintMovesThePrintPosition) {
    canvas->clear();
    canvas->setFont(10);
    canvas->print("abc", false);
    EXPECT_NEAR(canvas->printX(), canvas->textWidth("abc"), 1e-9);
    EXPECT_GT(canvas->printX(), 0);
    canvas->print("x");
    EXPECT_EQ(canvas->printX(), 0);
    EXPECT_NEAR(canvas->printY(), canvas->textHeight(), 1e-9);
}

TEST_F(CanvasFixture, UncoveringAsksForTheGamesPaintOwnDrawingDoesNot) {
    QSignalSpy paints(canvas, &Canvas::paintRequested);
    // Showing the form may have asked for paints already. Let them arrive and drop them, so that
    // the counts below start from zero.
    QTest::qWait(20);
    paints.clear();
    canvas->line(0, 0, 900, 900, rgb(0, 0, 0));
    QTest::qWait(20);
    EXPECT_EQ(paints.count(), 0);
    // The label belongs to its parent widget, which deletes it.
    auto* label = new QLabel("over the canvas", form.client());  // a transparent control
    label->show();
    label->setText("changed");
    label->repaint();
    QTest::qWait(20);
    EXPECT_EQ(paints.count(), 0) << "a control repainting is no uncovering";
    QExposeEvent uncovered(QRegion(0, 0, 50, 50));  // as the window system sends it
    QCoreApplication::sendEvent(form.windowHandle(), &uncovered);
    QTest::qWait(20);
    EXPECT_EQ(paints.count(), 1);
    canvas->requestPaint();
    canvas->requestPaint();
    QTest::qWait(20);
    EXPECT_EQ(paints.count(), 2) << "requests before the paint runs are folded into one";
}

// Position 600 units is pixel 40 on the widget. The tolerance of 8 is about half a pixel's 15
// units, so a neighbouring pixel would fail.
TEST_F(CanvasFixture, MousePressReportsButtonAndUserPosition) {
    QSignalSpy presses(canvas, &Canvas::mousePressed);
    QSignalSpy clicks(canvas, &Canvas::clicked);
    QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(px(600), px(300)));
    ASSERT_EQ(presses.count(), 1);
    EXPECT_EQ(presses[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_NEAR(presses[0][1].toDouble(), 600, 8);
    EXPECT_NEAR(presses[0][2].toDouble(), 300, 8);
    EXPECT_EQ(clicks.count(), 0) << "a click is the left button's";
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(CanvasFixture, FarAndBrokenCoordinatesNeitherOverflowNorLoseWhatCrossesTheWindow) {
    // Drawing from damaged data hands the canvas coordinates far beyond any window.
    constexpr double fern = 1e300;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    canvas->setScale(0, 0, 100, 100);
    canvas->clear();
    canvas->rectangle(-fern, 40, fern, fern, rgb(0, 0, 0), 1, rgb(0, 0, 255));
    canvas->line(-fern, 20, fern, 20, rgb(255, 0, 0), 3);
    // A steep line from far away still crosses the window where it should: x = 30 at y = 80.
    canvas->line(30 - 1e9, 80 - 1e9, 30 + 1e9, 80 + 1e9, rgb(255, 255, 0), 3);
    // Only the lower edge at y = 5 is finite. The box must still fill the strip above it, which
    // the sample at (10, 2) checks.
    canvas->fillBox(-inf, -inf, inf, 5, rgb(255, 0, 255));
    canvas->circle(50, 50, fern, rgb(0, 0, 0));
    canvas->circle(fern, -fern, 1, rgb(0, 0, 0));
    canvas->arc(nan, 50, 10, 0, 1, rgb(0, 0, 0));
    canvas->line(nan, 0, 50, inf, rgb(0, 0, 0));
    canvas->rectangle(nan, nan, nan, nan, rgb(0, 0, 0));
    canvas->setPrintPosition(fern, -fern);
    canvas->print("far");
    const QImage img = canvas->image();
    // Turns a point of the 0 to 100 scale into an image pixel by proportion, so it holds at any
    // device pixel ratio.
    const auto at = [&](double x, double y) {
        return img.pixelColor(static_cast<int>(x / 100 * img.width()),
                              static_cast<int>(y / 100 * img.height()));
    };
    EXPECT_EQ(at(60, 60), QColor(0, 0, 255));
    EXPECT_EQ(at(60, 20), QColor(255, 0, 0));
    EXPECT_EQ(at(30, 80), QColor(255, 255, 0));
    EXPECT_EQ(at(10, 2), QColor(255, 0, 255));
    // Lies between the box ending at 5 and the red line at 20, so green here means that none of
    // the broken shapes spilled over the canvas.
    EXPECT_EQ(at(60, 10), QColor(0, 128, 0));
}

TEST(Form, FixedSizeAndClosingOnlyHides) {
    auto* f = new Form;
    // QPointer becomes null when its object is destroyed, which shows whether close() deleted the
    // form. The test keeps ownership and deletes it at the end.
    QPointer<Form> alive(f);
    f->setClientSize(1500, 750);
    f->show();
    EXPECT_EQ(f->size(), QSize(100, 50));
    EXPECT_EQ(f->minimumSize(), f->maximumSize());
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMaximizeButtonHint);
    f->close();
    QApplication::processEvents();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(alive);
    delete f;
}

TEST(Form, ShowModalBlocksUntilHidden) {
    Form f;
    f.setClientSize(1500, 1500);
    bool hiddenWhileWaiting = false;
    // Must be queued before showModal(), which does not return until the form is hidden; the timer
    // fires in its event loop. The bound of 0.04 seconds below leaves room for a timer that runs
    // slightly early.
    QTimer::singleShot(50, [&] {
        hiddenWhileWaiting = f.isVisible() && f.isModal();
        f.hide();
    });
    const double start = systemClock().now();
    f.showModal();
    EXPECT_TRUE(hiddenWhileWaiting);
    EXPECT_GE(systemClock().now() - start, 0.04);
    EXPECT_FALSE(f.isVisible());
}

// A window manager keeps a modal window over the game only when told whose it is: Qt names
// the owner (WM_TRANSIENT_FOR) for a dialog only, and marks the window modal when the modality
// is set before it is shown. The money window, shown beside the game after a win and modally
// after a loss, could fall behind the game.
TEST(Form, AModalWindowIsADialogOfItsOwnerAndBesideItAPlainWindowAgain) {
    Form owner;
    owner.setClientSize(1500, 1500);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    Form side(&owner);
    side.setClientSize(1500, 750);
    side.placeAt(3000, 1500);
    // Place and flags are remembered before any modal showing, as the values that showBeside() has
    // to bring back.
    const QPoint place = side.pos();
    const Qt::WindowFlags beside = side.windowFlags();

    // Runs once with a window going straight to modal and once with one shown beside its owner
    // just before, since the second has to change from plain window to dialog.
    for (bool shownBesideFirst : {false, true}) {
        if (shownBesideFirst) side.showBeside();
        // These starting values differ from the expected ones, so the checks also fail if the
        // timer never ran. The native window has to be read while the modal loop runs, because the
        // window is hidden again once showModal() returns.
        Qt::WindowModality modality = Qt::NonModal;
        Qt::WindowType type = Qt::Widget;
        QWindow* parent = nullptr;
        QTimer::singleShot(0, [&] {
            const QWindow* w = side.windowHandle();
            modality = w->modality();
            type = w->type();
            parent = w->transientParent();
            side.hide();
        });
        side.showModal();
        EXPECT_EQ(modality, Qt::ApplicationModal) << shownBesideFirst;
        EXPECT_EQ(type, Qt::Dialog) << shownBesideFirst;
        EXPECT_EQ(parent, owner.windowHandle()) << shownBesideFirst;

        side.showBeside();
        EXPECT_FALSE(side.isModal()) << shownBesideFirst;
        EXPECT_EQ(side.windowFlags(), beside) << shownBesideFirst;
        EXPECT_EQ(side.windowHandle()->type(), Qt::Window) << shownBesideFirst;
        EXPECT_EQ(side.pos(), place) << shownBesideFirst;
        side.hide();
    }
}

TEST(Wait, WaitLetsEventsRunAndLastsAtLeastItsTime) {
    bool ran = false;
    QTimer::singleShot(10, [&] { ran = true; });
    const double start = systemClock().now();
    systemClock().waitFor(0.1);
    EXPECT_GE(systemClock().now() - start, 0.099);
    EXPECT_TRUE(ran);
}

TEST(Wait, WaitEndsWhenTheApplicationQuits) {
    // exit() makes nested loops refuse to run; waitFor must not spin until its end.
    QTimer::singleShot(20, [] { QCoreApplication::exit(0); });
    const double start = systemClock().now();
    systemClock().waitFor(5);
    EXPECT_LT(systemClock().now() - start, 4.0);
    // A main loop run resets the quitting state for the tests that follow.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

TEST(FakeClock, AWaitTakesNoTimeButLetsPendingEventsRun) {
    FakeClock uhr;
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    uhr.waitFor(5);
    EXPECT_TRUE(ran);
    // The fake clock starts at 0 and jumps by the full wait.
    EXPECT_DOUBLE_EQ(uhr.now(), 5);
    uhr.waitUntil(1);
    EXPECT_DOUBLE_EQ(uhr.now(), 5) << "a wait for a time passed already does not turn it back";
}

TEST(FakeClock, ScheduledInputRunsAtItsMomentDuringALongerWait) {
    FakeClock uhr;
    std::vector<std::pair<int, double>> runs;
    // Registered later moment first, to show that the runs follow their times and not the order of
    // the calls. Each callback must see its own moment: the first reads 0.1 although the wait goes
    // to 0.2, and the second 0.3 on the way to 0.7.
    uhr.at(0.3, [&] { runs.emplace_back(3, uhr.now()); });
    uhr.at(0.1, [&] { runs.emplace_back(1, uhr.now()); });
    uhr.waitUntil(0.2);
    EXPECT_EQ(runs, (std::vector<std::pair<int, double>>{{1, 0.1}}));
    EXPECT_DOUBLE_EQ(uhr.now(), 0.2);
    uhr.advance(0.5);
    EXPECT_EQ(runs, (std::vector<std::pair<int, double>>{{1, 0.1}, {3, 0.3}}));
    EXPECT_DOUBLE_EQ(uhr.now(), 0.7);
}

TEST(EndProgram, EndsTheProgramFromAModalWindowAndHidesEveryWindow) {
    // Forms only hide when closed, so asking them to close (as quit() does) ends nothing.
    Form haupt, seite, modal;
    haupt.show();
    seite.showBeside();
    bool modal_zurueck = false;
    const int ende = runUntilTheProgramEnds([&] {
        // Runs inside the modal loop, as a menu or button of the modal window would. showModal()
        // must then return, so that the code after it is still reached.
        QTimer::singleShot(0, [] { endProgram(); });
        modal.showModal();
        modal_zurueck = true;
    });
    EXPECT_EQ(ende, 0);
    EXPECT_TRUE(modal_zurueck);
    for (const Form* f : {&haupt, &seite, &modal}) EXPECT_FALSE(f->isVisible());
    // Compares the last three entries only, so windows listed before them do not matter.
    EXPECT_EQ(windowsInOpeningOrder().mid(windowsInOpeningOrder().size() - 3),
              (QList<QWidget*>{&haupt, &seite, &modal}));
}

// A flash held inside a throw must not free the window when the flash ends: the throw is
// still being settled.
TEST(Busy, AnInnerHoldEndingLeavesTheOuterOneInForce) {
    BusyGuard busy;
    {
        // A hold lasts as long as the object returned, so it needs a name; an unnamed one would
        // end within the same statement.
        auto throwHold = busy.hold();
        { auto flashHold = busy.hold(); }
        EXPECT_TRUE(busy.active());
    }
    EXPECT_FALSE(busy.active());
}

}  // namespace
