#pragma once

#include <QDir>
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QWidget;

namespace kit {

// One running copy of a program per data folder (its working directory, where it keeps its
// statistics file). Two copies would each write their own counts, and the last to save
// would drop the other's games; a second start brings the running copy forward instead:
//
//     kit::ProgramInstance instance(kennung.id);
//     if (instance.runsElsewhere()) return 0;   // before the window reads its file
//     ...
//     fenster.show();
//     instance.follow(fenster);
//
// The lock is a file in the folder that lives as long as the program; one left by a copy
// that died holds no lock and is taken over. Where no lock can be made (a folder that cannot be
// written, so nothing can be saved either) the program runs all the same.
class ProgramInstance final : public QObject {
  public:
    explicit ProgramInstance(const QString& id, const QString& folder = QDir::currentPath());
    ~ProgramInstance() override;

    // Another copy runs in the folder and has been asked to bring its window forward.
    bool runsElsewhere() const { return elsewhere_; }

    // The program's main window: brought forward when a later copy starts, and ended with
    // the session (see session_end.h).
    void follow(QWidget& mainWindow);

    // The local socket's name for the program in a folder: the application id and a hash of
    // the folder's canonical path, in the user's runtime folder where there is one.
    static QString serverName(const QString& id, const QString& folder);

  private:
    void bringForward();

    // The lock: an flock on a file in the folder. The kernel drops it with the process however
    // it ends, so a copy that died never blocks; nothing is synced to disk on the way to the
    // first window.
    QString lockPath_;
    int lockFd_ = -1;
    bool elsewhere_ = false;
    QLocalServer* server_ = nullptr;
    QPointer<QWidget> main_;
};

}  // namespace kit
