#include "program_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include "end_program.h"
#include "session_end.h"

namespace kit {

namespace {

QString canonical(const QString& folder) {
    const QFileInfo info(folder);
    const QString path = info.canonicalFilePath();
    return path.isEmpty() ? info.absoluteFilePath() : path;
}

// Asks the copy holding the lock to come forward. It may have taken the lock a moment ago
// and not be listening yet.
void askForward(const QString& name) {
    const QDeadlineTimer deadline(3000);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(500)) {
            socket.disconnectFromServer();
            return;
        }
        if (deadline.hasExpired()) return;
        QThread::msleep(50);
    }
}

enum class Lock { taken, heldElsewhere, impossible };

// Takes the flock on `path`, keeping the descriptor in `fd`. A copy that ends removes the
// file while it still holds the lock; a start that opened the file just before has then
// locked a file that is gone, and tries again with a new one.
Lock takeLock(const QByteArray& path, int& fd) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return Lock::impossible;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            fd = -1;
            return error == EWOULDBLOCK ? Lock::heldElsewhere : Lock::impossible;
        }
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return Lock::taken;
        ::close(fd);
        fd = -1;
    }
    return Lock::impossible;
}

}  // namespace

QString ProgramInstance::serverName(const QString& id, const QString& folder) {
    // The user's id too: without a runtime folder the socket lies in the shared /tmp.
    const QByteArray key = QByteArray::number(::getuid()) + '\n' + canonical(folder).toUtf8();
    const QString name =
        id + '-' +
        QString::fromLatin1(
            QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    // A socket's path may be about a hundred bytes long.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QFileInfo(runtime).isAbsolute() && QFileInfo(runtime).isDir()) {
        const QString path = QDir(runtime).filePath(name);
        if (QFile::encodeName(path).size() < 100) return path;
    }
    return name;
}

ProgramInstance::ProgramInstance(const QString& id, const QString& folder)
    : lockPath_(QDir(folder).filePath('.' + id + QStringLiteral(".lock"))) {
    const QString name = serverName(id, folder);
    const Lock lock = takeLock(QFile::encodeName(lockPath_), lockFd_);
    if (lock == Lock::taken) {
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        // A socket left by a copy that died would block the name; this copy holds the lock.
        QLocalServer::removeServer(name);
        server_->listen(name);
        connect(server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = server_->nextPendingConnection()) {
                s->disconnectFromServer();
                s->deleteLater();
                bringForward();
            }
        });
        return;
    }
    if (lock == Lock::impossible) return;
    elsewhere_ = true;
    askForward(name);
}

ProgramInstance::~ProgramInstance() {
    // The socket goes first: a copy that takes the lock next makes its own under the name.
    delete server_;
    if (lockFd_ < 0) return;
    // Removed while still held, so no later start can lock this file once it is gone.
    ::unlink(QFile::encodeName(lockPath_).constData());
    ::close(lockFd_);
}

void ProgramInstance::follow(QWidget& mainWindow) {
    main_ = &mainWindow;
    endWithSession(mainWindow);
}

void ProgramInstance::bringForward() {
    // A hidden main window is one that is ending.
    if (!main_ || !main_->isVisible()) return;
    // The game as a whole, side windows too, and the window the player must answer first.
    // The offscreen platform has no stacking and says so on every raise.
    const bool stacking = QGuiApplication::platformName() != QLatin1String("offscreen");
    QList<QWidget*> windows = windowsInOpeningOrder();
    if (!windows.contains(main_)) windows.prepend(main_);
    for (QWidget* w : windows) {
        if (!w->isVisible()) continue;
        if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        if (stacking) w->raise();
    }
    QWidget* front = QApplication::activeModalWidget();
    if (!front) front = main_;
    if (stacking) front->raise();
    front->activateWindow();
}

}  // namespace kit
