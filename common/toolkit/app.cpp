#include "app.h"

#include <QFont>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>

#include "caret_rest.h"
#include "qt_language.h"
#include "units.h"

namespace kit {

namespace {

// Fusion, without the picture of the menu bar's overflow button: every menu bar is made
// with one, loading it costs each window a few milliseconds at start, and the menus of
// these fixed-size windows always fit, so it is never shown.
class FusionStyle : public QProxyStyle {
  public:
    FusionStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon();
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

void prepareScale() {
    bool ok = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || !(scale > 0 && scale < 1)) return;
    qputenv("QT_SCALE_FACTOR", "1");
    // Fonts are sized by the screen's logical dots per inch, 96 unless the player set them.
    const int dpi =
        qEnvironmentVariableIsSet("QT_FONT_DPI") ? qEnvironmentVariableIntValue("QT_FONT_DPI") : 96;
    if (dpi > 0)
        qputenv("QT_FONT_DPI",
                QByteArray::number(std::max(1, static_cast<int>(std::lround(dpi * scale)))));
    detail::unitsPerPixel = 15.0 / scale;
}

void setUpApplication(QApplication& app) {
    QApplication::setStyle(new FusionStyle);
    QFont f("Liberation Sans");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    app.setFont(f);
    // The games start in the desktop's language, and so do Qt's own texts.
    setUpLanguage();
    new CaretRest(app);
}

}  // namespace kit
