/*
 * Checks the windows around the Velmor table: the rules text and its box, the table of
 * expectations and the advertising window. The rules text is first tested as a plain string for
 * wording, order and line breaks, then laid out in a shown window to count the rows. The side
 * windows are searched for their labels, whose text, place, size and colours are compared with
 * fixed values. Positions and sizes are written in the forms' own units and converted to pixels
 * before the comparison.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "frm_Velmor.h"
#include "info_fenster.h"
#include "scripted_random.h"
#include "texts_fit.h"
#include "units.h"
#include "velmor_beschreibung.h"
#include "velmor_regeltext.h"
#include "velmor_seitenfenster.h"

using namespace kit;
using namespace velmor;

namespace {

// The lines the rules text must hold word for word, in this order.
const char* const Pflichtzeilen[] = {
    "Spielablauf:",
    "Der maximale Einsatz auf einem Feld beträgt 90 Euro.",
    "Mit der rechten Maus-Taste können die Einsätze wieder reduziert werden.",
    "Das Spiel wird durch die Würfel-Taste ausgelöst.",
    "Wenn Sie mit der Maus über die Felder fahren, werden die möglichen Gewinne angezeigt.",
    "Das Spielbrett besteht aus sieben Spielbereichen:",
    "1) Reihe 1 Links   := 3, = 17  (Summe zweier Würfel)",
    "2) Reihe 1 Rechts:= 5, = 15  (Summe zweier Würfel)",
    "3) Mitte Links     : Magisches Quadrat:            3*3 Felder mit den Werten 1 bis  9",
    "4) Mitte Rechts  : Magisches Pasch-Quadrat: 3*3 Feldern mit den Werten 11 bis 99",
    "5) Spalte Mitte   : < 15,  = 15,  > 15  (Summe dreier Würfel)",
    "6) Reihe 2  :   Sequenzen von  123  bis  789",
    "7) Reihe 3  :   Tinn   112,  224,  336",
    "Feld = 3 und Feld = 17",
    "Feld = 5 und Feld = 15",
    "Magisches Quadrat:",
    "Magisches Pasch-Quadrat:",
    "Spalte Mitte: < 15,  = 15,  > 15  (Summe dreier Würfel)",
    "oberstes Feld: < 15:",
    "mittleres Feld: = 15:",
    "unteres Feld: > 15:",
    "Reihe 2: Sequenzen von  123  bis  789",
    "Reihe 3: Tinn 112, 224, 336",
};

// Splitting at the line ends and searching the list matches whole lines only, so a quoted line
// that became part of a longer one counts as missing.
TEST(VelmorRegeltext, HoldsEveryQuotedLineAsALineOfItsOwn) {
    const QString text = QString::fromStdString(velmor_regeltext());
    ASSERT_TRUE(text.endsWith("\r\n"));
    const QStringList zeilen = text.split("\r\n");
    // indexOf gives -1 for a missing line, which is not greater than this start value, so even the
    // first line cannot be missing unnoticed.
    int vorher = -1;
    for (const char* z : Pflichtzeilen) {
        const int at = static_cast<int>(zeilen.indexOf(QString::fromUtf8(z)));
        EXPECT_GT(at, vorher) << "missing or out of order: " << z;
        // Moves forward only. After a missing or misplaced line the following ones are still
        // measured against the last good position, so one mistake does not make them all fail.
        if (at > vorher) vorher = at;
    }
    EXPECT_TRUE(zeilen.first().startsWith("Velmor:"));
    EXPECT_TRUE(text.contains("1 + 1 = 2, 2 + 2 = 4, 3 + 3 = 6"));
    for (const char* faktor : {"9-fachen", "4-fachen", "29-fachen", "14-fachen", "99-fachen",
                               "199-fachen", "10-fachen", "30-fachen", "200-fachen"})
        EXPECT_TRUE(text.contains(faktor)) << faktor;
}

TEST(VelmorRegeltext, BreaksOurOwnLinesOnlyAtASentenceEndAndLeavesWrappingToTheBox) {
    // The rules box wraps long lines itself; a hand break inside a sentence, made for a
    // narrower face, leaves a stub of a line after every wrapped one.
    const QStringList zeilen = QString::fromStdString(velmor_regeltext()).split("\r\n");
    // The quoted lines are fixed word for word and may end without a full stop, so they are exempt
    // from the rule on line ends.
    const auto vorgegeben = [](const QString& z) {
        for (const char* p : Pflichtzeilen)
            if (z == QString::fromUtf8(p)) return true;
        return false;
    };
    // Leaves out the title line and the last entry, and keeps the look at the following line
    // inside the list.
    for (qsizetype i = 1; i + 1 < zeilen.size(); ++i) {
        const QString& z = zeilen[i];
        // A line before an empty one ends its paragraph, so its break cannot cut a sentence that
        // goes on below.
        if (z.isEmpty() || zeilen[i + 1].isEmpty() || vorgegeben(z)) continue;
        EXPECT_TRUE(z.endsWith('.') || z.endsWith(':') || z.endsWith('!')) << z.toStdString();
    }
}

// In the player's face each area line is one row of the rules box; wrapped, lines 3 and 4
// left "bis  9" and "bis 99" alone on a row.
TEST(VelmorRegeltext, EachAreaLineIsOneRowOfTheRulesBox) {
    frm_Regeln f(velmor::info, [] { return QString::fromStdString(velmor_regeltext()); });
    f.show();
    // The rows are counted from the layout, which depends on the real width of the box, so the
    // window must be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    int bereiche = 0;
    for (QTextBlock b = f.txt_Regeln()->document()->begin(); b.isValid(); b = b.next()) {
        // Picks the lines that begin like "1)". The length is tested first because the next two
        // conditions read the first and second character.
        if (b.text().size() < 2 || !b.text()[0].isDigit() || b.text()[1] != ')') continue;
        ++bereiche;
        ASSERT_NE(b.layout(), nullptr);
        EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
    }
    // Without this count the test would pass if no line had matched and nothing had been measured.
    EXPECT_EQ(bereiche, 7);
}

// Fitted label by label, one paragraph of a window came out smaller than the rest.
TEST(VelmorTexte, EveryWindowsTextsFitAndLikeTextsShareOneSize) {
    // Nothing is queued here, as the windows are only shown and no dice are thrown.
    ScriptedRandom zufall;
    frm_Velmor tisch(zufall);
    // These pointers only borrow the windows; the side windows are reached through the table,
    // which must outlive the loop.
    std::vector<Form*> fenster{&tisch, &tisch.erwart().get(), &tisch.werbung().get()};
    for (Form* f : fenster) {
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        expectTextsFitAndGroupsAgree(*f, f->objectName().toStdString());
    }
}

// Returns the first label with exactly this text, or null if there is none, so callers have to
// check before using it. It suits only texts that occur once in the window.
QLabel* label_mit(const Form& f, const QString& text) {
    for (QLabel* l : f.findChildren<QLabel*>())
        if (l->text() == text) return l;
    return nullptr;
}

// The place of a label's top left corner in form units, with its text in UTF-8.
struct Zellort {
    double links, oben;
    const char* text;
};

TEST(VelmorErwart, EveryCellStandsInItsPlace) {
    frm_Erwart f(nullptr);
    EXPECT_EQ(f.windowTitle(), "Erwartungen");
    EXPECT_EQ(f.client()->size(), unitSize(7350, 8490));
    // Down to the remark, descriptions stand at 240, formulas at 3360 and probabilities at 5640.
    // The figures agree with counts over the 216 throws: 66/216 = 11/36 for a single number,
    // 101/216 = 0,46759 for a sum below or above 15, and 1/216 = 0,00463 for a Tinn.
    const Zellort zellen[] = {
        {240, 240, "Chancen für:"},
        {3360, 240, "Formel:"},
        {5640, 240, "Wahrsch.:"},
        {240, 720, "eine Zahl"},
        {3360, 720, "1 - (5/6 *5/6) = 11/36"},
        {5640, 720, "0,30555"},
        {3360, 960, "1/6 * 1/6 = 1/36"},
        {5640, 1200, "0,25"},
        {240, 1560, "Zwei Zahlen in einer Reihe"},
        {3360, 1800, "9 * 1/6 * 1/6 * 6/6 = 1/4"},
        {240, 2160, "Summe 2er Würfel \"=3\", \"=17\""},
        {240, 2400, "Summe 2er Würfel \"=5\", \"=15\""},
        {240, 2760, "Summe 3er Würfel \"<15\", \">15\""},
        {5640, 2760, "0,46759"},
        {240, 3000, "Summe 3er Würfel \"=15\""},
        {3360, 3360, "1/216 + 1/216 = 1/108"},
        {240, 3720, "Tinn:  112, 224, 336"},
        {5640, 3720, "0,00463"},
        {240, 4080, "Bemerkung:"},
        {240, 5040, "Felder [1] und [5]"},
        {2160, 5280, "2/3 * 2/3"},
        {5880, 5280, "-192/216"},
        {3840, 5520, "108/216"},
        {4800, 5760, "+ 4"},
        {4800, 6000, "- 36/216 = - 1/12"},
        {240, 6240, "Felder [1] und [6]"},
        {2160, 6720, "4 * 1/6 * (1/6 * 5/6 + 5/6 * 1/6) + 2 * 1/5 * 5/6"},
        {2160, 7080, "2 * 1/6 * 1/6 + 4 * 1/6 * 1/6 + 1/6"},
        {5880, 7080, "+64/216"},
        {4800, 7320, "- 36/216 = - 1/12"},
    };
    for (const Zellort& z : zellen) {
        const QLabel* l = nullptr;
        // Text and place must match on the same label. The text alone would not do, since "-
        // 36/216 = - 1/12" stands in two rows, at 6000 and at 7320.
        for (QLabel* c : f.findChildren<QLabel*>())
            if (c->text() == QString::fromUtf8(z.text) && c->pos() == unitPoint(z.links, z.oben))
                l = c;
        EXPECT_NE(l, nullptr) << z.text;
    }
    const QLabel* titel = label_mit(f, "Chancen für:");
    // Stops here if the heading is missing, because the next lines read its font.
    ASSERT_NE(titel, nullptr);
    EXPECT_TRUE(titel->font().bold());
    EXPECT_EQ(titel->font().pointSizeF(), 12);
}

TEST(VelmorWerbung, ShowsTheFourTextsAndFictionalContactsOnGreen) {
    frm_Werbung f(nullptr);
    EXPECT_EQ(f.windowTitle(), "Velmor");
    EXPECT_EQ(f.client()->size(), unitSize(4110, 3840));
    EXPECT_EQ(f.client()->palette().color(QPalette::Window), QColor(0, 255, 0));
    const Zellort zeilen[] = {
        {240, 120,
         "Velmor ist ein Glücks-Spiel, ähnlich dem Roulette. Sie setzen auf einige Felder Ihre "
         "Einsätze, die Bank zieht Ihre Einsätze ein und zahlt Ihre Gewinne aus."},
        {240, 1080,
         "Dieses Spiel ist natürlich auch auf einem Spielbrett mit den original Brenk'schen "
         "Würfeln zu spielen."},
        {240, 1680,
         "Das Spielbrett wird aus Leder gefertigt, die Größe des Spielbretts ist nach Wunsch."},
        {240, 2160, "Sollten Sie Interesse daran haben, so kontaktieren Sie mich: "},
    };
    for (int i = 0; i < 4; ++i) {
        // The labels are numbered from 1 and the array from 0, so entry 0 belongs to
        // lbl_Werbung(1).
        auto* l = f.findChild<QLabel*>(QStringLiteral("lbl_Werbung(%1)").arg(i + 1));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->text(), QString::fromUtf8(zeilen[i].text));
        EXPECT_EQ(l->geometry().topLeft(), unitPoint(zeilen[i].links, zeilen[i].oben));
        // All four paragraphs share one width: starting at 240 they end at 3855, which leaves 255
        // units to the right edge of the 4110 wide window.
        EXPECT_EQ(l->width(), px(3615));
    }
    auto* kontakt = f.findChild<QLabel*>("lbl_Werbung(5)");
    ASSERT_NE(kontakt, nullptr);
    // The contact label has an orange ground of its own, unlike the green of the window.
    EXPECT_EQ(kontakt->palette().color(QPalette::Window), QColor(255, 128, 0));
    EXPECT_EQ(kontakt->pos(), unitPoint(240, 2640));
    auto* mail = f.findChild<QLabel*>("lbl_Werbung(6)");
    ASSERT_NE(mail, nullptr);
    // The domain is one reserved for examples, so the address shown can belong to nobody.
    EXPECT_TRUE(mail->text().contains("example.org"));
}

TEST(VelmorSideWindows, NoLabelCutsOffItsText) {
    const frm_Erwart erwart(nullptr);
    const frm_Werbung werbung(nullptr);
    // The casts give both pointers the common base type, without which the braced list has no
    // single element type.
    for (const Form* f : {static_cast<const Form*>(&erwart), static_cast<const Form*>(&werbung)})
        for (const QLabel* l : f->findChildren<QLabel*>()) {
            // The height the text needs when wrapped at the label's present width. Too low a label
            // would lose its last rows.
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
            // Wrapping cannot narrow a text below its longest unbreakable piece, so the width
            // needs a check of its own.
            EXPECT_LE(l->minimumSizeHint().width(), l->width()) << l->text().toStdString();
        }
}

TEST(VelmorSideWindows, NoFormulaIsShrunkBelowTheSmallFontToFit) {
    // The formulas are already set small; a cell too low to wrap a long one squeezed it to an
    // unreadable size instead.
    const frm_Erwart erwart(nullptr);
    for (const QLabel* l : erwart.findChildren<QLabel*>())
        EXPECT_GE(l->font().pointSizeF(), 6) << l->text().toStdString();
}

}  // namespace
