/*
 * Drives the money window with mouse and keys and checks the stake, the message and whether the
 * window stays open. The fixture gives the window a shared Spielstand and Geldregeln, which tests
 * change directly to set up a case and read back afterwards. Two tables of cases cover the buttons
 * and the keys; single tests cover the lock on the stake, the layout, the languages, the help
 * window and modality. Tests that open the window modally queue their steps on a timer first,
 * because showModal returns only when the window is hidden.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "common/toolkit/form.h"
#include "flatbutton.h"
#include "frm_Geld.h"
#include "two_languages.h"
#include "units.h"

namespace {

using namespace kit;

const QString Zu_hoch = QStringLiteral("Einsatz zu hoch!!!");

// The order of the members matters: geld is built from stand, so stand has to be declared before
// it.
struct GeldFixture : ::testing::Test {
    Spielstand stand;
    Geldregeln geld{stand};
    Form haupt;
    std::unique_ptr<frm_Geld> fenster;

    void SetUp() override {
        haupt.setClientSize(6000, 4000);
        // Leaves room on the left, where the money window opens: 2700 units left of 6000 is 3300.
        haupt.placeAt(6000, 3000);
        haupt.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt));
        fenster = std::make_unique<frm_Geld>(stand, geld, "Kastun - Win", &haupt);
    }
    void TearDown() override {
        // A test may end with the help still open, as HelpTextFitsAndKeepsClearOfOk does, so it is
        // hidden while the money window still exists.
        if (frm_GeldRegeln* r = fenster->regeln_fenster()) r->hide();
        fenster.reset();
    }

    template <class T = QWidget>
    T* teil(const char* name) const {
        T* t = fenster->findChild<T*>(name);
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    QString meldung() const { return teil<QLabel>("lbl_Meldg")->text(); }
    QString einsatz() const { return teil<QLineEdit>("txt_Einsatz")->text(); }
    void links(int mal) const {
        for (int i = 0; i < mal; ++i)
            QTest::mouseClick(teil<QPushButton>("cmd_Einsatz"), Qt::LeftButton);
    }
    // A QPushButton answers the left button alone with clicked(), so lowering the stake is tested
    // with a real press and release of the right one.
    void rechts() const {
        auto* b = teil<QPushButton>("cmd_Einsatz");
        QTest::mousePress(b, Qt::RightButton);
        QTest::mouseRelease(b, Qt::RightButton);
    }
};

// One step of a case: the left or right button on cmd_Einsatz, cmd_Loeschen, or cmd_OK.
struct Schritt {
    enum Art { Links, Rechts, Loeschen, OK } art;
    // Read for Links alone; the other steps happen once whatever stands here.
    int mal = 1;
};

// A stake and credit to start from, the steps, and what must hold after the last of them; danach
// is compared with both the Spielstand and the text box.
struct Fall {
    const char* name;
    std::int32_t einsatz, kredit;
    std::vector<Schritt> schritte;
    std::int32_t danach;
    const char* meldung;
    bool offen;  // the window still shows
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

// GeldFixture is a plain test fixture so that TEST_F can use it as well; the parameter is
// therefore mixed in through WithParamInterface.
class Geldfaelle : public GeldFixture, public ::testing::WithParamInterface<Fall> {};

TEST_P(Geldfaelle, StakeMessageAndWindowFollowTheButtons) {
    const Fall& f = GetParam();
    // Written straight into the shared state, so it has to come before showBeside: the cases that
    // press just OK expect this stake in the box without a stake button having been used.
    stand.Einsatz = f.einsatz;
    stand.Kredit = f.kredit;
    fenster->showBeside();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    for (const Schritt& s : f.schritte) {
        switch (s.art) {
            case Schritt::Links:
                links(s.mal);
                break;
            case Schritt::Rechts:
                rechts();
                break;
            case Schritt::Loeschen:
                QTest::mouseClick(teil<QPushButton>("cmd_Loeschen"), Qt::LeftButton);
                break;
            case Schritt::OK:
                QTest::mouseClick(teil<QPushButton>("cmd_OK"), Qt::LeftButton);
                break;
        }
    }
    EXPECT_EQ(stand.Einsatz, f.danach);
    EXPECT_EQ(einsatz(), QString::number(f.danach));
    EXPECT_EQ(meldung(), QString::fromUtf8(f.meldung));
    EXPECT_EQ(fenster->isVisible(), f.offen);
}

// A left click adds 10 as long as the stake is not yet above the credit. With a credit of 5000,
// click 500 reaches 5000, click 501 still passes and gives 5010, and click 502 changes nothing but
// the message. The limit is thus checked before adding, which lets the stake stand one step above
// the credit; OK then refuses to close.
INSTANTIATE_TEST_SUITE_P(
    Kanten, Geldfaelle,
    ::testing::Values(
        Fall{"FiveHundredClicksReachTheCredit", 0, 5000, {{Schritt::Links, 500}}, 5000, "", true},
        Fall{"TheNextClickGoesTenAboveTheCredit", 0, 5000, {{Schritt::Links, 501}}, 5010, "", true},
        Fall{"TheClickAfterThatShowsTheMessage",
             0,
             5000,
             {{Schritt::Links, 502}},
             5010,
             "Einsatz zu hoch!!!",
             true},
        Fall{"OneRightClickBringsItBackAndEmptiesTheMessage",
             0,
             5000,
             {{Schritt::Links, 502}, {Schritt::Rechts}},
             5000,
             "",
             true},
        Fall{"RightClickAtZeroChangesNothing", 0, 5000, {{Schritt::Rechts}}, 0, "", true},
        Fall{"ClearingEmptiesStakeAndMessageWhateverTheCredit",
             40,
             0,
             {{Schritt::Links}, {Schritt::Loeschen}},
             0,
             "",
             true},
        Fall{"OkKeepsTheWindowForAStakeAboveTheCredit",
             5010,
             5000,
             {{Schritt::OK}},
             5010,
             "Einsatz zu hoch!!!",
             true},
        Fall{"OkHidesTheWindowForAStakeTheCreditCovers",
             100,
             5000,
             {{Schritt::OK}},
             100,
             "",
             false}),
    [](const auto& info) { return std::string(info.param.name); });

// A key pressed while the money window is open as the money command opens it (modal, over the
// main window), delivered through the window as the window system delivers it.
struct Taste {
    Qt::Key key;
    Qt::KeyboardModifiers mod = Qt::NoModifier;
    int mal = 1;
};

// Like Fall, but with keys; offen is the state right after the last key, before the test itself
// hides the window.
struct Tastenfall {
    const char* name;
    std::int32_t einsatz, kredit;
    std::vector<Taste> tasten;
    std::int32_t danach;
    const char* meldung;
    bool offen;
};

void PrintTo(const Tastenfall& f, std::ostream* os) {
    *os << f.name;
}

class Geldtasten : public GeldFixture, public ::testing::WithParamInterface<Tastenfall> {};

TEST_P(Geldtasten, KeysSetTheStakeAndCloseAsADialogsDo) {
    const Tastenfall& f = GetParam();
    stand.Einsatz = f.einsatz;
    stand.Kredit = f.kredit;
    bool offen = false;
    // Queued before showModal, whose event loop runs it; called after it, the keys would come too
    // late.
    QTimer::singleShot(0, fenster.get(), [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        for (const Taste& t : f.tasten)
            for (int i = 0; i < t.mal && fenster->isVisible(); ++i)
                QTest::keyClick(fenster->windowHandle(), t.key, t.mod);
        offen = fenster->isVisible();
        // Ends showModal in the cases where the window stays open; without it the test would hang.
        // The state was read just before for this reason.
        fenster->hide();
    });
    fenster->showModal();
    EXPECT_EQ(stand.Einsatz, f.danach);
    EXPECT_EQ(einsatz().toStdString(), std::to_string(f.danach));
    EXPECT_EQ(meldung().toStdString(), f.meldung);
    EXPECT_EQ(offen, f.offen);
}

// The keys follow the same steps of 10. From 4990, two presses of plus give 5000 and 5010, and the
// third shows the message. From 50, three times Shift+Enter on the stake button gives 20, and
// Enter alone brings it to 30. Minus from 20 reaches 0 on the second press and stays there on the
// third.
INSTANTIATE_TEST_SUITE_P(
    Tasten, Geldtasten,
    ::testing::Values(
        Tastenfall{
            "EnterAtOpeningClosesWithTheStakeShown", 100, 5000, {{Qt::Key_Return}}, 100, "", false},
        Tastenfall{"EnterKeepsAStakeAboveTheCreditOpen",
                   5010,
                   5000,
                   {{Qt::Key_Enter, Qt::KeypadModifier}},
                   5010,
                   "Einsatz zu hoch!!!",
                   true},
        Tastenfall{"MinusLowersTheStakeAndEmptiesTheMessage",
                   5010,
                   5000,
                   {{Qt::Key_Return}, {Qt::Key_Minus}},
                   5000,
                   "",
                   true},
        Tastenfall{"KeypadMinusLowersAndStopsAtZero",
                   20,
                   5000,
                   {{Qt::Key_Minus, Qt::KeypadModifier, 3}},
                   0,
                   "",
                   true},
        Tastenfall{"PlusRaisesAsALeftClickDoes",
                   4990,
                   5000,
                   {{Qt::Key_Plus, Qt::NoModifier, 2}, {Qt::Key_Plus, Qt::KeypadModifier}},
                   5010,
                   "Einsatz zu hoch!!!",
                   true},
        // From cmd_OK the next control is the stake button.
        Tastenfall{"ShiftEnterOnTheStakeButtonLowersWhereEnterRaises",
                   50,
                   5000,
                   {{Qt::Key_Tab}, {Qt::Key_Return, Qt::ShiftModifier, 3}, {Qt::Key_Return}},
                   30,
                   "",
                   true},
        Tastenfall{"EscapeClosesAsTheCloseBoxDoesWhateverTheStake",
                   5010,
                   5000,
                   {{Qt::Key_Escape}},
                   5010,
                   "",
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeldFixture, AfterTheFirstThrowTheButtonsLeaveTheStakeAlone) {
    stand.Einsatz = 50;
    fenster->showBeside();
    // Locked after the window is shown, so the window must consult the shared Geldregeln at each
    // press and not just on opening.
    geld.einsatz_aenderbar = false;
    links(3);
    rechts();
    // Clearing in between makes a missing lock show: the stake would drop to 0, and the keys after
    // it would not bring it back to 50.
    QTest::mouseClick(teil<QPushButton>("cmd_Loeschen"), Qt::LeftButton);
    QTest::keyClick(fenster.get(), Qt::Key_Plus);
    QTest::keyClick(fenster.get(), Qt::Key_Minus);
    QTest::keyClick(teil<QPushButton>("cmd_Einsatz"), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(stand.Einsatz, 50);
    EXPECT_EQ(einsatz(), "50");
}

TEST_F(GeldFixture, BoxesShowTheMoneyReadOnlyInBlackOnGrey) {
    stand.Einsatz = 120;
    stand.Kredit = 4880;
    fenster->showBeside();
    for (const char* name : {"txt_Einsatz", "txt_Kredit"}) {
        auto* box = teil<QLineEdit>(name);
        EXPECT_TRUE(box->isReadOnly()) << name;
        // A disabled box would grey its text.
        EXPECT_TRUE(box->isEnabled()) << name;
        EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 0, 0)) << name;
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(128, 128, 128)) << name;
        // Keeps the boxes out of the Tab order; the key case that goes from cmd_OK to the stake
        // button counts on a single Tab.
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus) << name;
    }
    EXPECT_EQ(einsatz(), "120");
    EXPECT_EQ(teil<QLineEdit>("txt_Kredit")->text(), "4880");
}

TEST_F(GeldFixture, EveryControlFitsInsideTheWindow) {
    fenster->showBeside();
    fenster->regeln_fenster();
    const QRect innen = fenster->client()->rect();
    // Direct children only, because their geometry() is relative to the client area and can be
    // compared with its rectangle as it is.
    for (QWidget* w : fenster->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->objectName() == "canvas") continue;
        EXPECT_TRUE(innen.contains(w->geometry())) << w->objectName().toStdString();
    }
}

TEST_F(GeldFixture, OpensLeftOfTheMainWindowWithItsTop) {
    // With the main window at 6000 the expected place is 3300; 15 units either way are accepted.
    EXPECT_NEAR(fenster->leftUnits(), haupt.leftUnits() - 2700, 15);
    EXPECT_NEAR(fenster->topUnits(), haupt.topUnits(), 15);
}

TEST_F(GeldFixture, EnglishLabelsLeaveTitleAndMessage) {
    showGerman(false);
    // No credit is set here, so the message appears only while a new Spielstand starts with less
    // than 5010.
    stand.Einsatz = 5010;
    fenster->sprache_anwenden();
    fenster->showBeside();
    QTest::mouseClick(teil<QPushButton>("cmd_OK"), Qt::LeftButton);
    EXPECT_EQ(teil<QLabel>("lbl_Einsatz")->text(), "bet");
    EXPECT_EQ(teil<QLabel>("lbl_Kredit")->text(), "credit");
    EXPECT_EQ(teil<QPushButton>("cmd_Einsatz")->text(), "click");
    EXPECT_EQ(teil<QPushButton>("cmd_Loeschen")->text(), "clear");
    EXPECT_EQ(teil<QAction>("mnu_GeldRegeln")->text(), "&game-rules");
    EXPECT_EQ(teil<QPushButton>("cmd_OK")->text(), "&OK");
    EXPECT_EQ(fenster->windowTitle(), "Kastun - Win");
    EXPECT_EQ(meldung(), Zu_hoch);
    showGerman(true);
    // The labels change when this is called, not through showGerman alone, so each switch needs
    // both calls.
    fenster->sprache_anwenden();
    EXPECT_EQ(teil<QLabel>("lbl_Einsatz")->text(), "Einsatz");
    EXPECT_EQ(teil<QPushButton>("cmd_Loeschen")->text(), "Löschen");
}

TEST_F(GeldFixture, HelpsRoundTripBringsTheWindowBackNoLongerModal) {
    // Opens the help from inside the modal loop, as a player would from the menu. The help hides
    // the money window, which ends showModal, and its OK button brings the window back beside the
    // main one.
    QTimer::singleShot(0, fenster.get(), [this] { teil<QAction>("mnu_GeldRegeln")->trigger(); });
    fenster->showModal();  // returns once the help has hidden it
    frm_GeldRegeln* hilfe = fenster->regeln_fenster();
    ASSERT_NE(hilfe, nullptr);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(hilfe->isVisible());
    EXPECT_FALSE(hilfe->isModal());
    EXPECT_EQ(hilfe->windowTitle(), "Regeln");
    QTest::mouseClick(hilfe->findChild<QPushButton*>("cmd_OK"), Qt::LeftButton);
    EXPECT_FALSE(hilfe->isVisible());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(fenster->isModal());
    EXPECT_NEAR(hilfe->leftUnits(), haupt.leftUnits() - 2700, 15);
}

// The help is printed as large as it fits: inside the window and clear of its OK button.
TEST_F(GeldFixture, HelpTextFitsAndKeepsClearOfOk) {
    QTimer::singleShot(0, fenster.get(), [this] { teil<QAction>("mnu_GeldRegeln")->trigger(); });
    fenster->showModal();
    frm_GeldRegeln* hilfe = fenster->regeln_fenster();
    ASSERT_NE(hilfe, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hilfe));
    const QRect ok = hilfe->findChild<QPushButton*>("cmd_OK")->geometry();
    // Widget geometry is in pixels while the printed lines are measured in units, so the button
    // and the window are converted before comparing.
    const QRectF ok_units(units(ok.x()), units(ok.y()), units(ok.width()), units(ok.height()));
    const QRectF innen(0, 0, units(hilfe->client()->width()), units(hilfe->client()->height()));
    for (bool deutsch : {true, false}) {
        showGerman(deutsch);
        // Lays the lines out again in the language just set; zeilen() and punktgroesse() are read
        // after it for that reason.
        hilfe->malen();
        ASSERT_EQ(hilfe->zeilen().size(), 4u);
        // A lower bound, since text shrunk far enough would pass the checks for fit without being
        // readable.
        EXPECT_GE(hilfe->punktgroesse(), 6);
        for (const auto& z : hilfe->zeilen()) {
            const QRectF r(z.links, z.oben, z.breite, z.hoehe);
            EXPECT_TRUE(innen.contains(r)) << deutsch << " " << z.oben;
            EXPECT_FALSE(r.intersects(ok_units)) << deutsch << " " << z.oben;
        }
    }
    showGerman(true);
}

// Qt ignores a modality change on a window that is already shown: unless the money window is
// hidden first, the main window would stay clickable while a rules call waits for it.
TEST_F(GeldFixture, ModalAfterBesideBlocksTheMainWindow) {
    auto* knopf = new QPushButton("x", haupt.client());
    knopf->setGeometry(10, 10, 80, 30);
    knopf->show();
    int klicks = 0;
    QObject::connect(knopf, &QPushButton::clicked, [&] { ++klicks; });
    const auto klicken = [&] {
        // Sent to the window and not to the button, so that Qt applies the modal block as it does
        // to real clicks; the position is therefore mapped to the window's coordinates.
        QTest::mouseClick(haupt.windowHandle(), Qt::LeftButton, {},
                          knopf->mapTo(&haupt, knopf->rect().center()));
    };
    fenster->showBeside();
    klicken();
    ASSERT_EQ(klicks, 1);  // beside, the main window takes clicks

    // The second click falls inside the modal loop and must be swallowed, which leaves the count
    // at 1; hiding the window then lets showModal return.
    QTimer::singleShot(0, fenster.get(), [&] {
        klicken();
        fenster->hide();
    });
    fenster->showModal();
    EXPECT_EQ(klicks, 1);
}

}  // namespace
