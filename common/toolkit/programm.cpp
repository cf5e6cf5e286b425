#include "programm.h"

#include <QIcon>
#include <QPixmap>

#include "canvas.h"
#include "version.h"

namespace kit {

const char* version() {
    return BRENK_VERSION;
}

QImage symbol_bild(const Symbolbild& b, int pixels) {
    Canvas c;
    c.resize(pixels, pixels);
    symbol_zeichnen(c, b, pixels);
    return c.image().copy();
}

void programm_anmelden(QApplication& app, const Programmkennung& kennung) {
    QApplication::setOrganizationName(QStringLiteral("Brenk-Spiele"));
    QApplication::setOrganizationDomain(QStringLiteral("brenkgames.org"));
    QApplication::setApplicationName(QString::fromUtf8(kennung.name));
    // No setApplicationDisplayName: Qt would append it to every window title on X11 and
    // Wayland ("Kastun - Win — Kastun"), and the games' titles are their own. The display
    // name still reads as the application name.
    QApplication::setApplicationVersion(QString::fromUtf8(version()));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kennung.id));
    QIcon icon;
    for (int size : {16, 22, 24, 32, 64})
        icon.addPixmap(QPixmap::fromImage(symbol_bild(kennung.symbol, size)));
    app.setWindowIcon(icon);
}

}  // namespace kit
