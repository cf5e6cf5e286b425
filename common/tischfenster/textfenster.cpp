/*
 * Builds a window of static paragraphs in one pass: size and background first, then a wrapped
 * label for each paragraph, gathered so that the optional fitting can treat them as one group.
 */
#include "textfenster.h"

#include <QLabel>
#include <vector>

#include "controls.h"

namespace kit {

Textfenster::Textfenster(const Textfensterparameter& p, QWidget* owner) : Form(owner) {
    setObjectName(p.name);
    setWindowTitle(p.titel);
    setClientSize(p.breite, p.hoehe);
    setBackground(p.hintergrund);
    std::vector<QLabel*> labels;
    // With erste = 1 the first label is named lbl_Werbung(1) by default.
    int i = p.erste;
    for (const Textabsatz& a : p.absaetze) {
        QLabel* l =
            makeLabel(client(), QStringLiteral("%1(%2)").arg(QLatin1String(p.label)).arg(i++),
                      QString::fromUtf8(a.text), p.links, a.oben, p.absatzbreite, a.hoehe);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (a.hervorgehoben) setColours(l, p.hervorhebung);
        labels.push_back(l);
    }
    if (p.einpassen) fitGroup(labels, 4);
}

}  // namespace kit
