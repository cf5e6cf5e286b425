#include "qt_sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kit {

void qt_sprache(bool Tysk) {
    // One translator for the program, loaded once and only installed or removed after that.
    static QTranslator* deutsch = nullptr;
    static bool geladen = false;
    if (!deutsch) {
        deutsch = new QTranslator(QCoreApplication::instance());
        geladen = deutsch->load(QStringLiteral("qtbase_de"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    // Without the translation package Qt stays English; the game itself is unaffected.
    if (!geladen) return;
    if (Tysk)
        QCoreApplication::installTranslator(deutsch);
    else
        QCoreApplication::removeTranslator(deutsch);
}

}  // namespace kit
