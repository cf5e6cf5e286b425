#include "statistik_datei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

#include "statistik_format.h"

namespace kit {

namespace {

// A sound file is well under a hundred bytes; more than this is not worth reading.
constexpr qint64 hoechstens_gelesen = 64 * 1024;

// What this run knows of a statistics file, by its absolute path: its values as they were
// last read or written, or that it exists but could not be read and must be left alone.
struct Dateistand {
    std::string inhalt;
    bool gesperrt = false;
};

Dateistand& dateistand(const QString& pfad) {
    static QHash<QString, Dateistand> staende;
    return staende[QFileInfo(pfad).absoluteFilePath()];
}

// QSaveFile writes "<name>.XXXXXX" beside the file and renames it over the file at the end; a
// program killed in between leaves it behind. Only such names of this program's own file go.
void reste_entfernen(const QString& pfad) {
    const QFileInfo datei(pfad);
    const QString name = datei.fileName();
    const QRegularExpression muster(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(name)));
    const QDir ordner = datei.dir();
    const QFileInfoList kandidaten = ordner.entryInfoList(
        {name + QStringLiteral(".??????")}, QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QFileInfo& rest : kandidaten)
        if (muster.match(rest.fileName()).hasMatch()) QFile::remove(rest.filePath());
}

// Something of the file's name exists, but it cannot be read as a file.
bool unlesbar(const QString& pfad) {
    if (!QFileInfo::exists(pfad)) return false;
    QFile datei(pfad);
    return !QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly);
}

}  // namespace

QString statistikpfad(Programm programm, const QString& verzeichnis) {
    const auto name = statistiklayout(programm).datei;
    return QDir(verzeichnis)
        .filePath(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

Ladeergebnis Statistik_laden(Spielstand& stand, Programm programm, const QString& verzeichnis) {
    const QString pfad = statistikpfad(programm, verzeichnis);
    reste_entfernen(pfad);
    Dateistand& bekannt = dateistand(pfad);
    bekannt = {};
    if (!QFileInfo::exists(pfad)) {
        neue_werte_setzen(stand, programm);
        return Statistik_speichern(stand, programm, verzeichnis) ? Ladeergebnis::angelegt
                                                                 : Ladeergebnis::nicht_angelegt;
    }
    QFile datei(pfad);
    QByteArray inhalt;
    if (QFileInfo(pfad).isFile() && datei.open(QIODevice::ReadOnly))
        inhalt = datei.read(hoechstens_gelesen);
    if (!datei.isOpen() || datei.error() != QFileDevice::NoError) {
        // The player's counts may still be in there: this run leaves the file alone.
        neue_werte_setzen(stand, programm);
        bekannt.gesperrt = true;
        return Ladeergebnis::unlesbar;
    }
    statistik_lesen(std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())),
                    stand, programm);
    bekannt.inhalt = statistik_text(stand, programm);
    return Ladeergebnis::gelesen;
}

bool Statistik_speichern(const Spielstand& stand, Programm programm, const QString& verzeichnis) {
    const QString pfad = statistikpfad(programm, verzeichnis);
    Dateistand& bekannt = dateistand(pfad);
    if (bekannt.gesperrt || unlesbar(pfad)) return false;
    const std::string text = statistik_text(stand, programm);
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    // Binary mode: the CR LF line ends are part of the text already.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    // commit() alone can miss a failed final flush on a full disk.
    if (datei.write(bytes) != bytes.size() || !datei.flush()) {
        datei.cancelWriting();
        return false;
    }
    if (!datei.commit()) return false;
    bekannt.inhalt = text;
    return true;
}

bool Statistik_speichern_wenn_geaendert(const Spielstand& stand, Programm programm,
                                        const QString& verzeichnis) {
    const Dateistand& bekannt = dateistand(statistikpfad(programm, verzeichnis));
    if (!bekannt.gesperrt && statistik_text(stand, programm) == bekannt.inhalt) return true;
    return Statistik_speichern(stand, programm, verzeichnis);
}

}  // namespace kit
