/*
 * Breaks the translated rules into lines that fit the canvas, in the largest font size tried that
 * also fits its height, and prints them on each paint request. Fitting runs at construction and on
 * a language switch, not while painting, so zeilen_ and schrift_ hold still in between.
 */
#include "frm_Regeln.h"

#include <QStringList>

#include "canvas.h"
#include "common/toolkit/qt_language.h"
#include "units.h"
#include "zantor_regeltext.h"

namespace zantor {

using namespace kit;

namespace {

constexpr Rgb hellgruen = rgb(128, 255, 128);
constexpr double Schrift = 8.25;
constexpr double kleinste_Schrift = 6;
// Room kept free at the right edge, in units.
constexpr double Rand = 60;

}  // namespace

frm_Regeln::frm_Regeln(QWidget* owner) : Form(owner) {
    setObjectName("frm_Regeln");
    setOuterSize(4485, 6180);
    setBackground(Schwarz);
    Canvas& b = canvas();
    b.setTextColour(hellgruen);
    connect(&b, &Canvas::paintRequested, this, &frm_Regeln::Form_Paint);
    // Comes last because the fitting measures the canvas, which needs its final size.
    sprache_anwenden();
}

void frm_Regeln::sprache_anwenden() {
    setWindowTitle(translated(QT_TRANSLATE_NOOP("brenk", "ZANTOR Regeln")));
    einpassen();
    if (isVisible()) Form_Paint();
}

void frm_Regeln::einpassen() {
    Canvas& b = canvas();
    const double breite = units(b.width()) - Rand;
    const double hoehe = units(b.height());
    const auto messen = [&b](std::string_view s) { return b.textWidth(s); };
    const std::string text = translated(Regeltext_deutsch).toStdString();
    // Tries 8.25, 8.00, 7.75 and so on, ten sizes at most. At 6 the lines are kept even if still
    // too tall, which ends the loop. The font is set before the breaking because messen measures
    // on this same canvas.
    for (schrift_ = Schrift;; schrift_ -= 0.25) {
        b.setFont(schrift_);
        zeilen_ = Regelzeilen(breite, messen, text);
        if (static_cast<double>(zeilen_.size()) * b.textHeight() <= hoehe ||
            schrift_ <= kleinste_Schrift)
            break;
    }
    // What is printed is what a screen reader reads of the window.
    QStringList vorgelesen;
    for (const std::string& z : zeilen_)
        if (!z.empty()) vorgelesen.append(QString::fromStdString(z).simplified());
    setAccessibleDescription(vorgelesen.join(QLatin1Char(' ')));
}

void frm_Regeln::Form_Paint() {
    Canvas& b = canvas();
    b.clear();
    for (const std::string& z : zeilen_) b.print(z);
}

}  // namespace zantor
