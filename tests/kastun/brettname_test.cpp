#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "canvas.h"
#include "clock.h"
#include "frm_Kastun.h"
#include "screen_reader.h"
#include "scripted_random.h"

namespace {

using namespace kit;

struct Environment {
    QTemporaryDir dir;
    ScriptedRandom random;
    FakeClock clock;
};

// The cursor's field, as a screen reader finds it, tells what stands on the cursor's field now,
// after the dice have set a stone there.
TEST(BoardName, TellsTheStoneTheDiceHaveJustSet) {
    Environment e;
    kastun::frm_Kastun f(Brettumgebung{e.random, e.clock, e.dir.path(), [] {}});
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    e.random.pushGemischt(1, 2, 3);
    QTest::mouseClick(f.findChild<QPushButton*>("cmd_Wuerfeln"), Qt::LeftButton);
    EXPECT_EQ(cursorFieldName(f.Bild()), "Reihe 9, Spalte 1: blauer Stein");
    f.Bild().setFocus();
    QTest::keyClick(&f.Bild(), Qt::Key_Up);
    EXPECT_EQ(cursorFieldName(f.Bild()), "Reihe 8, Spalte 1: leer");
}

}  // namespace
