#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <type_traits>
#include <vector>

#include "brettfenster.h"
#include "clock.h"
#include "modal_closer.h"
#include "scripted_random.h"
#include "two_languages.h"

// A menu entry's caption as the player reads it in each language.
struct MenuCaption {
    const char* name;
    Both text;
};

// The board menu as a board game without options of its own shows it.
inline const std::vector<MenuCaption> boardMenuCaptions{
    {"mnu_Spiel", {"&Spiel", "&game"}},
    {"mnu_neu", {"&neu", "&new"}},
    {"mnu_exit", {"&Beenden", "&exit"}},
    {"mnu_Optionen", {"&Optionen", "&options"}},
    {"mnu_Statistik", {"&Statistik", "&statistics"}},
    {"mnu_Regeln", {"&Regeln", "&rules"}},
    {"mnu_BrenkWuerfel", {"&Brenk'sche Würfel", "&Brenk'ian Dice"}},
    {"mnu_Geld", {"&Geld", "&Money"}},
    {"mnu_Sprache", {"&englisch", "&german"}},
};

// A board game's window as its program opens it, with a scripted random source, a fake clock,
// an empty data folder and every modal window closed as soon as it opens. `ended` counts the
// window's calls to end the program. A fixture over several games passes its kind of test as
// `Base` and makes the window itself.
template <class Window, class Base = ::testing::Test>
struct BoardWindowTest : Base {
    QTemporaryDir dir;
    ScriptedRandom random;
    kit::FakeClock clock;
    int ended = 0;
    std::unique_ptr<ModalCloser> closer = std::make_unique<ModalCloser>();
    std::unique_ptr<Window> f;

    void SetUp() override { open(); }
    void TearDown() override {
        f.reset();
        closer.reset();
    }

    virtual std::unique_ptr<Window> make(const kit::Brettumgebung& env) {
        if constexpr (std::is_constructible_v<Window, kit::Brettumgebung>)
            return std::make_unique<Window>(env);
        else
            return nullptr;
    }

    // Opens the window anew on the same folder; the old one goes once the new one stands.
    virtual void open() {
        f = make(kit::Brettumgebung{random, clock, dir.path(), [this] { ++ended; }});
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }

    template <class T = QWidget>
    T* control(const char* name) const {
        T* t = f->template findChild<T*>(name);
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    QAction* action(const char* name) const { return f->befehl(name); }
    QString message() const { return control<QLabel>("lbl_Meldungen")->text(); }
};
