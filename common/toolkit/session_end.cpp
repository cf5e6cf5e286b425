#include "session_end.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "end_program.h"

namespace kit {

namespace {

// Never destroyed: the saves may run from exit(), after static objects have begun to go.
std::vector<SessionSave*>& saves() {
    static auto* list = new std::vector<SessionSave*>;
    return *list;
}

// A signal handler may do next to nothing; it writes the signal into a socket that the event
// loop watches, and the window is closed from there.
int signalSockets[2] = {-1, -1};
volatile std::sig_atomic_t signalled = 0;

extern "C" void onSignal(int number) {
    if (signalled) {
        // The first one did not end the program: this one does, as it would have at once.
        std::signal(number, SIG_DFL);
        std::raise(number);
        return;
    }
    signalled = 1;
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const auto written = ::write(signalSockets[1], &byte, 1);
    errno = saved;
}

extern "C" void saveOnExit() {
    // Qt ends the program with exit() when the display is gone, from inside the event loop,
    // the windows still standing. After main() has returned there is no application and no
    // window left, and nothing to save.
    if (QCoreApplication::instance() && QThread::currentThread() == qApp->thread())
        saveForSessionEnd();
}

class SessionFollower final : public QObject {
  public:
    explicit SessionFollower(QObject* parent) : QObject(parent) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) == 0) {
            for (int end : signalSockets) ::fcntl(end, F_SETFL, O_NONBLOCK);
            auto* notifier = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, [this] { signalArrived(); });
            struct sigaction action = {};
            action.sa_handler = onSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            for (int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);
        }
        // Asked for its data before a logout, the program writes what changed; it is not
        // restarted at the next login, as the restart would not be in the data folder.
        connect(qApp, &QGuiApplication::commitDataRequest, this, [](QSessionManager& manager) {
            manager.setRestartHint(QSessionManager::RestartNever);
            saveForSessionEnd();
        });
        connect(qApp, &QGuiApplication::saveStateRequest, this, [](QSessionManager& manager) {
            manager.setRestartHint(QSessionManager::RestartNever);
        });
        connect(qApp, &QCoreApplication::aboutToQuit, this, [] { saveForSessionEnd(); });
        qApp->installEventFilter(this);
        std::atexit(saveOnExit);
    }

    void follow(QWidget& mainWindow) {
        main_ = &mainWindow;
        signalled = 0;
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // The session manager's "die", and any other quit, arrives as a Quit event. Qt would
        // close every window in no fixed order and give up at the first that only hides.
        if (object == qApp && event->type() == QEvent::Quit && main_ && main_->isVisible()) {
            endSessionNow(*main_);
            return true;
        }
        return false;
    }

  private:
    void signalArrived() {
        char bytes[16];
        while (::read(signalSockets[0], bytes, sizeof bytes) > 0) {
        }
        if (main_)
            endSessionNow(*main_);
        else
            endProgram();
    }

    QPointer<QWidget> main_;
};

}  // namespace

SessionSave::SessionSave(std::function<void()> save) : save_(std::move(save)) {
    saves().push_back(this);
}

SessionSave::~SessionSave() {
    std::erase(saves(), this);
}

void saveForSessionEnd() {
    const std::vector<SessionSave*> now = saves();
    for (SessionSave* s : now)
        if (std::find(saves().begin(), saves().end(), s) != saves().end()) s->save_();
}

void endSessionNow(QWidget& mainWindow) {
    if (mainWindow.isVisible() && mainWindow.close()) return;
    endProgram();
}

void endWithSession(QWidget& mainWindow) {
    static QPointer<SessionFollower> follower;
    if (!follower) follower = new SessionFollower(qApp);
    follower->follow(mainWindow);
}

}  // namespace kit
