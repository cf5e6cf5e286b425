#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "canvas.h"
#include "clock.h"
#include "common/regeln/text.h"
#include "common/toolkit/qtext.h"
#include "flatbutton.h"
#include "frm_Kastun.h"
#include "frm_Murrin.h"
#include "frm_Rilo.h"
#include "frm_Velmor.h"
#include "frm_ZANTOR_Solo.h"
#include "modal_closer.h"
#include "scripted_random.h"
#include "two_languages.h"

namespace {

using namespace kit;

struct Environment {
    QTemporaryDir dir;
    ScriptedRandom random;
    FakeClock clock;
};

struct Name {
    const char* control;
    Both text;
};

struct NamesCase {
    const char* name;
    std::function<std::unique_ptr<Brettfenster>(Environment&)> open;
    std::vector<Name> names;
};

template <class F>
std::unique_ptr<Brettfenster> board(Environment& e) {
    return std::make_unique<F>(Brettumgebung{e.random, e.clock, e.dir.path(), [] {}});
}

const NamesCase Cases[] = {
    {"Rilo",
     board<rilo::frm_Rilo>,
     {{"cmd_Wuerfeln", {"Würfeln", "Throw Dice"}},
      {"Bild", {"Reihe 9, Spalte 5: Rilo", "row 9, column 5: Rilo"}}}},
    {"Kastun",
     board<kastun::frm_Kastun>,
     {{"cmd_Wuerfeln", {"Würfeln", "Throw Dice"}},
      {"Bild", {"Reihe 9, Spalte 1: leer", "row 9, column 1: empty"}}}},
    {"Murrin",
     board<murrin::frm_Murrin>,
     {{"cmd_Wuerfeln", {"Würfeln", "Throw Dice"}},
      {"Bild", {"Reihe 9, Spalte 1: leer", "row 9, column 1: empty"}},
      {"lbl_Murrin", {"Rot gesamt", "red total"}},
      {"lbl_Stein_Anz", {"Blau gesamt", "blue total"}},
      {"lbl_Punkte", {"Punkte", "points"}}}},
};

void PrintTo(const NamesCase& c, std::ostream* os) {
    *os << c.name;
}

class AccessibleNames : public ::testing::TestWithParam<NamesCase> {};

// A screen reader hears the language the window shows, the board's name included, and
// Qt's own texts (a text box's context menu) switch with the captions.
TEST_P(AccessibleNames, FollowTheLanguageSwitchBothWays) {
    Environment e;
    std::unique_ptr<Brettfenster> f = GetParam().open(e);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    const auto names = [&](bool Tysk) {
        // Every button is named by its caption as it stands, in this window and its own.
        for (const QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
            if (b->text().isEmpty() || b->objectName().startsWith("qt_")) continue;
            EXPECT_EQ(b->accessibleName().toStdString(),
                      QString(b->text()).remove(QLatin1Char('&')).toStdString())
                << b->objectName().toStdString();
        }
        if (f->regelfenster()) {
            EXPECT_EQ(f->regelfenster()->findChild<QWidget*>("txt_Regeln")->accessibleName(),
                      (Both{"Regeln", "rules"}.in(Tysk)));
        }
        for (const Name& n : GetParam().names) {
            auto* w = f->findChild<QWidget*>(n.control);
            ASSERT_NE(w, nullptr) << n.control;
            EXPECT_EQ(w->accessibleName(), n.text.in(Tysk)) << n.control;
        }
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"),
                  (Both{"&Kopieren", "&Copy"}.in(Tysk)));
    };
    // The shared windows, made once, follow too.
    {
        ModalCloser modal;
        for (const char* command : {"mnu_Regeln", "mnu_Geld", "mnu_BrenkWuerfel"})
            f->befehl(command)->trigger();
    }
    ASSERT_NE(f->regelfenster(), nullptr);
    ASSERT_NE(f->geldfenster(), nullptr);
    names(true);
    f->sprache_wechseln();
    names(false);
    f->sprache_wechseln();
    names(true);
}

INSTANTIATE_TEST_SUITE_P(Boards, AccessibleNames, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The board's name tells what stands on the cursor's field now, after the dice have set a
// stone there.
TEST(BoardName, TellsTheStoneTheDiceHaveJustSet) {
    Environment e;
    kastun::frm_Kastun f(Brettumgebung{e.random, e.clock, e.dir.path(), [] {}});
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    e.random.pushGemischt(1, 2, 3);
    QTest::mouseClick(f.findChild<QPushButton*>("cmd_Wuerfeln"), Qt::LeftButton);
    EXPECT_EQ(f.Bild().accessibleName(), "Reihe 9, Spalte 1: blauer Stein");
    f.Bild().setFocus();
    QTest::keyClick(&f.Bild(), Qt::Key_Up);
    EXPECT_EQ(f.Bild().accessibleName(), "Reihe 8, Spalte 1: leer");
}

TEST(BoardName, ZantorTellsTheDiscsNumberAndItsStone) {
    Environment e;
    zantor::frm_ZANTOR_Solo f(e.random, e.dir.path());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.canvas().accessibleName(), "Mitte: Pirk");
    f.canvas().setFocus();
    const int nummer = f.regeln().Nummer[2];
    QTest::keyClick(&f.canvas(), static_cast<Qt::Key>(Qt::Key_0 + nummer));
    EXPECT_EQ(f.canvas().accessibleName(),
              QStringLiteral("Scheibe %1: schwarzer Stein").arg(nummer));
}

// Fields with one caption ("= 15" twice) have names a listener can tell apart.
TEST(VelmorNames, EveryFieldHasANameOfItsOwn) {
    Environment e;
    velmor::frm_Velmor f(e.random, e.clock);
    QSet<QString> names;
    int fields = 0;
    for (const FlatButton* b : f.findChildren<FlatButton*>()) {
        if (!b->objectName().startsWith("cmd_") || b->toolTip().isEmpty()) continue;
        ++fields;
        EXPECT_FALSE(names.contains(b->accessibleName())) << b->accessibleName().toStdString();
        names.insert(b->accessibleName());
    }
    EXPECT_GE(fields, 35);
}

}  // namespace
