#include "frm_Werbung.h"

namespace varnelle {

using namespace kit;

namespace {

constexpr Textabsatz Absaetze[] = {
    {QT_TRANSLATE_NOOP(
         "brenk",
         "Varnelle ist ein Glücks-Spiel, ähnlich dem Roulette. Sie setzen auf  einige Felder Ihre "
         "Einsätze, die Bank zieht Ihre Einsätze ein und zahlt Ihre Gewinne aus."),
     60, 855},
    {QT_TRANSLATE_NOOP("brenk",
                       "Dieses Spiel ist natürlich auch auf einem Spielbrett mit den original "
                       "Brenk'schen Würfeln "
                       "zu spielen."),
     975, 645},
    {QT_TRANSLATE_NOOP(
         "brenk",
         "Das Spielbrett wird aus Leder gefertigt, die Größe des Spielbretts ist nach Wunsch."),
     1680, 435},
    {QT_TRANSLATE_NOOP("brenk", "Sollten Sie Interesse haben, so kontaktieren Sie mich:"), 2175,
     435},
    {QT_TRANSLATE_NOOP("brenk", "Varnelle-Werkstatt, Musterweg 1, 12345 Beispielstadt"), 2670, 435,
     true},
    {QT_TRANSLATE_NOOP("brenk", "E-Mail: varnelle@example.org"), 3165, 240},
};

const Textfensterparameter Werbung{
    .titel = "Varnelle",
    .breite = 4125,
    .hoehe = 3420,
    .absaetze = Absaetze,
    .links = 120,
    .absatzbreite = 3885,
};

}  // namespace

frm_Werbung::frm_Werbung(QWidget* owner) : Textfenster(Werbung, owner) {}

}  // namespace varnelle
