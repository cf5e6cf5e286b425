#include "frm_Werbung.h"

#include <QLabel>

#include "controls.h"

namespace varnelle {

using namespace kit;

namespace {

struct Absatz {
    const char* text;
    double oben, hoehe;
    bool orange;
};

constexpr Absatz absaetze[] = {
    {"Varnelle ist ein Glücks-Spiel, ähnlich dem Roulette. Sie setzen auf  einige Felder Ihre "
     "Einsätze, die Bank zieht Ihre Einsätze ein und zahlt Ihre Gewinne aus.",
     60, 855, false},
    {"Dieses Spiel ist natürlich auch auf einem Spielbrett mit den original Brenk'schen Würfeln "
     "zu spielen.",
     975, 645, false},
    {"Das Spielbrett wird aus Leder gefertigt, die Größe des Spielbretts ist nach Wunsch.", 1680,
     435, false},
    {"Sollten Sie Interesse haben, so kontaktieren Sie mich:", 2175, 435, false},
    {"Varnelle-Werkstatt, Musterweg 1, 12345 Beispielstadt", 2670, 435, true},
    {"E-Mail: varnelle@example.org", 3165, 240, false},
};

}  // namespace

frm_Werbung::frm_Werbung(QWidget* owner) : Form(owner) {
    setObjectName("frm_Werbung");
    setWindowTitle("Varnelle");
    setClientSize(4125, 3420);
    setBackground(rgb(0, 255, 0));
    int i = 0;
    for (const Absatz& a : absaetze) {
        QLabel* l = makeLabel(client(), QStringLiteral("lbl_Werbung(%1)").arg(i++),
                              QString::fromUtf8(a.text), 120, a.oben, 3885, a.hoehe);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (a.orange) setColours(l, rgb(255, 128, 0));
    }
}

}  // namespace varnelle
