/*
 * Opens the game window and checks the name given for the ring's cursor field, first at the
 * centre, then after a digit key.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "canvas.h"
#include "frm_ZANTOR_Solo.h"
#include "screen_reader.h"
#include "scripted_random.h"

namespace {

using namespace kit;

struct Environment {
    QTemporaryDir dir;
    ScriptedRandom random;
};

TEST(BoardName, ZantorTellsTheDiscsNumberAndItsStone) {
    Environment e;
    zantor::frm_ZANTOR_Solo f(e.random, e.dir.path());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(cursorFieldName(f.canvas()), "Mitte: Pirk");
    f.canvas().setFocus();
    // Field 2 holds a black stone in the start position; its disc's number, 1 to 9, picks the key,
    // so 2 gives Qt::Key_2.
    const int nummer = f.regeln().Nummer[2];
    QTest::keyClick(&f.canvas(), static_cast<Qt::Key>(Qt::Key_0 + nummer));
    EXPECT_EQ(cursorFieldName(f.canvas()),
              QStringLiteral("Scheibe %1: schwarzer Stein").arg(nummer));
}

}  // namespace
