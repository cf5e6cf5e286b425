#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "caret_rest.h"
#include "clock.h"

namespace {

// A caret that blinks for ever wakes an untouched game twice a second; it rests after a
// while and blinks again at the next key.
TEST(CaretRest, StopsBlinkingWithoutInputAndBlinksAgainAtAKey) {
    const int flash = QApplication::cursorFlashTime();
    ASSERT_GT(flash, 0);
    QLineEdit box;
    box.show();
    box.setFocus();
    {
        kit::CaretRest rest(*qApp, 0);
        kit::letEventsRun();
        EXPECT_EQ(QApplication::cursorFlashTime(), 0);
        QTest::keyClick(&box, Qt::Key_1);
        EXPECT_EQ(QApplication::cursorFlashTime(), flash);
        EXPECT_EQ(box.text(), "1");
        kit::letEventsRun();
        EXPECT_EQ(QApplication::cursorFlashTime(), 0);
        QTest::mouseClick(&box, Qt::LeftButton);
        EXPECT_EQ(QApplication::cursorFlashTime(), flash);
    }
    QApplication::setCursorFlashTime(flash);
}

}  // namespace
