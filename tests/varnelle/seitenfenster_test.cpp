/*
 * Drives the Varnelle main window and its side windows through real Qt clicks and menu actions,
 * then reads visibility, text, colours and geometry back from the widgets. The fixture shows a
 * fresh main window for each of its tests, and the side windows are reached only through that
 * window's accessors. The expectation and advertising windows are also built on their own and
 * measured without being shown. The rules text is checked as a plain string, first for its content
 * and order, then for where its lines break.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "canvas.h"
#include "frm_Erwart.h"
#include "frm_Varnelle.h"
#include "frm_Werbung.h"
#include "scripted_random.h"
#include "texts_fit.h"
#include "units.h"
#include "varnelle_regeltext.h"

using namespace kit;
using namespace varnelle;

namespace {

// Members are destroyed in reverse order, so zufall outlives the window that was constructed with
// it; keep it declared first.
struct VarnelleSideWindows : ::testing::Test {
    ScriptedRandom zufall;
    std::unique_ptr<varnelle::frm_Varnelle> w;

    void SetUp() override {
        w = std::make_unique<varnelle::frm_Varnelle>(zufall);
        w->show();
        // A fatal failure here makes GoogleTest skip the test body, so no test clicks on a window
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    // The strings are object names looked up below the main window, so each must name an existing
    // QAction there.
    void openAll() {
        for (const char* m :
             {"mnu_Regeln", "mnu_BrenkWuerfel", "mnu_Erwartungswerte", "mnu_Werbung"})
            w->findChild<QAction*>(m)->trigger();
    }
    // The order is fixed and matches openAll(), so two results can be compared slot by slot. A
    // window that has not been created yet gives a null entry.
    std::vector<Form*> sideWindows() const {
        return {w->regeln().ifExists(), w->brk().ifExists(), w->erwart().ifExists(),
                w->werbung().ifExists()};
    }
};

TEST_F(VarnelleSideWindows, MenuOpensThemBesideTheTableAndTheFreeBackgroundHidesThem) {
    openAll();
    for (Form* f : sideWindows()) {
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible()) << f->objectName().toStdString();
        EXPECT_FALSE(f->isModal()) << f->objectName().toStdString();
    }
    // A click on a field of the table must leave the side windows open; only the free background
    // closes them.
    QTest::mouseClick(w->findChild<QPushButton*>("cmd_Feld(40)"), Qt::LeftButton);
    for (Form* f : sideWindows()) EXPECT_TRUE(f->isVisible()) << f->objectName().toStdString();

    // Keeps the pointers from before hiding, for the identity check after reopening.
    const std::vector<Form*> made = sideWindows();
    // The event is sent to the canvas itself rather than to a field button, which is what sets
    // this click apart from the previous one.
    QTest::mouseClick(&w->canvas(), Qt::LeftButton, {}, unitPoint(1700, 300));
    for (Form* f : sideWindows()) EXPECT_FALSE(f->isVisible()) << f->objectName().toStdString();

    openAll();  // shown again, the same windows
    auto* regeln = w->regeln().ifExists()->findChild<QPlainTextEdit*>("txt_Regeln");
    ASSERT_NE(regeln, nullptr);
    EXPECT_TRUE(regeln->toPlainText().startsWith("Varnelle:"));
    EXPECT_EQ(w->brk().ifExists()->windowTitle(), QStringLiteral("Brenk'sche Würfel"));
    EXPECT_NE(w->brk().ifExists()->findChild<QAction*>("mnu_englisch"), nullptr);
    // Vector equality compares addresses here, so this fails if hiding destroyed a window and the
    // menu built a new one.
    EXPECT_EQ(sideWindows(), made);
    EXPECT_TRUE(w->erwart().ifExists()->isVisible());
}

// The click must neither crash on windows that do not exist nor create them as a side effect.
TEST_F(VarnelleSideWindows, ABackgroundClickBeforeAnySideWindowIsHarmless) {
    QTest::mouseClick(&w->canvas(), Qt::LeftButton, {}, unitPoint(1700, 300));
    for (Form* f : sideWindows()) EXPECT_EQ(f, nullptr);
}

// Every label of a window shows its whole text: nothing is cut off at its edges.
void expectLabelsFit(QWidget* window) {
    // QRect edges are inclusive, so a label may touch the border: in a window 100 wide, a label at
    // x 60 with width 40 covers 60 to 99 and passes, while width 41 reaches 100 and fails.
    const QRect inside(QPoint(0, 0), window->size());
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->text().isEmpty()) continue;
        const std::string name = l->objectName().toStdString();
        // Wrapped text grows downwards, so its height at the given width decides; an unwrapped
        // label can only run out of width.
        if (l->wordWrap())
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << name;
        else
            EXPECT_LE(l->sizeHint().width(), l->width()) << name;
        // A label's own position is relative to its parent, so it is mapped to window coordinates
        // before the comparison.
        const QRect r(l->mapTo(window, QPoint(0, 0)), l->size());
        EXPECT_TRUE(inside.contains(r)) << name;
    }
}

QString allText(QWidget* window) {
    QString s;
    // The newline after each label keeps a searched phrase from matching across the end of one
    // label and the start of the next.
    for (QLabel* l : window->findChildren<QLabel*>()) s += l->text() + '\n';
    return s;
}

TEST(VarnelleErwartung, BothTablesAndTheLineOnDoublesStandInFull) {
    varnelle::frm_Erwart e;
    EXPECT_EQ(e.windowTitle(), "Erwartung");
    EXPECT_EQ(e.client()->size(), unitSize(10215, 3990));
    expectLabelsFit(&e);
    const QString s = allText(&e);
    // Matching is exact, including the double spaces inside some phrases, and fromUtf8 is needed
    // for the umlauts.
    for (const char* t :
         {"Die Wahrscheinlichkeit zu gewinnen,  kann für zwei Zahlen unterschiedlich hoch sein "
          "(blaue Felder (zB: 1 + 5), übrige Felder (zB: 1 + 6)), trotzdem sind deren "
          "Erwartungen gleich:",
          "Vergleich zwischen den Feldern [1] und [5] zu den Feldern [1] und [6]:",
          "Felder [1] und [5]", "Felder [1] und [6]", "Wahrscheinlichkeit", "- 18/216 = - 1/ 12",
          "4 * 1/6 * (1/6 * 5/6 + 5/6 * 1/6) + 2* 1/5 * 5/6", "+32/216",
          "Die Wahrscheinlichkeit für einen bestimmten Pasch auf der Diagonalen  beträgt     "
          "1/36"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(t))) << t;
    auto* pasch = e.findChild<QLabel*>("lbl_Pasch");
    ASSERT_NE(pasch, nullptr);
    EXPECT_EQ(pasch->palette().color(QPalette::Window), QColor(255, 0, 0));
    auto* blau = e.findChild<QLabel*>("lbl_Felder_1_5");
    auto* gruen = e.findChild<QLabel*>("lbl_Felder_1_6");
    ASSERT_TRUE(blau && gruen);
    EXPECT_EQ(blau->palette().color(QPalette::Window), QColor(128, 128, 255));
    EXPECT_EQ(gruen->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_LT(blau->y(), gruen->y());
    EXPECT_LT(gruen->y(), pasch->y());
    // The result line is bold, lined up with the column of the expectations.
    auto* ergebnis = e.findChild<QLabel*>("lbl_Felder_1_5(4,4)");
    auto* titel = e.findChild<QLabel*>("lbl_Felder_1_5(0,4)");
    ASSERT_TRUE(ergebnis && titel);
    EXPECT_TRUE(ergebnis->font().bold());
    EXPECT_EQ(titel->text(), "Erwartung");
    // Right edges are compared instead of x positions, so the two labels may differ in width and
    // still line up.
    EXPECT_EQ(ergebnis->geometry().right(), titel->geometry().right());
    EXPECT_EQ(ergebnis->alignment() & Qt::AlignRight, Qt::AlignRight);
}

TEST(VarnelleWerbung, SixLabelsOnGreenWithTheContactOnOrange) {
    varnelle::frm_Werbung f;
    EXPECT_EQ(f.windowTitle(), "Varnelle");
    EXPECT_EQ(f.client()->size(), unitSize(4125, 3420));
    EXPECT_EQ(f.client()->palette().color(QPalette::Window), QColor(0, 255, 0));
    expectLabelsFit(&f);
    // The indices below follow the order of the client's child list, so adding or reordering
    // labels shifts them. The fatal size check keeps the indexing in range.
    const auto labels = f.client()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 6);
    EXPECT_EQ(labels[0]->text(),
              QStringLiteral("Varnelle ist ein Glücks-Spiel, ähnlich dem Roulette. Sie setzen auf "
                             " einige Felder Ihre Einsätze, die Bank zieht Ihre Einsätze ein und "
                             "zahlt Ihre Gewinne aus."));
    EXPECT_EQ(labels[3]->text(),
              QStringLiteral("Sollten Sie Interesse haben, so kontaktieren Sie mich:"));
    EXPECT_EQ(labels[4]->palette().color(QPalette::Window), QColor(255, 128, 0));
    for (int i = 1; i < 6; ++i) EXPECT_LT(labels[i - 1]->y(), labels[i]->y());
}

TEST(VarnelleRegeltext, HoldsEveryGivenLineInOrder) {
    const QString text = QString::fromStdString(varnelle::varnelle_regeltext());
    // Finds a line feed preceded by anything but a carriage return. A line feed at the very start
    // would slip through, but the next check rules that out.
    EXPECT_FALSE(text.contains(QRegularExpression("[^\r]\n")));
    EXPECT_TRUE(text.startsWith("Varnelle:\r\n"));
    // Search position that only moves forward, which enforces the order. Phrases listed twice,
    // such as "erhält der Spieler den 3-fachen Einsatz.", are found the second time in the later
    // section because "übrige Felder:" has moved the position on.
    qsizetype at = 0;
    for (const char* line : {
             "Spielablauf:",
             "Der maximale Einsatz auf einem Feld beträgt 90 Euro.",
             "Mit der rechten Maus-Taste können die Einsätze wieder reduziert werden.",
             "Das Spiel wird durch die Würfel-Taste ausgelöst.",
             "Wenn Sie mit der Maus über die Felder fahren, werden die möglichen Gewinne "
             "angezeigt.",
             "Es wird immer auf zwei Zahlen gesetzt:",
             "Das Spielbrett besteht aus drei Spielbereichen:",
             "1) rote Felder der Diagonale",
             "2) blaue Felder verstreut",
             "3) übrige Felder",
             "rote Felder der Diagonale:",
             "erhält der Spieler den 30-fachen Einsatz.",
             "blaue Felder verstreut:",
             "so zahlt die Bank den 1,5 fachen Einsatz,",
             "erhält der Spieler den 3-fachen Einsatz.",
             "(= 3/54)",
             "(54/108)",
             "übrige Felder:",
             "so zahlt die Bank den 1,5 fachen Einsatz,",
             "erhält der Spieler den 3-fachen Einsatz.",
             "(= 4/54)",
             "(50/108)",
             "Bei einem Gewinn von einer Millionen haben Sie die Bank gesprengt!!!",
         }) {
        const qsizetype found = text.indexOf(QString::fromUtf8(line), at);
        EXPECT_GE(found, 0) << line;
        // After a miss the position stays at the last hit, so one absent line does not make the
        // following ones fail too.
        if (found >= 0) at = found;
    }
}

// The rules box wraps long lines itself; hand breaks inside a sentence, made for a narrower
// face, left stubs such as "Feld klicken;" and "(54/108)." on rows of their own.
TEST(VarnelleRegeltext, BreaksLinesOnlyAtASentenceEndAndLeavesWrappingToTheBox) {
    const QStringList zeilen = QString::fromStdString(varnelle::varnelle_regeltext()).split("\r\n");
    // Recognises list items such as "1) rote Felder der Diagonale", which may end without
    // punctuation. The size test guards the access to z[1].
    const auto aufzaehlung = [](const QString& z) {
        return z.size() > 1 && z[0].isDigit() && z[1] == ')';
    };
    // Starts after the title line and stops before the last one, because the body reads zeilen[i +
    // 1].
    for (qsizetype i = 1; i + 1 < zeilen.size(); ++i) {
        const QString& z = zeilen[i];
        // Only a line directly followed by more text is judged. One ending in "Einsatz," with text
        // below it would fail, while the same line before a blank one is skipped.
        if (z.isEmpty() || zeilen[i + 1].isEmpty() || aufzaehlung(z)) continue;
        EXPECT_TRUE(z.endsWith('.') || z.endsWith(':') || z.endsWith('!')) << z.toStdString();
    }
}

TEST_F(VarnelleSideWindows, EveryWindowsTextsFitAndLikeTextsShareOneSize) {
    openAll();
    expectTextsFitAndGroupsAgree(*w, "frm_Varnelle");
    for (Form* f : sideWindows()) {
        ASSERT_NE(f, nullptr);
        // SetUp() waited only for the main window, so each side window needs its own wait before
        // its texts are measured.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        expectTextsFitAndGroupsAgree(*f, f->objectName().toStdString());
    }
}

}  // namespace
