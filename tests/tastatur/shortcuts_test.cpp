#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "alle_fenster.h"
#include "clock.h"
#include "frm_Kastun.h"
#include "modal_closer.h"
#include "scripted_random.h"

namespace {

using namespace kit;

struct Environment {
    QTemporaryDir dir;
    SeededRandom random{7};
    FakeClock clock;
};

const QKeySequence CtrlN(Qt::CTRL | Qt::Key_N), CtrlQ(Qt::CTRL | Qt::Key_Q), F1(Qt::Key_F1);

class Shortcuts : public ::testing::TestWithParam<spiele::Fenster> {};

// Ctrl+N and Ctrl+Q sit on one command each, F1 on the rules where a game has them (a menu
// shows each beside its caption), each key runs its command, and the exit ends the program.
TEST_P(Shortcuts, EachKeyRunsItsCommand) {
    ModalCloser modal;
    Environment e;
    std::unique_ptr<QWidget> w = GetParam().machen({e.random, e.clock, e.dir.path()});
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QApplication::setActiveWindow(w.get());
    const auto* regeln = w->findChild<QAction*>("mnu_Regeln");
    // The exit last: it ends the program.
    std::vector<QKeySequence> keys{CtrlN};
    if (regeln) keys.push_back(F1);
    keys.push_back(CtrlQ);
    for (const QKeySequence& key : keys) {
        SCOPED_TRACE(key.toString().toStdString());
        std::vector<QAction*> on_key;
        for (QAction* a : w->findChildren<QAction*>())
            if (a->shortcut() == key) on_key.push_back(a);
        ASSERT_EQ(on_key.size(), 1u) << "one command a key, or Qt runs none";
        QAction* a = on_key.front();
        if (key == F1) {
            EXPECT_EQ(a, regeln);
        }
        QSignalSpy spy(a, &QAction::triggered);
        // The exit is pressed in the side window the rules opened, where there is one.
        QWidget* in = w.get();
        if (key == CtrlQ)
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t != w.get() && t->isVisible() && !t->objectName().isEmpty()) in = t;
        QApplication::setActiveWindow(in);
        QTest::keySequence(in, key);
        EXPECT_EQ(spy.count(), 1) << in->objectName().toStdString();
    }
    EXPECT_FALSE(w->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Programs, Shortcuts, ::testing::ValuesIn(spiele::fenster),
                         [](const auto& info) { return spiele::testname(info.param); });

// A shortcut runs through the menu's command, so while a throw is being settled Ctrl+N starts
// no new game and Ctrl+Q waits until the throw has settled.
TEST(ShortcutsDuringAThrow, StartNothingAndTheExitWaits) {
    Environment e;
    int beendet = 0;
    kastun::frm_Kastun f(Brettumgebung{e.random, e.clock, e.dir.path(), [&] { ++beendet; }});
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QApplication::setActiveWindow(&f);
    QTest::mouseClick(f.findChild<QPushButton*>("cmd_Wuerfeln"), Qt::LeftButton);
    ASSERT_TRUE(f.regeln.Spieler);
    const auto blaue = f.regeln.blaue_steine;
    f.ausfuehren([&] {
        QTest::keySequence(&f, CtrlN);
        QTest::keySequence(&f, CtrlQ);
        EXPECT_EQ(f.regeln.blaue_steine, blaue);
        EXPECT_EQ(beendet, 0);
    });
    EXPECT_EQ(f.regeln.blaue_steine, blaue);
    EXPECT_EQ(beendet, 1);
}

}  // namespace
