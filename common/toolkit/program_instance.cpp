#include "program_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "end_program.h"
#include "session_end.h"

namespace kit {

namespace {

// Long enough for a copy that is just starting on a busy machine to show its window.
constexpr auto answerTime = std::chrono::seconds(5);

// What the lock file says: the process id of the copy that holds it and how often it has come
// forward, one number a line; -1 where a number is not (yet) there.
struct Holder {
    long pid = -1;
    long answers = -1;
};

Holder readHolder(int fd) {
    char text[64];
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    Holder h;
    if (n <= 0) return h;
    text[n] = '\0';
    long* numbers[] = {&h.pid, &h.answers};
    const char* p = text;
    for (long* number : numbers) {
        long value = 0;
        const char* start = p;
        while (*p >= '0' && *p <= '9' && value < 1'000'000'000) value = value * 10 + (*p++ - '0');
        // Only a whole line counts: the holder may be writing it this moment.
        if (p == start || *p != '\n') break;
        *number = value;
        ++p;
    }
    return h;
}

void writeHolder(int fd, unsigned answers) {
    // Every number only grows, so the text never gets shorter and needs no truncating.
    const QByteArray text =
        QByteArray::number(::getpid()) + '\n' + QByteArray::number(answers) + '\n';
    [[maybe_unused]] const auto written = ::pwrite(fd, text.constData(), text.size(), 0);
}

int openLock(const QByteArray& path) {
    // Not through a link: a start never makes a file outside the folder.
    return ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// Whether `fd` is still the file of the lock's name. A copy that ends removes the file while
// it still holds the lock; a start that opened it just before then locks a file that is gone.
bool namesFile(const QByteArray& path, int fd) {
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Another user's copy (two users with one folder path): it is never signalled. The kernel
// would refuse a signal to it, but not to a root-started program's.
bool foreign(int fd, long pid) {
    struct stat file {
    }, process{};
    if (::fstat(fd, &file) == 0 && file.st_uid != ::geteuid()) return true;
    const QByteArray proc = "/proc/" + QByteArray::number(pid);
    return ::stat(proc.constData(), &process) == 0 && process.st_uid != ::geteuid();
}

void say(const char* text, long pid) {
    std::fprintf(stderr, "%s: %s (process %ld)\n", program_invocation_short_name, text, pid);
}

}  // namespace

ProgramInstance::ProgramInstance(const QString& id, const QString& folder)
    : lockPath_(QDir(folder).filePath('.' + id + QStringLiteral(".lock"))) {
    const QByteArray path = QFile::encodeName(lockPath_);
    lockFd_ = openLock(path);
    const auto deadline = std::chrono::steady_clock::now() + answerTime;
    long asked = -1;
    long answersBefore = 0;
    while (lockFd_ >= 0) {
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
            if (namesFile(path, lockFd_)) {
                becomeFirst();
                return;
            }
            // Gone or replaced: whoever holds the file now is asked anew.
            ::close(lockFd_);
            lockFd_ = -1;
            if (std::chrono::steady_clock::now() > deadline) break;
            lockFd_ = openLock(path);
            asked = -1;
            continue;
        }
        if (errno != EWOULDBLOCK) break;
        const Holder holder = readHolder(lockFd_);
        if (asked >= 0 && holder.pid == asked && holder.answers > answersBefore) {
            start_ = Start::broughtForward;
            break;
        }
        if (holder.pid > 0 && holder.answers >= 0 && holder.pid != asked) {
            if (foreign(lockFd_, holder.pid)) {
                say("runs already, for another user", holder.pid);
                start_ = Start::notReached;
                break;
            }
            asked = holder.pid;
            answersBefore = holder.answers;
            // A copy that has just ended may be gone already; then its lock comes free.
            if (::kill(static_cast<pid_t>(holder.pid), SIGUSR1) != 0 && errno == EPERM) {
                say("runs already, for another user", holder.pid);
                start_ = Start::notReached;
                break;
            }
        }
        if (std::chrono::steady_clock::now() > deadline) {
            say("runs already, but did not come forward", holder.pid);
            start_ = Start::notReached;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Not locked by this start.
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

void ProgramInstance::becomeFirst() {
    // The request to come forward is caught before the file names this process, so that an
    // early one waits for the main loop instead of ending the program.
    // Without it a later start is not let signal this one, which SIGUSR1 would end.
    if (onForwardRequest(*this, [this] { bringForward(); }) && ::ftruncate(lockFd_, 0) == 0)
        writeHolder(lockFd_, answers_);
}

ProgramInstance::~ProgramInstance() {
    if (lockFd_ < 0) return;
    // Removed while still held, so no later start can lock this file once it is gone; a file
    // that has taken its name meanwhile is another copy's.
    const QByteArray path = QFile::encodeName(lockPath_);
    if (namesFile(path, lockFd_)) ::unlink(path.constData());
    ::close(lockFd_);
}

void ProgramInstance::follow(QWidget& mainWindow) {
    main_ = &mainWindow;
    endWithSession(mainWindow);
    if (asked_) bringForward();
}

void ProgramInstance::bringForward() {
    if (!main_) {
        // Asked while still starting: the window comes forward as it is shown.
        asked_ = true;
        return;
    }
    asked_ = false;
    // A hidden main window is one that is ending: no answer, and the asking start takes over
    // once this copy has gone.
    if (!main_->isVisible()) return;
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
    writeHolder(lockFd_, ++answers_);
}

}  // namespace kit
