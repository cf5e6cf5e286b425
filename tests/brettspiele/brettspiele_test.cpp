// The board games side by side: what their shared window kit does must hold for each.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board_window.h"
#include "brettspiel.h"
#include "canvas.h"
#include "clock.h"
#include "scripted_random.h"

namespace {

using namespace kit;

using brettspiele::BoardGame;
using brettspiele::Captions;

}  // namespace

namespace brettspiele {
void PrintTo(const BoardGame& g, std::ostream* os) {
    *os << g.name;
}
}  // namespace brettspiele

namespace {

// A game with a board window and nothing of its own registered was left out unseen.
TEST(BoardGamesTable, HoldsEveryBoardOfTheRegistry) {
    std::vector<std::string> registered;
    for (const BoardGame& g : brettspiele::boardGames()) registered.emplace_back(g.name);
    EXPECT_EQ(registered, brettspiele::boardsOfTheRegistry());
}

class BoardGames : public BoardWindowTest<Brettfenster, ::testing::TestWithParam<BoardGame>> {
  protected:
    std::unique_ptr<Brettfenster> make(const Brettumgebung& env) override {
        return brettspiele::make(GetParam(), env);
    }
    void open() override {
        f.reset();
        BoardWindowTest::open();
        // The first paint, which the window system asks for on showing.
        QCoreApplication::processEvents();
    }

    void command(const char* name) const {
        QAction* a = f->befehl(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }

    void pushThrow(int q1, int q2, int q3) {
        if (GetParam().orderedThrow)
            random.pushGeordnet(q1, q2, q3);
        else
            random.pushGemischt(q1, q2, q3);
    }

    // The statistics window's captions while its menu command has it open.
    Captions statisticsCaptions() {
        Captions seen;
        closer->whileOpen = [&](QWidget* w) {
            for (const auto& [name, text] : GetParam().statisticsAtStart) {
                QString caption = QStringLiteral("<missing>");
                if (name.empty())
                    caption = w->windowTitle();
                else if (auto* l = w->findChild<QLabel*>(QString::fromStdString(name)))
                    caption = l->text();
                else if (auto* b = w->findChild<QPushButton*>(QString::fromStdString(name)))
                    caption = b->text();
                seen.emplace_back(name, caption.toStdString());
            }
        };
        command(GetParam().statisticsCommand);
        closer->whileOpen = nullptr;
        return seen;
    }

    // Digits of the chart's number row that stand under their bar pairs: a digit counts
    // when a few dark pixels lie in its place. Read from the window's image, so that no
    // paint of the window runs in between.
    int digitsStanding() const {
        Canvas& c = f->flaeche();
        const QImage image = c.image();
        const double sx = image.width() / GetParam().scaleWidth;
        const double sy = image.height() / GetParam().scaleHeight;
        const double top = 262, bottom = 262 + c.textHeight();
        int standing = 0;
        for (int i = 1; i <= 9; ++i) {
            int dark = 0;
            for (int y = static_cast<int>(top * sy); y < static_cast<int>(bottom * sy); ++y)
                for (int x = static_cast<int>((16 * i + 1) * sx);
                     x < static_cast<int>((16 * i + 9) * sx); ++x)
                    dark += qGray(image.pixel(x, y)) < 100;
            standing += dark >= 3;
        }
        return standing;
    }
};

// The kit puts the game's options into the standard menu: each entry in its menu, in its place.
TEST_P(BoardGames, TheMenuBarHoldsTheStandardEntriesAndTheGamesOptionsInTheirPlaces) {
    const auto* bar = f->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList entries;
    for (const QAction* a : bar->actions()) {
        QString entry = a->objectName();
        if (a->menu()) {
            QStringList inner;
            for (const QAction* b : a->menu()->actions()) inner << b->objectName();
            entry += "[" + inner.join(',') + "]";
        }
        entries << entry;
    }
    // Every menu ends with the help, after the game's own entries.
    EXPECT_EQ(entries.join(' ').toStdString(),
              std::string(GetParam().menuBar) + " mnu_Hilfe[mnu_Tastatur,mnu_Ueber]");
}

TEST_P(BoardGames, TheStatisticsWindowOpensWithTheStartCaptionsAndTheSwitchSetsItsOwn) {
    EXPECT_EQ(statisticsCaptions(), GetParam().statisticsAtStart);
    command("mnu_Sprache");
    command("mnu_Sprache");
    EXPECT_EQ(statisticsCaptions(), GetParam().statisticsSwitchedBack);

    // A window first opened after the switch has been there and back has the switch's set.
    open();
    command("mnu_Sprache");
    command("mnu_Sprache");
    EXPECT_EQ(statisticsCaptions(), GetParam().statisticsSwitchedBack);
}

TEST_P(BoardGames, TheNumberRowStandsAfterANewGameAndAfterTheLanguageSwitch) {
    ASSERT_EQ(digitsStanding(), 9) << "at start";
    pushThrow(1, 3, 2);
    QTest::mouseClick(f->findChild<QPushButton*>("cmd_Wuerfeln"), Qt::LeftButton);
    command("mnu_neu");
    EXPECT_EQ(digitsStanding(), 9) << "after a new game";
    command("mnu_Sprache");
    EXPECT_EQ(digitsStanding(), 9) << "after the switch to English";
    command("mnu_Sprache");
    EXPECT_EQ(digitsStanding(), 9) << "after the switch back";
}

// Chosen by the window before it is shown, not left to the window system's activation: a
// window that gets keys without being activated (no window manager, or one that activates
// late) sent them to itself, and Space did nothing until Tab was pressed.
TEST_P(BoardGames, AtStartTheThrowButtonHasTheFocusSoSpaceThrows) {
    f.reset();
    f = brettspiele::make(GetParam(), Brettumgebung{random, clock, dir.path(), [] {}});
    ASSERT_NE(f->focusWidget(), nullptr) << "no focus chosen before the window is shown";
    EXPECT_EQ(f->focusWidget()->objectName(), "cmd_Wuerfeln");
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    pushThrow(1, 3, 2);
    QTest::keyClick(f->windowHandle(), Qt::Key_Space);
    EXPECT_EQ(random.left(), 0u);
}

// Every window the menu shows modally is, while open, a dialog of the game window: the window
// manager is told whose it is and keeps it over the game.
TEST_P(BoardGames, EveryModalWindowOfTheMenuIsADialogOfTheGameWindow) {
    for (const char* name :
         {GetParam().statisticsCommand, "mnu_Regeln", "mnu_BrenkWuerfel", "mnu_Geld"}) {
        bool dialog = false;
        closer->whileOpen = [&](QWidget* w) {
            const QWindow* h = w->windowHandle();
            dialog = h->modality() == Qt::ApplicationModal && h->type() == Qt::Dialog &&
                     h->transientParent() == f->windowHandle();
        };
        command(name);
        EXPECT_TRUE(dialog) << name;
    }
    closer->whileOpen = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Spiele, BoardGames, ::testing::ValuesIn(brettspiele::boardGames()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
