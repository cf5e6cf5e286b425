/*
 * Shows a column of fixed paragraphs described by a parameter block. The constructor makes one
 * label per paragraph without text, and sprache_anwenden then fills title and labels, at the start
 * as after each change of language.
 */
#include "textfenster.h"

#include <QLabel>
#include <vector>

#include "common/toolkit/qt_language.h"
#include "controls.h"

namespace kit {

// The window keeps a reference to p, and p only points to its paragraphs, so both must outlive the
// window.
Textfenster::Textfenster(const Textfensterparameter& p, QWidget* owner) : Form(owner), p_(p) {
    setObjectName(p.name);
    setClientSize(p.breite, p.hoehe);
    setBackground(p.hintergrund);
    int i = p.erste;
    for (const Textabsatz& a : p.absaetze) {
        QLabel* l =
            makeLabel(client(), QStringLiteral("%1(%2)").arg(QLatin1String(p.label)).arg(i++),
                      QString(), p.links, a.oben, p.absatzbreite, a.hoehe);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (a.hervorgehoben) setColours(l, p.hervorhebung);
        labels_.push_back(l);
    }
    sprache_anwenden();
}

void Textfenster::sprache_anwenden() {
    setWindowTitle(translated(p_.titel));
    // labels_ and absaetze run in step, one label per paragraph in the same order.
    for (std::size_t i = 0; i < labels_.size(); ++i)
        labels_[i]->setText(translated(p_.absaetze[i].text));
    // Fitting comes after all texts are set, as their length in this language decides the size.
    if (p_.einpassen) fitGroup(labels_, 4);
}

}  // namespace kit
