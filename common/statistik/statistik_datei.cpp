#include "statistik_datei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "statistik_format.h"

namespace kit {

namespace {

// A sound file is well under a hundred bytes; more than this is not worth reading.
constexpr qint64 hoechstens_gelesen = 64 * 1024;

}  // namespace

QString statistikpfad(Programm programm, const QString& verzeichnis) {
    const auto name = statistiklayout(programm).datei;
    return QDir(verzeichnis)
        .filePath(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

Ladeergebnis Statistik_laden(Spielstand& stand, Programm programm, const QString& verzeichnis) {
    const QString pfad = statistikpfad(programm, verzeichnis);
    if (!QFileInfo::exists(pfad)) {
        neue_werte_setzen(stand, programm);
        return Statistik_speichern(stand, programm, verzeichnis) ? Ladeergebnis::angelegt
                                                                 : Ladeergebnis::nicht_angelegt;
    }
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly)) {
        neue_werte_setzen(stand, programm);
        return Ladeergebnis::unlesbar;
    }
    const QByteArray inhalt = datei.read(hoechstens_gelesen);
    statistik_lesen(std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())),
                    stand, programm);
    return Ladeergebnis::gelesen;
}

bool Statistik_speichern(const Spielstand& stand, Programm programm, const QString& verzeichnis) {
    const std::string text = statistik_text(stand, programm);
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    // Binary mode: the CR LF line ends are part of the text already.
    QSaveFile datei(statistikpfad(programm, verzeichnis));
    if (!datei.open(QIODevice::WriteOnly)) return false;
    // commit() alone can miss a failed final flush on a full disk.
    if (datei.write(bytes) != bytes.size() || !datei.flush()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

}  // namespace kit
