#include "data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>

namespace kit {

namespace {

// Never destroyed: the saves at the end of a session may run from exit().
QString& current() {
    static auto* folder = new QString;
    return *folder;
}

bool& currentIsTemporary() {
    static bool temporary = false;
    return temporary;
}

void say(const QString& text) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, qPrintable(text));
}

QString absoluteVariable(const char* name) {
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : QString();
}

QString oldFolder() {
    const QString home = absoluteVariable("HOME");
    return home.isEmpty() ? QString() : home + QStringLiteral("/.brenk-games");
}

// Like mkdir -p, the folders it makes private, as a data folder should be.
bool makeFolder(const QString& path) {
    const QByteArray bytes = QFile::encodeName(QDir::cleanPath(path));
    for (qsizetype slash = bytes.indexOf('/', 1); slash != -1;
         slash = bytes.indexOf('/', slash + 1))
        ::mkdir(bytes.left(slash).constData(), 0700);
    ::mkdir(bytes.constData(), 0700);
    return QFileInfo(path).isDir();
}

bool sameBytes(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd())
        if (fa.read(64 * 1024) != fb.read(64 * 1024)) return false;
    return true;
}

bool exists(const QString& path) {
    struct stat s {};
    return ::lstat(QFile::encodeName(path).constData(), &s) == 0;
}

// Two starts at once may both try: the file is linked into the new folder, which fails where
// a file of that name is there already, so the new file is never replaced; the old one goes
// only once its bytes are in the new folder.
void takeOver(const QString& old, const QString& folder) {
    const QString name = QFileInfo(old).fileName();
    const QString now = QDir(folder).filePath(name);
    if (!QFileInfo(old).isFile()) return;
    const QByteArray o = QFile::encodeName(old), n = QFile::encodeName(now);
    if (!exists(now)) {
        if (::link(o.constData(), n.constData()) == 0) {
            ::unlink(o.constData());
        } else {
            // Another file system: a copy under a name of this start's own, linked in place.
            const QString part = now + QStringLiteral(".%1.part").arg(::getpid());
            const QByteArray p = QFile::encodeName(part);
            if (QFile::copy(old, part) && ::link(p.constData(), n.constData()) == 0)
                ::unlink(o.constData());
            ::unlink(p.constData());
        }
    }
    if (!QFileInfo(old).isFile()) return;
    if (QFileInfo(now).isFile() && sameBytes(old, now)) {
        // The same bytes: copied by hand, or moved by a start beside this one.
        ::unlink(o.constData());
    } else if (exists(now)) {
        say(QStringLiteral("kept %1; the older %2 is still there").arg(now, old));
    } else {
        say(QStringLiteral("could not move %1 to %2").arg(old, folder));
    }
}

}  // namespace

QString DataFolder::standardPath(const QString& id) {
    if (id.isEmpty() || id.startsWith('.') || id.contains('/')) return QString();
    QString data = absoluteVariable("XDG_DATA_HOME");
    if (data.isEmpty()) {
        const QString home = absoluteVariable("HOME");
        if (home.isEmpty()) return QString();
        data = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(data + '/' + id);
}

DataFolder::DataFolder(const QString& id, const QString& given) {
    const QString wanted = given.isEmpty() ? standardPath(id) : QFileInfo(given).absoluteFilePath();
    if (!wanted.isEmpty() && makeFolder(wanted)) {
        path_ = wanted;
        standard_ = given.isEmpty();
        // The game still shows what the folder holds, but cannot save it.
        if (::access(QFile::encodeName(path_).constData(), W_OK) != 0)
            say(QStringLiteral("%1 is read-only; statistics will not be kept").arg(path_));
        return;
    }
    const bool plain = !id.isEmpty() && !id.startsWith('.') && !id.contains('/');
    temporary_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + '/' +
                                                 (plain ? id : QStringLiteral("brenk-games")) +
                                                 QStringLiteral(".XXXXXX"));
    if (temporary_->isValid()) {
        path_ = temporary_->path();
        say(QStringLiteral("no data folder for %1; statistics will not be kept").arg(id));
    } else {
        say(QStringLiteral("no data folder for %1 and no temporary one; starting in %2")
                .arg(id, QDir::currentPath()));
    }
}

DataFolder::~DataFolder() = default;

void DataFolder::takeOverOldFiles(const QStringList& names) const {
    const QString old = oldFolder();
    if (!standard_ || old.isEmpty() || !QFileInfo(old).isDir()) return;
    for (const QString& name : names)
        if (!name.isEmpty()) takeOver(old + '/' + name, path_);
    ::rmdir(QFile::encodeName(old).constData());
}

QString dataFolder() {
    return current();
}

void setDataFolder(const QString& path, bool temporary) {
    current() = path;
    currentIsTemporary() = temporary;
}

bool dataFolderIsTemporary() {
    return currentIsTemporary();
}

}  // namespace kit
