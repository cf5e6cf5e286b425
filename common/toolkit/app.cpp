#include "app.h"

#include <QFont>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

namespace kit {

namespace {

// Fusion, without the picture of the menu bar's overflow button: every menu bar is made
// with one, loading it costs each window a few milliseconds at start, and the menus of
// these fixed-size windows always fit, so it is never shown.
class Stil : public QProxyStyle {
  public:
    Stil() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon();
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

void setUpApplication(QApplication& app) {
    QApplication::setStyle(new Stil);
    QFont f("Liberation Sans");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    app.setFont(f);
}

}  // namespace kit
