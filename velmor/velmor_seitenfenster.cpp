/*
 * Builds Velmor's two side windows: a table of odds and expectations, and a short text about the
 * game. The first is driven by data: Erwartzellen holds place, text and font of each cell, the
 * constructor makes one label per entry, and sprache_anwenden fills and fits the labels. That
 * method pairs labels and cells by position, so zellen_ must keep the order of the table. The
 * second window leaves its building to Textfenster, which gets paragraphs and measures from
 * Werbung.
 */
#include "velmor_seitenfenster.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <vector>

#include "common/toolkit/qt_language.h"
#include "controls.h"
#include "units.h"

namespace velmor {

using namespace kit;

namespace {

// One cell of the odds window, placed in units. The figures are written out, not computed, so
// related cells have to be kept in step by hand. In the comparison of two bets the chances add up
// to 216/216 and the expectations to the same sum: for [1] and [5], 96 + 108 + 12 = 216 and -192 +
// 108 + 48 = -36; for [1] and [6], 100 + 100 + 16 = 216 and -200 + 100 + 64 = -36.
struct Zelle {
    double links, oben, breite, hoehe;
    const char* text;
    double punkte;
    bool fett;
    // Defaults to false, so only the two result cells have to give it.
    bool rechtsbuendig = false;
};

// The sizes double as group marks: the constructor compares them with == to sort the labels. A
// cell with some other size, such as 7, would join the body text group and be shrunk with it.
constexpr double Normal = 8.25, Titel = 12, Klein = 6;

// frm_Erwart's cells, in reading order.
constexpr Zelle Erwartzellen[] = {
    {240, 240, 3000, 300, QT_TRANSLATE_NOOP("brenk", "Chancen für:"), Titel, true},
    {3360, 240, 2160, 300, QT_TRANSLATE_NOOP("brenk", "Formel:"), Titel, true},
    {5640, 240, 1500, 300, QT_TRANSLATE_NOOP("brenk", "Wahrsch.:"), Titel, true},

    {240, 720, 3000, 240, QT_TRANSLATE_NOOP("brenk", "eine Zahl"), Normal, false},
    {3360, 720, 2160, 240, "1 - (5/6 *5/6) = 11/36", Normal, false},
    {5640, 720, 1500, 240, "0,30555", Normal, false},
    {240, 960, 3000, 240, QT_TRANSLATE_NOOP("brenk", "ein bestimmter Pasch"), Normal, false},
    {3360, 960, 2160, 240, "1/6 * 1/6 = 1/36", Normal, false},
    {5640, 960, 1500, 240, "0,02778", Normal, false},
    {240, 1200, 3000, 240, QT_TRANSLATE_NOOP("brenk", "irgendein Pasch"), Normal, false},
    {3360, 1200, 2160, 240, "1/6 + 1/2 * 1/6 = 1/4", Normal, false},
    {5640, 1200, 1500, 240, "0,25", Normal, false},
    {240, 1560, 3000, 240, QT_TRANSLATE_NOOP("brenk", "Zwei Zahlen in einer Reihe"), Normal, false},
    {3360, 1560, 2160, 240, "1/6 * 1/6 * 6 = 1/6", Normal, false},
    {5640, 1560, 1500, 240, "0,16667", Normal, false},
    {240, 1800, 3000, 240, QT_TRANSLATE_NOOP("brenk", "Zwei Zahlen in einer Spalte"), Normal,
     false},
    {3360, 1800, 2160, 240, "9 * 1/6 * 1/6 * 6/6 = 1/4", Normal, false},
    {5640, 1800, 1500, 240, "0,25", Normal, false},
    {240, 2160, 3000, 240, QT_TRANSLATE_NOOP("brenk", "Summe 2er Würfel \"=3\", \"=17\""), Normal,
     false},
    {3360, 2160, 2160, 240, "3 * 6/216 = 1/12", Normal, false},
    {5640, 2160, 1500, 240, "0,08333", Normal, false},
    {240, 2400, 3000, 240, QT_TRANSLATE_NOOP("brenk", "Summe 2er Würfel \"=5\", \"=15\""), Normal,
     false},
    {3360, 2400, 2160, 240, "6 * 6/216 = 1/6", Normal, false},
    {5640, 2400, 1500, 240, "0,16667", Normal, false},
    {240, 2760, 3000, 240, QT_TRANSLATE_NOOP("brenk", "Summe 3er Würfel \"<15\", \">15\""), Normal,
     false},
    {3360, 2760, 2160, 240, "101/216", Normal, false},
    {5640, 2760, 1500, 240, "0,46759", Normal, false},
    {240, 3000, 3000, 240, QT_TRANSLATE_NOOP("brenk", "Summe 3er Würfel \"=15\""), Normal, false},
    {3360, 3000, 2160, 240, "14/216", Normal, false},
    {5640, 3000, 1500, 240, "0,06481", Normal, false},
    {240, 3360, 3000, 240, QT_TRANSLATE_NOOP("brenk", "Sequenzen: 123, ..., 789"), Normal, false},
    {3360, 3360, 2160, 240, "1/216 + 1/216 = 1/108", Normal, false},
    {5640, 3360, 1500, 240, "0,00926", Normal, false},
    {240, 3720, 3000, 240, QT_TRANSLATE_NOOP("brenk", "Tinn:  112, 224, 336"), Normal, false},
    {3360, 3720, 2160, 240, "1/216", Normal, false},
    {5640, 3720, 1500, 240, "0,00463", Normal, false},

    {240, 4080, 6870, 240, QT_TRANSLATE_NOOP("brenk", "Bemerkung:"), Normal, true},
    {240, 4320, 6870, 480,
     QT_TRANSLATE_NOOP(
         "brenk",
         "Obwohl die Wahrscheinlichkeiten zu gewinnen für zwei Zahlen unterschiedlich hoch sein "
         "kann, sind doch deren Erwartungen gleich:"),
     Normal, false},
    {240, 4800, 6870, 240,
     QT_TRANSLATE_NOOP("brenk",
                       "Vergleich zwischen den Feldern [1] und [5] zu den Feldern [1] und [6]:"),
     Normal, false},

    {240, 5040, 1900, 240, QT_TRANSLATE_NOOP("brenk", "Felder [1] und [5]"), Normal, true},
    {2160, 5040, 1660, 240, QT_TRANSLATE_NOOP("brenk", "Formel"), Normal, true},
    {3840, 5040, 940, 240, QT_TRANSLATE_NOOP("brenk", "Wahrsch."), Normal, true},
    {4800, 5040, 1060, 240, QT_TRANSLATE_NOOP("brenk", "Auszahlung"), Normal, true},
    {5880, 5040, 1350, 240, QT_TRANSLATE_NOOP("brenk", "Erwartung"), Normal, true},
    {240, 5280, 1900, 240, QT_TRANSLATE_NOOP("brenk", "Spieler verliert"), Normal, false},
    {2160, 5280, 1660, 240, "2/3 * 2/3", Klein, false},
    {3840, 5280, 940, 240, "96/216", Normal, false},
    {4800, 5280, 1060, 240, "- 2", Normal, false},
    {5880, 5280, 1350, 240, "-192/216", Normal, false},
    {240, 5520, 1900, 240, QT_TRANSLATE_NOOP("brenk", "Eine Zahl gewinnt"), Normal, false},
    {2160, 5520, 1660, 240, "4 * 1/6 * 5/6 - 2/36", Klein, false},
    {3840, 5520, 940, 240, "108/216", Normal, false},
    {4800, 5520, 1060, 240, "+ 1", Normal, false},
    {5880, 5520, 1350, 240, "+108/216", Normal, false},
    {240, 5760, 1900, 240, QT_TRANSLATE_NOOP("brenk", "Beide Zahlen gewinnen"), Normal, false},
    {2160, 5760, 1660, 240, "2 * 1/6 * 1/6", Klein, false},
    {3840, 5760, 940, 240, "12/216", Normal, false},
    {4800, 5760, 1060, 240, "+ 4", Normal, false},
    {5880, 5760, 1350, 240, "+48/216", Normal, false},
    {4800, 6000, 2430, 240, "- 36/216 = - 1/12", Normal, true, true},

    {240, 6240, 1900, 240, QT_TRANSLATE_NOOP("brenk", "Felder [1] und [6]"), Normal, true},
    {2160, 6240, 1660, 240, QT_TRANSLATE_NOOP("brenk", "Formel"), Normal, true},
    {3840, 6240, 940, 240, QT_TRANSLATE_NOOP("brenk", "Wahrsch."), Normal, true},
    {4800, 6240, 1060, 240, QT_TRANSLATE_NOOP("brenk", "Auszahlung"), Normal, true},
    {5880, 6240, 1350, 240, QT_TRANSLATE_NOOP("brenk", "Erwartung"), Normal, true},
    {240, 6480, 1900, 240, QT_TRANSLATE_NOOP("brenk", "Spieler verliert"), Normal, false},
    {2160, 6480, 1660, 240, "2/3 * 5/6 * 5/6", Klein, false},
    {3840, 6480, 940, 240, "100/216", Normal, false},
    {4800, 6480, 1060, 240, "- 2", Normal, false},
    {5880, 6480, 1350, 240, "-200/216", Normal, false},
    {240, 6720, 1900, 360, QT_TRANSLATE_NOOP("brenk", "Eine Zahl gewinnt"), Normal, false},
    {2160, 6720, 1660, 360, "4 * 1/6 * (1/6 * 5/6 + 5/6 * 1/6) + 2 * 1/5 * 5/6", Klein, false},
    {3840, 6720, 940, 240, "100/216", Normal, false},
    {4800, 6720, 1060, 240, "+ 1", Normal, false},
    {5880, 6720, 1350, 240, "+100/216", Normal, false},
    {240, 7080, 1900, 240, QT_TRANSLATE_NOOP("brenk", "Beide Zahlen gewinnen"), Normal, false},
    // Two lines deep, down beside the result, which stands right of the formula column.
    {2160, 7080, 1660, 360, "2 * 1/6 * 1/6 + 4 * 1/6 * 1/6 + 1/6", Klein, false},
    {3840, 7080, 940, 240, "16/216", Normal, false},
    {4800, 7080, 1060, 240, "+ 4", Normal, false},
    {5880, 7080, 1350, 240, "+64/216", Normal, false},
    {4800, 7320, 2430, 240, "- 36/216 = - 1/12", Normal, true, true},

    {240, 7560, 6870, 480,
     QT_TRANSLATE_NOOP(
         "brenk",
         "Das heißt, dass beim Spiel auf [1] und [5] eine geringere Wahrscheinlichkeit für die "
         "hohen Doppel - Gewinne besteht, diese werden aber durch häufigere Gewinne mit einer Zahl "
         "wieder ausgeglichen."),
     Normal, false},
    {240, 8040, 6870, 400,
     QT_TRANSLATE_NOOP(
         "brenk",
         "Das Spiel auf die Felder [1] und [5] ist also weniger riskant, als das Spiel auf die "
         "Felder [1] und [6]"),
     Normal, false},
};

// Makes the label without its text, which sprache_anwenden supplies, so that a change of language
// can reuse the labels. Wrapping is on for the long remarks and for the formula cells 360 units
// deep, which take more than one line.
QLabel* zelle(QWidget* parent, const QString& name, const Zelle& z) {
    QLabel* l = makeLabel(parent, name, QString(), z.links, z.oben, z.breite, z.hoehe);
    setFontSize(l, z.punkte, z.fett);
    l->setWordWrap(true);
    // Results stand flush with the right edge of the last column.
    l->setAlignment((z.rechtsbuendig ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    return l;
}

// Read as top and height, the two numbers leave 60 units between paragraphs: 120 + 900 = 1020, and
// the next starts at 1080. A paragraph made taller therefore moves those below it. The last ends
// at 3240 + 480 = 3720, inside the window height of 3840 set in Werbung.
constexpr Textabsatz Werbeabsaetze[] = {
    {QT_TRANSLATE_NOOP(
         "brenk",
         "Velmor ist ein Glücks-Spiel, ähnlich dem Roulette. Sie setzen auf einige Felder Ihre "
         "Einsätze, die Bank zieht Ihre Einsätze ein und zahlt Ihre Gewinne aus."),
     120, 900},
    {QT_TRANSLATE_NOOP("brenk",
                       "Dieses Spiel ist natürlich auch auf einem Spielbrett mit den original "
                       "Brenk'schen Würfeln "
                       "zu spielen."),
     1080, 540},
    {QT_TRANSLATE_NOOP(
         "brenk",
         "Das Spielbrett wird aus Leder gefertigt, die Größe des Spielbretts ist nach Wunsch."),
     1680, 420},
    {QT_TRANSLATE_NOOP("brenk", "Sollten Sie Interesse daran haben, so kontaktieren Sie mich: "),
     2160, 420},
    {QT_TRANSLATE_NOOP("brenk", "Spielwerkstatt Beispiel, Musterweg 1, 12345 Musterstadt"), 2640,
     540, true},
    {QT_TRANSLATE_NOOP("brenk", "E-Mail: velmor@example.org"), 3240, 480},
};

// The paragraphs span 240 + 3615 = 3855 of the 4110 units of width, which leaves 255 at the right,
// close to the 240 at the left.
const Textfensterparameter Werbung{
    .titel = "Velmor",
    .breite = 4110,
    .hoehe = 3840,
    .absaetze = Werbeabsaetze,
    .links = 240,
    .absatzbreite = 3615,
    .erste = 1,
    .einpassen = true,
};

}  // namespace

frm_Erwart::frm_Erwart(QWidget* owner) : Form(owner) {
    setObjectName("frm_Erwart");
    // Has to hold the outermost cells: the last column ends at 5880 + 1350 = 7230 and the lowest
    // remark at 8040 + 400 = 8440. A cell added below needs a taller window.
    setClientSize(7350, 8490);
    // The palette is read once, here; sprache_anwenden leaves the background alone.
    setBackground(fromQColor(QApplication::palette().color(QPalette::Button)));
    int i = 0;
    for (const Zelle& z : Erwartzellen) {
        // Names count from 0 in table order, so a cell inserted in the middle renames the labels
        // after it.
        QLabel* l = zelle(client(), QStringLiteral("lbl_Erwart(%1)").arg(i++), z);
        (z.punkte == Titel ? titel_ : z.punkte == Klein ? formeln_ : text_).push_back(l);
        zellen_.push_back(l);
    }
    // Has to come after the loop: it works through zellen_ and the three groups, and text_.front()
    // requires at least one body text cell.
    sprache_anwenden();
}

// Gives the window its texts in the current language and can be run again after a change. The
// order matters: texts and full font sizes first, then the fitting of the groups, which depends on
// both, and last the baselines, which depend on the fitted fonts.
void frm_Erwart::sprache_anwenden() {
    setWindowTitle(translated(QT_TRANSLATE_NOOP("brenk", "Erwartungen")));
    for (std::size_t i = 0; i < zellen_.size(); ++i) {
        const Zelle& z = Erwartzellen[i];
        zellen_[i]->setText(translated(z.text));
        // Puts back the size from the table, since an earlier run may have shrunk it. Without
        // this, a language with long words would leave its small fonts to the next language, even
        // where the shorter texts fit at full size.
        setFontSize(zellen_[i], z.punkte, z.fett);
    }
    // The titles, the body text and the formulas are three groups: where one cell of a
    // group needs a smaller font, the whole group gets it.
    for (const auto* gruppe : {&titel_, &text_, &formeln_}) fitGroup(*gruppe, 4);
    // The small formulas stand on the baseline of the text beside them, not above it.
    const int grundlinie = QFontMetrics(text_.front()->font()).ascent();
    // Cells are aligned to the top, so a smaller font would have its baseline higher. The top
    // margin makes up the difference in ascent: with 11 pixels for the body text and 8 for a
    // formula, the formula moves down by 3. The maximum with 0 avoids a negative margin where the
    // body text has shrunk below the formulas. The margin is set, not added to, so repeated runs
    // do not pile up.
    for (QLabel* l : formeln_)
        l->setContentsMargins(0, std::max(0, grundlinie - QFontMetrics(l->font()).ascent()), 0, 0);
}

// Adds nothing of its own; a change to this window's text or measures belongs in Werbeabsaetze or
// Werbung.
frm_Werbung::frm_Werbung(QWidget* owner) : Textfenster(Werbung, owner) {}

}  // namespace velmor
