/*
 * Builds a table's three money displays from one parameter record and writes amounts into them.
 * The constructor makes label and box in pairs and keeps plain pointers to them; zeigen() and
 * leeren() later reach a box by its Feld value.
 */
#include "geldanzeige.h"

#include "controls.h"

namespace kit {

// A stake of 5 reads "Einsatz 5 Euro"; 0 or less reads "kein Einsatz".
void einsatz_beschreiben(QPushButton* feld, int einsatz) {
    feld->setAccessibleDescription(einsatz > 0 ? QStringLiteral("Einsatz %1 Euro").arg(einsatz)
                                               : QStringLiteral("kein Einsatz"));
}

QLabel* makeTischlabel(QWidget* parent, const QString& name, const QString& caption, double left,
                       double top, double width, double height, Rgb hintergrund, Rgb schrift) {
    QLabel* l = makeLabel(parent, name, caption, left, top, width, height);
    setColours(l, hintergrund, schrift);
    return l;
}

Geldanzeige::Geldanzeige(QWidget* client, const Geldparameter& p) {
    // The order must match enum Feld and p.felder: index 1 makes lbl_Gewinn and txt_Gewinn at the
    // place given in felder[1].
    static const char* const namen[3] = {"Einsatz", "Gewinn", "Kredit"};
    for (int i = 0; i < 3; ++i) {
        const Geldfeld& f = p.felder[static_cast<std::size_t>(i)];
        const QString name = QString::fromLatin1(namen[i]);
        labels_[static_cast<std::size_t>(i)] =
            makeTischlabel(client, "lbl_" + name, name, f.label_links, f.label_oben, f.label_breite,
                           f.label_hoehe, p.label_hintergrund, p.label_schrift);
        setFontSize(labels_[static_cast<std::size_t>(i)], p.label_punkte);
        QLineEdit* box =
            makeDisplayBox(client, "txt_" + name, f.links, f.oben, f.breite, f.hoehe,
                           Qt::AlignRight | Qt::AlignVCenter, p.box_hintergrund, p.box_schrift);
        setFontSize(box, p.box_punkte, p.box_fett);
        box->setAccessibleName(name);
        boxen_[static_cast<std::size_t>(i)] = box;
    }
}

// f is used as the index without a check.
void Geldanzeige::zeigen(Feld f, std::int32_t betrag) {
    boxen_[f]->setText(QString::number(betrag));
}

// Leaves the box blank, which differs from zeigen(f, 0), where a 0 stands in it.
void Geldanzeige::leeren(Feld f) {
    boxen_[f]->clear();
}

}  // namespace kit
