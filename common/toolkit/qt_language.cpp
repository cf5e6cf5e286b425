#include "qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kit {

void setQtLanguage(bool Tysk) {
    // One translator for the program, loaded once and only installed or removed after that.
    static QTranslator* german = nullptr;
    static bool loaded = false;
    if (!german) {
        german = new QTranslator(QCoreApplication::instance());
        loaded = german->load(QStringLiteral("qtbase_de"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    // Without the translation package Qt stays English; the game itself is unaffected.
    if (!loaded) return;
    if (Tysk)
        QCoreApplication::installTranslator(german);
    else
        QCoreApplication::removeTranslator(german);
}

}  // namespace kit
