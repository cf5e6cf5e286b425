#include "frm_Regeln.h"

#include <QStringList>

#include "canvas.h"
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
    setWindowTitle("ZANTOR Regeln");
    setOuterSize(4485, 6180);
    setBackground(Schwarz);
    Canvas& b = canvas();
    b.setTextColour(hellgruen);
    connect(&b, &Canvas::paintRequested, this, &frm_Regeln::Form_Paint);
    einpassen();
}

void frm_Regeln::einpassen() {
    Canvas& b = canvas();
    const double breite = units(b.width()) - Rand;
    const double hoehe = units(b.height());
    const auto messen = [&b](std::string_view s) { return b.textWidth(s); };
    for (schrift_ = Schrift;; schrift_ -= 0.25) {
        b.setFont(schrift_);
        zeilen_ = Regelzeilen(breite, messen);
        if (static_cast<double>(zeilen_.size()) * b.textHeight() <= hoehe ||
            schrift_ <= kleinste_Schrift)
            break;
    }
    // What is printed is what a screen reader reads of the window.
    QStringList text;
    for (const std::string& z : zeilen_)
        if (!z.empty()) text.append(QString::fromStdString(z).simplified());
    setAccessibleDescription(text.join(QLatin1Char(' ')));
}

void frm_Regeln::Form_Paint() {
    Canvas& b = canvas();
    b.clear();
    for (const std::string& z : zeilen_) b.print(z);
}

}  // namespace zantor
