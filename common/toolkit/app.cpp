#include "app.h"

#include <QFont>
#include <QStyleFactory>

namespace kit {

void setUpApplication(QApplication& app) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont f("Liberation Sans");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    app.setFont(f);
}

}  // namespace kit
