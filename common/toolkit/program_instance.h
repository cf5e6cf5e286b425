#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace kit {

// One running copy of a program per data folder (where it keeps its statistics file). Two
// copies would each write their own counts, and the last to save would drop the other's
// games; a second start brings the running copy forward instead:
//
//     kit::ProgramInstance instance(kennung.id, folder.path());
//     if (instance.runsElsewhere()) return instance.exitStatus();   // before the window reads
//     ...
//     fenster.show();
//     instance.follow(fenster);
//
// The lock is an flock on a file in the folder that lives as long as the program and holds its
// process id. A second start sends that process SIGUSR1 and waits until it answers (it counts
// its answers in the file once its window is forward). Where the copy ends instead, the lock
// comes free and the second start takes it and runs itself. A lock that is another user's, or
// a copy that does not answer, is said on standard error, and the start ends. A lock left by
// a copy that died holds nothing and is taken over. Where no lock can be made (a folder that
// cannot be written, so nothing can be saved either) the program runs all the same.
class ProgramInstance final : public QObject {
  public:
    ProgramInstance(const QString& id, const QString& folder);
    ~ProgramInstance() override;

    // Another copy runs in the folder: it came forward, or the start has said why not.
    bool runsElsewhere() const { return start_ != Start::first; }
    // The exit status of a start that ends for another copy: 0 when that came forward.
    int exitStatus() const { return start_ == Start::notReached ? 1 : 0; }

    // The program's main window: brought forward when a later copy starts, and ended with
    // the session (see session_end.h).
    void follow(QWidget& mainWindow);

  private:
    enum class Start { first, broughtForward, notReached };

    void becomeFirst();
    void bringForward();

    // The kernel drops the flock with the process however it ends, so a copy that died never
    // blocks; nothing is synced to disk on the way to the first window.
    QString lockPath_;
    int lockFd_ = -1;
    Start start_ = Start::first;
    bool asked_ = false;
    unsigned answers_ = 0;
    QPointer<QWidget> main_;
};

}  // namespace kit
