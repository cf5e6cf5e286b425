#include "frm_Erwart.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <array>

#include "common/toolkit/qt_language.h"
#include "controls.h"
#include "units.h"

namespace varnelle {

using namespace kit;

namespace {

using Zeile = std::array<const char*, 5>;

struct Tabelle {
    const char* name;  // object name prefix of its cells
    Rgb farbe;
    double oben;
    std::array<Zeile, 5> zeilen;  // header, three cases, the bold result line
};

const std::array<Tabelle, 2> tabellen{{
    {"lbl_Felder_1_5",
     rgb(128, 128, 255),
     840,
     {{
         {QT_TRANSLATE_NOOP("brenk", "Felder [1] und [5]"), QT_TRANSLATE_NOOP("brenk", "Formel"),
          QT_TRANSLATE_NOOP("brenk", "Wahrscheinlichkeit"),
          QT_TRANSLATE_NOOP("brenk", "Auszahlung"), QT_TRANSLATE_NOOP("brenk", "Erwartung")},
         {QT_TRANSLATE_NOOP("brenk", "Spieler verliert"), "2/3 * 2/3", "96/216", "-1", "-96/216"},
         {QT_TRANSLATE_NOOP("brenk", "eine Zahl gewinnt"), "4 * 1/6 * 5/6 - 2/36", "108/216",
          "+1/2", "+54/216"},
         {QT_TRANSLATE_NOOP("brenk", "zwei Zahlen gewinnen"), "2 * 1/6 * 1/6", "12/216", "+2",
          "+24/216"},
         {"", "", "", "", "- 18/216 = - 1/ 12"},
     }}},
    {"lbl_Felder_1_6",
     Gruen,
     2220,
     {{
         {QT_TRANSLATE_NOOP("brenk", "Felder [1] und [6]"), QT_TRANSLATE_NOOP("brenk", "Formel"),
          QT_TRANSLATE_NOOP("brenk", "Wahrscheinlichkeit"),
          QT_TRANSLATE_NOOP("brenk", "Auszahlung"), QT_TRANSLATE_NOOP("brenk", "Erwartung")},
         {QT_TRANSLATE_NOOP("brenk", "Spieler verliert"), "2/3 * 5/6 * 5/6", "100/216", "-1",
          "-100/216"},
         {QT_TRANSLATE_NOOP("brenk", "eine Zahl gewinnt"),
          "4 * 1/6 * (1/6 * 5/6 + 5/6 * 1/6) + 2* 1/5 * 5/6", "100/216", "+1/2", "+50/216"},
         {QT_TRANSLATE_NOOP("brenk", "zwei Zahlen gewinnen"), "2 * 1/6 * 1/6 + 4 * 1/6 * 1/6 * 1/6",
          "16/216", "+2", "+32/216"},
         {"", "", "", "", "- 18/216 = - 1/ 12"},
     }}},
}};

constexpr double Links = 60, Breite = 10095, Zeilenhoehe = 255, Spaltenabstand = 105;
constexpr double Tabellenpunkte = 7.5;

QLabel* textzeile(QWidget* parent, const QString& name, const char* text, double oben,
                  double hoehe) {
    QLabel* l = makeLabel(parent, name, translated(text), Links, oben, Breite, hoehe);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

constexpr size_t Kopf = 0, Ergebnis = 4, Erwartung = 4;

bool fett(size_t zeile) {
    return zeile == Kopf || zeile == Ergebnis;
}

QFont zellenschrift(const QFont& basis, size_t zeile) {
    QFont f = basis;
    f.setPointSizeF(Tabellenpunkte);
    f.setBold(fett(zeile));
    return f;
}

}  // namespace

frm_Erwart::frm_Erwart(QWidget* owner) : Form(owner) {
    setObjectName("frm_Erwart");
    setClientSize(10215, 3990);
    setBackground(Silber);
    aufbauen();
}

void frm_Erwart::sprache_anwenden() {
    // The columns follow the widths of the texts: the table is laid out anew.
    qDeleteAll(client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    aufbauen();
}

void frm_Erwart::aufbauen() {
    setWindowTitle(translated(QT_TRANSLATE_NOOP("brenk", "Erwartung")));

    QLabel* hinweis = textzeile(
        client(), "lbl_Hinweis",
        QT_TRANSLATE_NOOP(
            "brenk",
            "Die Wahrscheinlichkeit zu gewinnen,  kann für zwei Zahlen unterschiedlich hoch sein "
            "(blaue Felder (zB: 1 + 5), übrige Felder (zB: 1 + 6)), trotzdem sind deren "
            "Erwartungen gleich:"),
        60, 480);
    hinweis->setWordWrap(true);
    textzeile(
        client(), "lbl_Vergleich",
        QT_TRANSLATE_NOOP("brenk",
                          "Vergleich zwischen den Feldern [1] und [5] zu den Feldern [1] und [6]:"),
        555, Zeilenhoehe);

    // A column starts where the widest cell of the column before ends. The result line stands
    // alone on its row and reaches left from the right edge, so it does not widen a column.
    std::array<double, 5> spalte{};
    double x = 60;
    for (size_t s = 0; s < spalte.size(); ++s) {
        spalte[s] = x;
        int breiteste = 0;
        for (const Tabelle& t : tabellen)
            for (size_t z = 0; z < Ergebnis; ++z)
                breiteste = std::max(breiteste, QFontMetrics(zellenschrift(client()->font(), z))
                                                    .horizontalAdvance(translated(t.zeilen[z][s])));
        x += units(breiteste + 1) + Spaltenabstand;
    }
    const double rechts = Breite - 60;

    for (const Tabelle& t : tabellen) {
        QLabel* band = makeLabel(client(), QString::fromLatin1(t.name), QString(), Links, t.oben,
                                 Breite, Zeilenhoehe * static_cast<double>(t.zeilen.size()));
        setColours(band, t.farbe);
        for (size_t z = 0; z < t.zeilen.size(); ++z)
            for (size_t s = 0; s < spalte.size(); ++s) {
                const bool ergebnis = z == Ergebnis && s == Erwartung;
                const double links = ergebnis ? spalte[Erwartung - 1] : spalte[s];
                const double ende = s + 1 < spalte.size() ? spalte[s + 1] - Spaltenabstand : rechts;
                QLabel* zelle = makeLabel(
                    band, QStringLiteral("%1(%2,%3)").arg(QLatin1String(t.name)).arg(z).arg(s),
                    translated(t.zeilen[z][s]), links, Zeilenhoehe * static_cast<double>(z),
                    ende - links, Zeilenhoehe);
                zelle->setTextFormat(Qt::PlainText);
                zelle->setFont(zellenschrift(zelle->font(), z));
                // Expectations are numbers: they line up on the right.
                if (s == Erwartung) zelle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
    }

    QLabel* pasch = textzeile(client(), "lbl_Pasch",
                              QT_TRANSLATE_NOOP("brenk",
                                                "Die Wahrscheinlichkeit für einen bestimmten Pasch "
                                                "auf der Diagonalen  beträgt     1/36"),
                              3600, 300);
    setColours(pasch, Rot);
    pasch->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace varnelle
