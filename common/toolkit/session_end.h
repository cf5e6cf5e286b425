#pragma once

#include <functional>

class QObject;
class QWidget;

namespace kit {

// The end of a program that the player did not ask for: a logout, a shutdown, a killed
// terminal, the display gone.
//
// endWithSession(main) makes SIGTERM, SIGINT and SIGHUP, and the session manager's request
// to quit, close the main window the normal way, so it writes what it keeps as its own close
// does. A window that declines the close because it is settling a game has noted it; the
// program is then ended regardless (modal windows and waits return at once), and the window
// carries the close out once the game has settled. A second signal ends the program at once.
//
// Where there is no close to wait for, every SessionSave runs instead: when the session
// manager asks the program for its data, when the main event loop ends, and when the
// display is gone (Qt then ends the program on the spot with exit()).
void endWithSession(QWidget& mainWindow);

// What a window writes when the program ends without its close. It writes only what changed,
// so running after a normal close as well costs nothing. It runs while the object lives.
class SessionSave {
  public:
    explicit SessionSave(std::function<void()> save);
    ~SessionSave();
    SessionSave(const SessionSave&) = delete;
    SessionSave& operator=(const SessionSave&) = delete;

  private:
    friend void saveForSessionEnd();
    std::function<void()> save_;
};

// Runs every SessionSave there is, the oldest first.
void saveForSessionEnd();

// SIGUSR1 is a later start's request to bring this copy forward: `request` runs in the main
// loop for each, while `owner` lives. The signal is caught from this call on, so one that
// arrives before the loop runs waits for it instead of ending the program. Needs the
// QApplication; false without one (the signal is then not caught).
bool onForwardRequest(QObject& owner, std::function<void()> request);

// What endWithSession does on a signal or the session manager's quit: closes the window the
// normal way and, when it declines, ends the program all the same.
void endSessionNow(QWidget& mainWindow);

}  // namespace kit
