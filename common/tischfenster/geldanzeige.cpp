/*
 * Builds and writes the three money displays of a table, each a coloured label with a box for its
 * amount. One index runs through the name tables, the given places and the stored pointers, so the
 * order Einsatz, Gewinn, Kredit must stay the same in all of them and in the enum Feld. The
 * constructor makes the controls first and then lets texte_setzen fill in the words, which can run
 * again whenever the language changes without touching an amount.
 */
#include "geldanzeige.h"

#include "common/toolkit/qt_language.h"
#include "controls.h"

namespace kit {

void einsatz_beschreiben(QPushButton* feld, int einsatz) {
    // Tischfenster::einsatz_ansagen speaks this description, so it must be current before a stake
    // is announced. A stake of 5 fills %1 with 5; 0 or less gives the text for no stake.
    feld->setAccessibleDescription(
        einsatz > 0 ? translated(QT_TRANSLATE_NOOP("brenk", "Einsatz %1 Euro")).arg(einsatz)
                    : translated(QT_TRANSLATE_NOOP("brenk", "kein Einsatz")));
}

QLabel* makeTischlabel(QWidget* parent, const QString& name, const QString& caption, double left,
                       double top, double width, double height, Rgb hintergrund, Rgb schrift) {
    QLabel* l = makeLabel(parent, name, caption, left, top, width, height);
    setColours(l, hintergrund, schrift);
    return l;
}

namespace {

// Parts of object names, the same in every language: index 1 gives lbl_Gewinn and txt_Gewinn.
constexpr const char* Namen[3] = {"Einsatz", "Gewinn", "Kredit"};
// Only marked for translation here; texte_setzen looks them up in the language shown at that
// moment.
constexpr const char* Beschriftungen[3] = {QT_TRANSLATE_NOOP("brenk", "Einsatz"),
                                           QT_TRANSLATE_NOOP("brenk", "Gewinn"),
                                           QT_TRANSLATE_NOOP("brenk", "Kredit")};

}  // namespace

Geldanzeige::Geldanzeige(QWidget* client, const Geldparameter& p) {
    for (int i = 0; i < 3; ++i) {
        const Geldfeld& f = p.felder[static_cast<std::size_t>(i)];
        const QString name = QString::fromLatin1(Namen[i]);
        labels_[static_cast<std::size_t>(i)] =
            makeTischlabel(client, "lbl_" + name, name, f.label_links, f.label_oben, f.label_breite,
                           f.label_hoehe, p.label_hintergrund, p.label_schrift);
        setFontSize(labels_[static_cast<std::size_t>(i)], p.label_punkte);
        QLineEdit* box =
            makeDisplayBox(client, "txt_" + name, f.links, f.oben, f.breite, f.hoehe,
                           Qt::AlignRight | Qt::AlignVCenter, p.box_hintergrund, p.box_schrift);
        setFontSize(box, p.box_punkte, p.box_fett);
        boxen_[static_cast<std::size_t>(i)] = box;
    }
    texte_setzen();
}

void Geldanzeige::texte_setzen() {
    for (std::size_t i = 0; i < 3; ++i) {
        const QString text = translated(Beschriftungen[i]);
        labels_[i]->setText(text);
        // The box holds nothing but a number, so a screen reader takes its name from the label's
        // words.
        boxen_[i]->setAccessibleName(text);
    }
}

void Geldanzeige::zeigen(Feld f, std::int32_t betrag) {
    boxen_[f]->setText(QString::number(betrag));
}

void Geldanzeige::leeren(Feld f) {
    boxen_[f]->clear();
}

}  // namespace kit
