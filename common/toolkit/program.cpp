#include "program.h"

#include <QIcon>
#include <QPixmap>

#include "canvas.h"
#include "version.h"

namespace kit {

const char* version() {
    return BRENK_VERSION;
}

QImage iconImage(const Symbolbild& b, int pixels) {
    Canvas c;
    if (symbolGerastert(pixels)) {
        c.resize(pixels, pixels);
        symbol_zeichnen(c, b, pixels);
        return c.image().copy();
    }
    // Larger icons are drawn four times over and averaged down, so that the pips' circles
    // have smooth edges as the scalable picture has; the games' own drawing stays crisp.
    constexpr int mal = 4;
    c.resize(pixels * mal, pixels * mal);
    symbol_zeichnen(c, b, pixels * mal);
    return c.image().scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void registerProgram(QApplication& app, const Programmkennung& id) {
    QApplication::setOrganizationName(QStringLiteral("Brenk-Spiele"));
    QApplication::setOrganizationDomain(QStringLiteral("brenkgames.org"));
    QApplication::setApplicationName(QString::fromUtf8(id.name));
    // No setApplicationDisplayName: Qt would append it to every window title on X11 and
    // Wayland ("Kastun - Win — Kastun"), and the games' titles are their own. The display
    // name still reads as the application name.
    QApplication::setApplicationVersion(QString::fromUtf8(version()));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(id.id));
    QIcon icon;
    for (int size : {16, 22, 24, 32, 64})
        icon.addPixmap(QPixmap::fromImage(iconImage(id.symbol, size)));
    app.setWindowIcon(icon);
}

}  // namespace kit
