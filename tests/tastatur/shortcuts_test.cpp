#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "clock.h"
#include "frm_Kastun.h"
#include "frm_Murrin.h"
#include "frm_Olbrun.h"
#include "frm_Rilo.h"
#include "frm_Varnelle.h"
#include "frm_Velmor.h"
#include "frm_ZANTOR_Solo.h"
#include "modal_closer.h"
#include "scripted_random.h"

namespace {

using namespace kit;

struct Environment {
    QTemporaryDir dir;
    SeededRandom random{7};
    FakeClock clock;
};

struct Shortcut {
    QKeySequence key;
    const char* command;  // the action the key runs
};

struct ProgramCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(Environment&)> open;
    std::vector<Shortcut> shortcuts;  // the exit last: it ends the program
};

const QKeySequence CtrlN(Qt::CTRL | Qt::Key_N), CtrlQ(Qt::CTRL | Qt::Key_Q), F1(Qt::Key_F1);

template <class F>
std::unique_ptr<QWidget> board(Environment& e) {
    return std::make_unique<F>(Brettumgebung{e.random, e.clock, e.dir.path(), [] {}});
}

const std::vector<Shortcut> BoardShortcuts{
    {CtrlN, "mnu_neu"}, {F1, "mnu_Regeln"}, {CtrlQ, "mnu_exit"}};

const ProgramCase Programs[] = {
    {"Velmor",
     [](Environment& e) { return std::make_unique<velmor::frm_Velmor>(e.random, e.clock); },
     {{CtrlN, "mnu_neu"}, {F1, "mnu_Regeln"}, {CtrlQ, "mnu_Beenden"}}},
    {"Varnelle",
     [](Environment& e) { return std::make_unique<varnelle::frm_Varnelle>(e.random, e.clock); },
     {{CtrlN, "mnu_neu"}, {F1, "mnu_Regeln"}, {CtrlQ, "mnu_beenden"}}},
    {"Rilo", board<rilo::frm_Rilo>, BoardShortcuts},
    {"Kastun", board<kastun::frm_Kastun>, BoardShortcuts},
    {"Murrin", board<murrin::frm_Murrin>, BoardShortcuts},
    {"Zantor",
     [](Environment& e) {
         return std::make_unique<zantor::frm_ZANTOR_Solo>(e.random, e.dir.path());
     },
     {{CtrlN, "kuerzel_neu"}, {F1, "mnu_Regeln"}, {CtrlQ, "kuerzel_beenden"}}},
    {"Olbrun",
     [](Environment& e) { return std::make_unique<olbrun::frm_Olbrun>(e.random, e.dir.path()); },
     {{CtrlN, "kuerzel_neu"}, {CtrlQ, "kuerzel_beenden"}}},
};

void PrintTo(const ProgramCase& c, std::ostream* os) {
    *os << c.name;
}

class Shortcuts : public ::testing::TestWithParam<ProgramCase> {};

// Each shortcut sits on its command (a menu shows it beside the caption) and runs it, and
// the exit shortcut ends the program.
TEST_P(Shortcuts, EachKeyRunsItsCommand) {
    ModalCloser modal;
    Environment e;
    std::unique_ptr<QWidget> w = GetParam().open(e);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QApplication::setActiveWindow(w.get());
    for (const Shortcut& s : GetParam().shortcuts) {
        SCOPED_TRACE(s.command);
        auto* a = w->findChild<QAction*>(s.command);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->shortcut(), s.key);
        QSignalSpy spy(a, &QAction::triggered);
        // The exit is pressed in the side window the rules opened, where there is one.
        QWidget* in = w.get();
        if (s.key == CtrlQ)
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t != w.get() && t->isVisible() && !t->objectName().isEmpty()) in = t;
        QApplication::setActiveWindow(in);
        QTest::keySequence(in, s.key);
        EXPECT_EQ(spy.count(), 1) << in->objectName().toStdString();
    }
    EXPECT_FALSE(w->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Programs, Shortcuts, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.name); });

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
