// The toolkit's own controls and the canvas's input, driven through the window system as a
// player's mouse would.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "canvas.h"
#include "clock.h"
#include "common/toolkit/form.h"
#include "flatbutton.h"
#include "steps.h"
#include "units.h"

namespace {

using namespace kit;

struct Input : ::testing::Test {
    Form form;

    void SetUp() override { form.setClientSize(3000, 3000); }
    void zeigen() {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    QPoint mitte(QWidget* w) const { return w->mapTo(&form, w->rect().center()); }
};

// Qt hands a double click's second press to mousePressEvent again: Rilo's piece would step
// and then pass on the field it just reached. A board takes one press per double click.
TEST_F(Input, ADoubleClickGivesTheBoardOnePress) {
    Canvas& c = form.canvas();
    zeigen();
    QSignalSpy druecke(&c, &Canvas::mousePressed);
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, mitte(&c));
    EXPECT_EQ(druecke.count(), 1);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, mitte(&c), 1000);
    EXPECT_EQ(druecke.count(), 2);
}

TEST_F(Input, FlatButtonReportsOneRightPressPerClickOrDoubleClick) {
    FlatButton* b = makeFlatButton(form.client(), "b", "b", 300, 300, 975, 495);
    zeigen();
    QSignalSpy rechts(b, &FlatButton::rightPressed);
    QSignalSpy klicks(b, &QPushButton::clicked);
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, mitte(b));
    EXPECT_EQ(rechts.count(), 1);
    QTest::mouseDClick(form.windowHandle(), Qt::RightButton, {}, mitte(b), 1000);
    EXPECT_EQ(rechts.count(), 2);
    EXPECT_EQ(klicks.count(), 0);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, mitte(b), 1000);
    EXPECT_EQ(klicks.count(), 1);
    EXPECT_EQ(rechts.count(), 2);
}

TEST_F(Input, FlatButtonPaintsItsExactColour) {
    FlatButton* b = makeFlatButton(form.client(), "b", "", 300, 300, 975, 495);
    setButtonColour(b, rgb(192, 0, 0));
    zeigen();
    EXPECT_EQ(buttonColour(b), rgb(192, 0, 0));
    EXPECT_EQ(b->grab().toImage().pixelColor(b->width() / 2, b->height() / 2), QColor(192, 0, 0));
}

TEST_F(Input, ClickableLabelReportsACompletedLeftClickOnly) {
    ClickableLabel* l = makeClickableLabel(form.client(), "l", "Text", 300, 300, 1500, 300);
    zeigen();
    QSignalSpy klicks(l, &ClickableLabel::clicked);
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, mitte(l));
    EXPECT_EQ(klicks.count(), 0);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, mitte(l));
    EXPECT_EQ(klicks.count(), 1);
    // Pressed on the label, released elsewhere: no click.
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, mitte(l));
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(klicks.count(), 1);
}

TEST_F(Input, DisplayBoxIsReadOnlyEnabledAndTakesNoFocus) {
    QLineEdit* t = makeDisplayBox(form.client(), "t", 300, 300, 1500, 495, Qt::AlignRight,
                                  rgb(128, 128, 128), rgb(0, 0, 0));
    zeigen();
    EXPECT_TRUE(t->isReadOnly());
    EXPECT_TRUE(t->isEnabled());
    EXPECT_EQ(t->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(t->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(t->palette().color(QPalette::Base), QColor(128, 128, 128));
}

// Each step is timed from the run's start, so the time taken between the steps does not
// push the later ones back.
TEST(TimedSteps, EachWaitEndsAtItsTimeFromTheStart) {
    FakeClock uhr;
    uhr.advance(5);
    TimedSteps schritte(uhr, 2);
    uhr.advance(0.05);  // drawing took time
    schritte.waitUntil(0.1);
    EXPECT_DOUBLE_EQ(uhr.now(), 5.2);
    schritte.waitUntil(0.05);  // already past: no wait
    EXPECT_DOUBLE_EQ(uhr.now(), 5.2);
    schritte.waitUntil(0.2);
    EXPECT_DOUBLE_EQ(uhr.now(), 5.4);
}

}  // namespace
