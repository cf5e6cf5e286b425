#include "statistik_datei.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <cerrno>

#include "common/toolkit/data_folder.h"
#include "statistik_format.h"

namespace kit {

namespace {

// A sound file is well under a hundred bytes. A damaged one is read in pieces, so a long line
// costs no memory, but only this far, so that no file can hold up the start.
constexpr qint64 hoechstens_gelesen = 16 * 1024 * 1024;
constexpr qint64 stueckgroesse = 64 * 1024;

// What this run knows of a statistics file, by its absolute path: its values as they were
// last read or written, that it exists but could not be read and must be left alone, or that
// its text was not read cleanly and must be kept beside it before a save replaces it.
struct Dateistand {
    std::string inhalt;
    bool gesperrt = false;
    bool beiseite_legen = false;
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
    // "<name>." and six letters or digits, matched by hand: a name filter or a regular
    // expression would load and compile PCRE at every start, as the file is read.
    const auto rest_der_datei = [&name](const QString& n) {
        if (n.size() != name.size() + 7 || !n.startsWith(name) || n[name.size()] != u'.')
            return false;
        for (qsizetype i = name.size() + 1; i < n.size(); ++i) {
            const char16_t c = n[i].unicode();
            if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
                return false;
        }
        return true;
    };
    const QDir ordner = datei.dir();
    const QFileInfoList kandidaten =
        ordner.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QFileInfo& rest : kandidaten)
        if (rest_der_datei(rest.fileName())) QFile::remove(rest.filePath());
}

// Something of the file's name exists, but it cannot be read as a file.
bool unlesbar(const QString& pfad) {
    if (!QFileInfo::exists(pfad)) return false;
    QFile datei(pfad);
    return !QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly);
}

bool gleicher_inhalt(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        const QByteArray stueck = fa.read(stueckgroesse);
        if (stueck.isEmpty() || fb.read(stueck.size()) != stueck) return false;
    }
    return fb.atEnd();
}

// Puts a file's bytes on the disk. A file system that cannot sync has nothing more to do.
bool auf_die_platte(int handle) {
    return ::fsync(handle) == 0 || errno == EINVAL;
}

// A rename is on the disk only once its folder is: a power cut a moment after a save could
// otherwise bring the old file back at the next start. The folder is the one the file really
// stands in, as a file the player has linked elsewhere is written where the link points.
void ordner_auf_die_platte(const QString& pfad) {
    const QFileInfo datei(pfad);
    const QString echt = datei.canonicalFilePath();
    const QString ordner = echt.isEmpty() ? datei.absolutePath() : QFileInfo(echt).absolutePath();
    const int handle =
        ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

// Copies the file byte for byte to a new file of the given name; an existing one is never
// touched. A copy cut short is removed. It is on the disk before the file it keeps is
// replaced.
bool kopieren(const QString& pfad, const QString& ziel) {
    QFile quelle(pfad);
    if (!quelle.open(QIODevice::ReadOnly)) return false;
    QFile kopie(ziel);
    if (!kopie.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    bool gut = true;
    while (gut && !quelle.atEnd()) {
        const QByteArray stueck = quelle.read(stueckgroesse);
        gut = !stueck.isEmpty() && kopie.write(stueck) == stueck.size();
    }
    gut = gut && quelle.error() == QFileDevice::NoError && kopie.flush() &&
          auf_die_platte(kopie.handle());
    kopie.close();
    if (!gut || kopie.error() != QFileDevice::NoError) {
        kopie.remove();
        return false;
    }
    return true;
}

// Keeps a file whose text was not read cleanly beside it, as "<name>.unlesbar", or
// "<name>.unlesbar.2" and on when an earlier one stands there: the player may want back what
// the values read could not hold. A copy of the same bytes made before is enough. However many
// copies stand there, the next number is free: saving never stops for want of one.
bool beiseite_legen(const QString& pfad) {
    if (!QFileInfo::exists(pfad)) return true;  // gone meanwhile: nothing left to keep
    for (qint64 nummer = 1;; ++nummer) {
        QString ziel = pfad + QStringLiteral(".unlesbar");
        if (nummer > 1) ziel += QLatin1Char('.') + QString::number(nummer);
        const QFileInfo info(ziel);
        if (info.exists() || info.isSymLink()) {
            if (gleicher_inhalt(pfad, ziel)) return true;
            continue;
        }
        return kopieren(pfad, ziel);
    }
}

}  // namespace

QString statistikpfad(const Statistiklayout& layout, const QString& verzeichnis) {
    const auto name = layout.datei;
    return QDir(verzeichnis.isEmpty() ? dataFolder() : verzeichnis)
        .filePath(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

Ladeergebnis Statistik_laden(Spielstand& stand, const Statistiklayout& layout,
                             const QString& verzeichnis) {
    const QString pfad = statistikpfad(layout, verzeichnis);
    reste_entfernen(pfad);
    Dateistand& bekannt = dateistand(pfad);
    bekannt = {};
    if (!QFileInfo::exists(pfad)) {
        neue_werte_setzen(stand, layout);
        return Statistik_speichern(stand, layout, verzeichnis) ? Ladeergebnis::angelegt
                                                               : Ladeergebnis::nicht_angelegt;
    }
    QFile datei(pfad);
    Statistikleser leser(stand, layout);
    if (QFileInfo(pfad).isFile() && datei.open(QIODevice::ReadOnly)) {
        while (!datei.atEnd() && datei.pos() < hoechstens_gelesen) {
            const QByteArray stueck = datei.read(stueckgroesse);
            if (stueck.isEmpty()) break;
            leser.lesen(
                std::string_view(stueck.constData(), static_cast<std::size_t>(stueck.size())));
        }
        if (!datei.atEnd()) leser.unsauber();
        leser.ende();
    }
    if (!datei.isOpen() || datei.error() != QFileDevice::NoError) {
        // The player's counts may still be in there: this run leaves the file alone.
        neue_werte_setzen(stand, layout);
        bekannt.gesperrt = true;
        return Ladeergebnis::unlesbar;
    }
    bekannt.inhalt = statistik_text(stand, layout);
    bekannt.beiseite_legen = !leser.sauber();
    return Ladeergebnis::gelesen;
}

bool Statistik_speichern(const Spielstand& stand, const Statistiklayout& layout,
                         const QString& verzeichnis) {
    const QString pfad = statistikpfad(layout, verzeichnis);
    Dateistand& bekannt = dateistand(pfad);
    if (bekannt.gesperrt || unlesbar(pfad)) return false;
    const std::string text = statistik_text(stand, layout);
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    // Binary mode: the CR LF line ends are part of the text already.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    // Only once the file can be replaced, or a save that can never succeed would keep a copy
    // at every start.
    if (bekannt.beiseite_legen && !beiseite_legen(pfad)) {
        datei.cancelWriting();
        return false;
    }
    // commit() alone can miss a failed final flush on a full disk, and it ignores a failed
    // sync, where a file system that allocates late reports a full disk.
    if (datei.write(bytes) != bytes.size() || !datei.flush() || !auf_die_platte(datei.handle())) {
        datei.cancelWriting();
        return false;
    }
    if (!datei.commit()) return false;
    ordner_auf_die_platte(pfad);
    bekannt.inhalt = text;
    bekannt.beiseite_legen = false;
    return true;
}

bool Statistik_speichern_wenn_geaendert(const Spielstand& stand, const Statistiklayout& layout,
                                        const QString& verzeichnis) {
    const Dateistand& bekannt = dateistand(statistikpfad(layout, verzeichnis));
    if (!bekannt.gesperrt && statistik_text(stand, layout) == bekannt.inhalt) return true;
    return Statistik_speichern(stand, layout, verzeichnis);
}

}  // namespace kit
