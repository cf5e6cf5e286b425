/*
 * Puts a Wurfliste on screen as rows of three boxes, with a separate box for the count of throws.
 * Changes go to the list first, and zeigen() then copies its state into the boxes, which hold no
 * state of their own. The count box is written separately and is not part of that copy. A free
 * function at the end fits a scale label's letter spacing and indent to the bars of a chart.
 */
#include "wurflistenanzeige.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cassert>

#include "common/toolkit/qt_language.h"
#include "controls.h"
#include "geldanzeige.h"
#include "units.h"

namespace kit {

Wurflistenanzeige::Wurflistenanzeige(QWidget* client, const Listenparameter& p) : liste_(p.zeilen) {
    for (int r = 1; r <= p.zeilen; ++r) {
        std::array<QLineEdit*, 3> zeile{};
        for (int k = 1; k <= 3; ++k) {
            // Row 2, die 3 of "Txt_Wurf_" becomes "Txt_Wurf_2(3)".
            const QString name =
                QStringLiteral("%1%2(%3)").arg(QLatin1String(p.name)).arg(r).arg(k);
            zeile[static_cast<std::size_t>(k - 1)] =
                makeDisplayBox(client, name, p.links[static_cast<std::size_t>(k - 1)],
                               p.oben + p.zeilenabstand * (r - 1), p.breite, p.hoehe,
                               Qt::AlignCenter, Listenweiss, Schwarz);
        }
        boxen_.push_back(zeile);
    }
    spiel_nr_ = makeDisplayBox(client, "txt_Spiel_Nr", p.nr_links, p.nr_oben, p.nr_breite,
                               p.nr_hoehe, Qt::AlignRight | Qt::AlignVCenter, Listenweiss, Schwarz);
    // Has to come last, as it writes to every box made above.
    texte_setzen();
}

void Wurflistenanzeige::texte_setzen() {
    const QString box = translated(QT_TRANSLATE_NOOP("brenk", "Wurf %1, Würfel %2"));
    for (std::size_t r = 0; r < boxen_.size(); ++r)
        for (std::size_t k = 0; k < 3; ++k)
            boxen_[r][k]->setAccessibleName(box.arg(r + 1).arg(k + 1));
    spiel_nr_->setAccessibleName(translated(QT_TRANSLATE_NOOP("brenk", "Anzahl der Würfe")));
}

QLineEdit* Wurflistenanzeige::box(int r, int k) const {
    // Both numbers count from 1, while the containers behind them count from 0.
    assert(r >= 1 && r <= liste_.zeilen() && k >= 1 && k <= 3);
    return boxen_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k - 1)];
}

// Rewrites every row, because one throw into a full list moves them all.
void Wurflistenanzeige::zeigen() {
    for (int r = 1; r <= liste_.zeilen(); ++r) {
        const Wurflistenzeile& z = liste_.zeile(r);
        for (int k = 1; k <= 3; ++k) {
            QLineEdit* b = box(r, k);
            b->setText(z.belegt ? QString::number(z.werte[static_cast<std::size_t>(k - 1)])
                                : QString());
            setColours(b, z.markiert ? Listenmarke : Listenweiss);
        }
    }
}

void Wurflistenanzeige::leeren() {
    spiel_nr_->clear();
    liste_.leeren();
    zeigen();
}

void Wurflistenanzeige::Spiel_Nr_zeigen(int Spiel_Nr) {
    spiel_nr_->setText(QString::number(Spiel_Nr));
}

void Wurflistenanzeige::liste_eintragen(int Spiel_Nr, const Wurf& wurf) {
    liste_.eintragen(Spiel_Nr, wurf);
    zeigen();
}

void Wurflistenanzeige::eintragen(int Spiel_Nr, const Wurf& wurf) {
    Spiel_Nr_zeigen(Spiel_Nr);
    liste_eintragen(Spiel_Nr, wurf);
}

void skala_ausrichten(QLabel* skala, double skala_links, const Wurfdiagramm& diagramm, int erstes,
                      int schritt) {
    // Letter spacing that puts one bar step under `schritt` characters of the text.
    const QString text = skala->text();
    QFont f = skala->font();
    // Spacing left by an earlier call would otherwise count in the widths measured below.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const QFontMetricsF fm(f);
    const double stufe = diagramm.parameter().balken_dx / unitsPerPixel;
    // With a bar step of 20 pixels and two characters 12 pixels wide together, each gets (20 - 12)
    // / 2 = 4 pixels more. schritt must not be 0.
    const double zwischenraum =
        (stufe - fm.horizontalAdvance(text.mid(erstes, schritt))) / static_cast<double>(schritt);
    f.setLetterSpacing(QFont::AbsoluteSpacing, zwischenraum);
    skala->setFont(f);
    // fm measures without spacing, so the gaps after the leading characters are added here.
    const double vor_ziffer = fm.horizontalAdvance(text.left(erstes)) + erstes * zwischenraum;
    const double ziffer = fm.horizontalAdvance(text.mid(erstes, 1));
    const double mitte = (diagramm.balken_x(1) - skala_links) / unitsPerPixel;
    const double einzug = mitte - vor_ziffer - ziffer / 2;
    skala->setMargin(0);
    // QLabel takes a negative indent as a request to choose its own, hence the floor of 0.
    skala->setIndent(std::max(0, static_cast<int>(std::lround(einzug))));
    skala->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kit
