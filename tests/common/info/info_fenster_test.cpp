/*
 * Checks the dice windows and the rules window by what they paint and how they answer keys. The
 * dice windows are compared as images of their canvas, so a test shows the window, lets the events
 * run and copies the picture before it changes the language. Parameterised suites run the same
 * checks on the two tables and on the games of the registry that have a rules window. A language
 * switch sets shared state first; sprache_anwenden then brings a window that already exists up to
 * date.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "alle_spiele.h"
#include "canvas.h"
#include "clock.h"
#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"
#include "info_fenster.h"
#include "program.h"
#include "two_languages.h"
#include "units.h"
#include "varnelle_beschreibung.h"
#include "velmor_beschreibung.h"

using namespace kit;

namespace {

// A failed ASSERT leaves this function but not the test that called it. The events run at the end
// so that the paint is done before a picture is taken.
void zeigen(Form& f) {
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    letEventsRun();
}

// copy() gives the picture pixels of its own, so a later paint cannot change one taken earlier.
QImage bild(Form& f) {
    return f.canvas().image().copy();
}

// The image after the window was shown and painted.
QImage gezeigt(Form& f) {
    zeigen(f);
    return bild(f);
}

// One pixel that differs from the background is enough to count as print.
bool hat_schrift(const QImage& img, QColor hintergrund) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != hintergrund) return true;
    return false;
}

// True when a band of the given width along the right and the bottom edge is untouched.
bool raender_frei(const QImage& img, QColor hintergrund, int band) {
    // With a width of 100 and a band of 2 this looks at columns 98 and 99. The image must be at
    // least as wide and as high as the band, or the coordinates go below zero.
    for (int y = 0; y < img.height(); ++y)
        for (int x = img.width() - band; x < img.width(); ++x)
            if (img.pixelColor(x, y) != hintergrund) return false;
    for (int y = img.height() - band; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != hintergrund) return false;
    return true;
}

// ---- frm_BRK -------------------------------------------------------------------------

TEST(frm_BRK, TitleFollowsTheLanguageSwitch) {
    frm_BRK brk;
    EXPECT_EQ(brk.windowTitle(), "Brenk'sche Würfel");
    // The switch alone is not relied on to change an open window's title; sprache_anwenden follows
    // it both times.
    showGerman(false);
    brk.sprache_anwenden();
    EXPECT_EQ(brk.windowTitle(), "Brenk'ian Dice");
    showGerman(true);
    brk.sprache_anwenden();
    EXPECT_EQ(brk.windowTitle(), "Brenk'sche Würfel");
}

TEST(frm_BRK, AWindowMadeAfterTheSwitchToEnglishHasTheEnglishTitle) {
    showGerman(false);
    frm_BRK brk;
    EXPECT_EQ(brk.windowTitle(), "Brenk'ian Dice");
}

TEST(frm_BRK, PaintFollowsTheLanguageWithoutLeavingTheOldTextBehind) {
    auto brk = std::make_unique<frm_BRK>();
    const QImage deutsch = gezeigt(*brk);
    brk->hide();
    showGerman(false);
    // sprache_anwenden is not called here: showing the window again has to paint in the language
    // now in force.
    const QImage englisch = gezeigt(*brk);
    EXPECT_NE(englisch, deutsch);

    // A window that has not painted German is the yardstick. Remains of the old text would make
    // the two pictures differ.
    frm_BRK frisch;
    EXPECT_EQ(gezeigt(frisch), englisch);
}

TEST(frm_BRK, UncoveringTwicePrintsTheSameTextWithoutDoubling) {
    frm_BRK brk;
    const QImage erst = gezeigt(brk);
    // The second and third paint go over a finished picture. Text printed on without clearing or
    // returning to the start would show as a difference.
    brk.canvas().requestPaint();
    letEventsRun();
    brk.canvas().requestPaint();
    letEventsRun();
    EXPECT_EQ(bild(brk), erst);
}

// ---- frm_brk -------------------------------------------------------------------------

struct Tisch {
    // What sets one table's dice window apart. The object names of the two menu entries differ
    // between the tables, so the tests look them up through this row.
    const char* name;
    const Brkform& programm;
    QString titel;
    QColor hintergrund;
    double hoehe;  // designed outer height
    const char *deutsch_name, *deutsch_text, *englisch_name, *englisch_text;
};

const Tisch tische[] = {
    {"Velmor", *velmor::info.brk, "Die Brenk'schen Würfel", QColor(128, 255, 255), 5460,
     "mnu_Deutsch", "&Deutsch", "mnu_English", "&English"},
    {"Varnelle", *varnelle::info.brk, "Brenk'sche Würfel", QColor(128, 255, 128), 5400,
     "mnu_deutsch", "&Deutsch", "mnu_englisch", "&Englisch"},
};

// GoogleTest calls this to show the parameter in messages; without it the struct would be printed
// as raw bytes.
void PrintTo(const Tisch& t, std::ostream* os) {
    *os << t.name;
}

// The table's language command as the program runs it: the language switched, its windows'
// texts set.
class TischBrk : public ::testing::TestWithParam<Tisch> {
  protected:
    int befehle = 0;
    // The command uses brk, which is still empty while make_unique runs. That works because the
    // command is run by a menu entry later, when brk is set.
    std::unique_ptr<frm_brk> brk = std::make_unique<frm_brk>(GetParam().programm, [this] {
        ++befehle;
        // The language must change first, since sprache_anwenden takes the texts from the one in
        // force.
        setLanguage(switchTarget());
        brk->sprache_anwenden();
    });
};

TEST_P(TischBrk, TitleColourAndMenuAreTheProgramsOwn) {
    const Tisch& t = GetParam();
    EXPECT_EQ(brk->windowTitle(), t.titel);
    auto* de = brk->findChild<QAction*>(t.deutsch_name);
    auto* en = brk->findChild<QAction*>(t.englisch_name);
    ASSERT_NE(de, nullptr);
    ASSERT_NE(en, nullptr);
    EXPECT_EQ(de->text(), QString::fromUtf8(t.deutsch_text));
    EXPECT_EQ(en->text(), QString::fromUtf8(t.englisch_text));
    const QImage img = gezeigt(*brk);
    // The bottom right corner stays free of print, so its pixel shows the plain background.
    EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() - 1), t.hintergrund);
}

TEST_P(TischBrk, TheMenuBarIsPartOfTheDesignedHeightNotAddedOnTop) {
    // The designed height includes the window frame, which Qt's height() leaves out, so the frame
    // is subtracted before the conversion to pixels. One pixel of tolerance allows for rounding.
    EXPECT_NEAR(brk->height(), px(GetParam().hoehe - Form::frameHeight), 1);
    EXPECT_GT(brk->client()->y(), 0);  // the client area sits below the menu
}

TEST_P(TischBrk, EachEntryRunsTheProgramsLanguageCommandUnlessItsLanguageIsShown) {
    const Tisch& t = GetParam();
    const QImage deutsch = gezeigt(*brk);
    // The entry of the language already shown must not reach the command, which would switch to
    // the other language.
    brk->findChild<QAction*>(t.deutsch_name)->trigger();
    EXPECT_EQ(befehle, 0) << "German is shown already";

    brk->findChild<QAction*>(t.englisch_name)->trigger();
    EXPECT_EQ(befehle, 1);
    EXPECT_FALSE(languageIsGerman());
    // No events have run: the command itself repainted.
    const QImage englisch = bild(*brk);
    EXPECT_NE(englisch, deutsch);
    brk->findChild<QAction*>(t.englisch_name)->trigger();
    EXPECT_EQ(befehle, 1) << "English is shown already";

    brk->findChild<QAction*>(t.deutsch_name)->trigger();
    EXPECT_EQ(befehle, 2);
    // Equal to the first picture pixel for pixel, so switching there and back leaves nothing
    // behind.
    EXPECT_EQ(bild(*brk), deutsch);
}

TEST_P(TischBrk, ClosingAndShowingAgainKeepsTheLanguageShown) {
    const Tisch& t = GetParam();
    zeigen(*brk);
    brk->findChild<QAction*>(t.englisch_name)->trigger();
    const QImage englisch = bild(*brk);
    brk->close();
    // The window object outlives close(), and showing it again must not fall back to German.
    EXPECT_EQ(gezeigt(*brk), englisch);
}

TEST_P(TischBrk, UncoveringTwicePrintsTheSameTextWithoutDoubling) {
    const Tisch& t = GetParam();
    zeigen(*brk);
    brk->findChild<QAction*>(t.englisch_name)->trigger();
    const QImage erst = bild(*brk);
    brk->canvas().requestPaint();
    letEventsRun();
    brk->canvas().requestPaint();
    letEventsRun();
    EXPECT_EQ(bild(*brk), erst);
}

// The function supplies the last part of the test name. GoogleTest accepts letters, digits and
// underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(BeideTische, TischBrk, ::testing::ValuesIn(tische),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the printed text fits every dice window -------------------------------------------

struct Druck {
    const char* name;
    // A function instead of a finished window, so the window is made inside the test and in the
    // language then in force.
    std::function<std::unique_ptr<Form>()> machen;
};

void PrintTo(const Druck& d, std::ostream* os) {
    *os << d.name;
}

class TextPasst : public ::testing::TestWithParam<Druck> {};

TEST_P(TextPasst, NoLineIsCutOffAtTheRightOrBottomInEitherLanguage) {
    std::unique_ptr<Form> f = GetParam().machen();
    // Taken from the window itself, because the dice windows differ in background colour.
    const QColor hintergrund = qcolor(f->canvas().background());
    const int band = 2;
    const QImage deutsch = gezeigt(*f);
    // An empty picture would pass the check of the edges, so there must be print first.
    EXPECT_TRUE(hat_schrift(deutsch, hintergrund));
    EXPECT_TRUE(raender_frei(deutsch, hintergrund, band));
    showGerman(false);
    f->sprache_anwenden();
    letEventsRun();
    const QImage englisch = bild(*f);
    // Makes sure that the checks below look at a new picture and not at the German one again.
    EXPECT_NE(englisch, deutsch);
    EXPECT_TRUE(hat_schrift(englisch, hintergrund));
    EXPECT_TRUE(raender_frei(englisch, hintergrund, band));
}

// The two frm_brk windows get no language command: the test switches the language itself and
// triggers no menu entry.
INSTANTIATE_TEST_SUITE_P(
    AlleWuerfelfenster, TextPasst,
    ::testing::Values(
        Druck{"frm_BRK", [] { return std::make_unique<frm_BRK>(); }},
        Druck{"Velmor", [] { return std::make_unique<frm_brk>(*velmor::info.brk, nullptr); }},
        Druck{"Varnelle", [] { return std::make_unique<frm_brk>(*varnelle::info.brk, nullptr); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- frm_Regeln ----------------------------------------------------------------------

QString lange_regeln() {
    // Eighty short lines, enough to need a scroll bar and to move the caret down 60 lines.
    QString t;
    for (int i = 1; i <= 80; ++i) t += QStringLiteral("Regel %1 der langen Liste\r\n").arg(i);
    return t;
}

// Every game of the registry whose rules window the kit makes; the tables among them (those
// with a dice window of their own) first.
struct Regelprogramm {
    std::string name;
    const Infobeschreibung* programm;
};

void PrintTo(const Regelprogramm& r, std::ostream* os) {
    *os << r.name;
}

// Goes through the registry twice, first for games with a dice window, then for those without, and
// skips games that have no info. With nur_tische the second pass adds nothing, because tisch and
// !nur_tische are both false.
std::vector<Regelprogramm> regelprogramme(bool nur_tische) {
    std::vector<Regelprogramm> v;
    for (bool tisch : {true, false})
        for (const Spielbeschreibung* b : spiele::beschreibungen)
            if (b->info && (b->info->brk != nullptr) == tisch && (tisch || !nur_tische))
                v.push_back({b->kennung.name, b->info});
    return v;
}

class Regelfenster : public ::testing::TestWithParam<Regelprogramm> {
  protected:
    // SetUp and not the constructor, because ASSERT needs a function that returns void. When it
    // fails here, GoogleTest skips the test's body.
    void SetUp() override {
        fenster = std::make_unique<frm_Regeln>(*GetParam().programm, lange_regeln);
        zeigen(*fenster);
        box = fenster->findChild<QPlainTextEdit*>("txt_Regeln");
        ASSERT_NE(box, nullptr);
        box->setFocus();
    }
    std::unique_ptr<frm_Regeln> fenster;
    // Belongs to the window, so it is valid as long as fenster is.
    QPlainTextEdit* box = nullptr;
};

TEST_P(Regelfenster, TheWholeBoxWithItsScrollBarLiesInsideTheWindow) {
    const QRect innen = fenster->client()->rect();
    EXPECT_TRUE(innen.contains(box->geometry()))
        << box->geometry().bottom() << " > " << innen.bottom();
    // The position is given in the design's units, and unitPoint turns it into pixels.
    EXPECT_EQ(box->geometry().topLeft(), unitPoint(120, 120));
    EXPECT_TRUE(box->verticalScrollBar()->isVisible());
}

TEST_P(Regelfenster, TypedLettersAndEditingKeysChangeNothing) {
    const QString vorher = box->toPlainText();
    // The caret is compared too, since a key could move it and leave the text as it was.
    const int position = box->textCursor().position();
    QTest::keyClicks(box, "abc XYZ 123");
    for (Qt::Key k : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab})
        QTest::keyClick(box, k);
    // Ctrl+V, because pasting is a way to change the text without typing.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->toPlainText(), vorher);
    EXPECT_EQ(box->textCursor().position(), position);
    EXPECT_TRUE(box->isReadOnly());
}

// A suite of its own, so that it can be instantiated with the tables alone.
class TischRegelfenster : public Regelfenster {};

TEST_P(TischRegelfenster, OnlyTheArrowKeysMoveTheCaretAndScroll) {
    QScrollBar* bar = box->verticalScrollBar();
    ASSERT_EQ(bar->value(), 0);
    for (Qt::Key k : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_Space}) QTest::keyClick(box, k);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    // Paging keys, End, Space and Ctrl+End must all have been swallowed: neither the view nor the
    // caret has left the start.
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(box->textCursor().position(), 0);

    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(box->textCursor().position(), 1);
    QTest::keyClick(box, Qt::Key_Left);
    EXPECT_EQ(box->textCursor().position(), 0);
    for (int i = 0; i < 60; ++i) QTest::keyClick(box, Qt::Key_Down);
    // Each line is a block of its own and starts at number 0, so 60 steps down end in block 60 of
    // the text.
    EXPECT_EQ(box->textCursor().blockNumber(), 60);
    EXPECT_GT(bar->value(), 0);
    const int unten = bar->value();
    for (int i = 0; i < 60; ++i) QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->textCursor().blockNumber(), 0);
    // The view has to follow the caret back up, but is not required to reach the very top.
    EXPECT_LT(bar->value(), unten);
}

TEST_P(Regelfenster, ShowingAgainKeepsTheReadersPlaceWhenTheTextIsUnchanged) {
    // Setting the same text anew would put the view back at the start, so the value 20 survives
    // only if the box is left alone.
    box->verticalScrollBar()->setValue(20);
    fenster->hide();
    zeigen(*fenster);
    EXPECT_EQ(box->verticalScrollBar()->value(), 20);
}

// The tables are in this list too, so their rules windows go through both suites.
INSTANTIATE_TEST_SUITE_P(AlleProgramme, Regelfenster, ::testing::ValuesIn(regelprogramme(false)),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(BeideTische, TischRegelfenster, ::testing::ValuesIn(regelprogramme(true)),
                         [](const auto& info) { return info.param.name; });

// Every rules text ends with the collection's version, after an empty line.
QString versionszeile() {
    // The first line break ends the last line of the rules and the second makes the empty line, so
    // this adds two blocks to a text.
    return QStringLiteral("\n\nVersion ") + QString::fromUtf8(kit::version());
}

TEST(frm_Regeln, CrLfSeparatedLinesShowWithoutExtraEmptyLines) {
    frm_Regeln f(velmor::info, [] { return QStringLiteral("Eins\r\nZwei\r\n\r\nDrei"); });
    zeigen(f);
    auto* box = f.findChild<QPlainTextEdit*>("txt_Regeln");
    EXPECT_EQ(box->toPlainText(), "Eins\nZwei\n\nDrei" + versionszeile());
    // Eins, Zwei, an empty line, Drei, the empty line before the version and the version make six.
    // A CR LF counted twice would give more.
    EXPECT_EQ(box->blockCount(), 6);
}

TEST(frm_Regeln, TextAndTitleFollowTheLanguageAtTheNextShowing) {
    // With no values given, brk is null, which is how regelprogramme tells a game without a dice
    // window too.
    const Infobeschreibung brett{};  // a board game's rules window
    // The language is looked up when the function is called, so the window must ask again at a
    // later showing to get the other text.
    frm_Regeln f(brett, [] { return Both{"Spielregeln", "Rules"}.in(languageIsGerman()); });
    zeigen(f);
    auto* box = f.findChild<QPlainTextEdit*>("txt_Regeln");
    EXPECT_EQ(f.windowTitle(), "Regeln");
    EXPECT_EQ(box->toPlainText(), "Spielregeln" + versionszeile());
    f.hide();

    showGerman(false);
    // Title and accessible name have to change at once, while the window is hidden. The text in
    // the box is checked after the next showing.
    f.sprache_anwenden();
    EXPECT_EQ(f.windowTitle(), "rules");
    EXPECT_EQ(box->accessibleName(), "rules");
    zeigen(f);
    EXPECT_EQ(box->toPlainText(), "Rules" + versionszeile());
}

}  // namespace
