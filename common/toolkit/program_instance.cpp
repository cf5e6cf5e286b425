#include "program_instance.h"

#include <unistd.h>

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
    : lock_(QDir(folder).filePath('.' + id + QStringLiteral(".lock"))) {
    // Held as long as the program runs, however long: never stale by age, only when the
    // copy that holds it has gone.
    lock_.setStaleLockTime(0);
    const QString name = serverName(id, folder);
    if (lock_.tryLock(0)) {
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
    if (lock_.error() != QLockFile::LockFailedError) return;
    elsewhere_ = true;
    askForward(name);
}

ProgramInstance::~ProgramInstance() = default;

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
