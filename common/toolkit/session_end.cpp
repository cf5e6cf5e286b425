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
// loop watches, and the window is closed (or brought forward) from there.
int signalSockets[2] = {-1, -1};
volatile std::sig_atomic_t signalled = 0;

extern "C" void onSignal(int number) {
    const int saved = errno;
    if (number != SIGUSR1) {
        if (signalled) {
            // The first one did not end the program: this one does, as it would have at once.
            std::signal(number, SIG_DFL);
            std::raise(number);
            return;
        }
        signalled = 1;
    }
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const auto written = ::write(signalSockets[1], &byte, 1);
    errno = saved;
}

void catchSignal(int number) {
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, nullptr);
}

struct ForwardRequest {
    QPointer<QObject> owner;
    std::function<void()> request;
};

std::vector<ForwardRequest>& forwardRequests() {
    static auto* list = new std::vector<ForwardRequest>;
    return *list;
}

// The socket's reading end in the main loop; what arrives goes to endSession or to the
// requests to come forward.
class SignalPipe final : public QObject {
  public:
    static SignalPipe* get() {
        static QPointer<SignalPipe> pipe;
        if (!pipe && qApp) pipe = new SignalPipe(qApp);
        return pipe;
    }

    bool ready() const { return signalSockets[0] >= 0; }
    std::function<void()> endSession;

  private:
    explicit SignalPipe(QObject* parent) : QObject(parent) {
        if (signalSockets[0] < 0 &&
            ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) == 0) {
            for (int end : signalSockets) ::fcntl(end, F_SETFL, O_NONBLOCK);
        }
        if (signalSockets[0] < 0) return;
        auto* notifier = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] { arrived(); });
    }

    void arrived() {
        char bytes[16];
        bool end = false, forward = false;
        ssize_t n;
        while ((n = ::read(signalSockets[0], bytes, sizeof bytes)) > 0)
            for (ssize_t i = 0; i < n; ++i) (bytes[i] == SIGUSR1 ? forward : end) = true;
        if (forward) {
            const std::vector<ForwardRequest> now = forwardRequests();
            for (const ForwardRequest& r : now)
                if (r.owner) r.request();
        }
        if (end && endSession) endSession();
    }
};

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
        if (SignalPipe* pipe = SignalPipe::get(); pipe && pipe->ready()) {
            pipe->endSession = [this] { signalArrived(); };
            for (int number : {SIGTERM, SIGINT, SIGHUP}) catchSignal(number);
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

bool onForwardRequest(QObject& owner, std::function<void()> request) {
    SignalPipe* pipe = SignalPipe::get();
    if (!pipe || !pipe->ready()) return false;
    std::erase_if(forwardRequests(), [](const ForwardRequest& r) { return r.owner.isNull(); });
    forwardRequests().push_back({&owner, std::move(request)});
    catchSignal(SIGUSR1);
    return true;
}

void endWithSession(QWidget& mainWindow) {
    static QPointer<SessionFollower> follower;
    if (!follower) follower = new SessionFollower(qApp);
    follower->follow(mainWindow);
}

}  // namespace kit
