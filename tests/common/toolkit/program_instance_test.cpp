#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <memory>

#include "common/toolkit/form.h"
#include "program_instance.h"
#include "session_end.h"

namespace {

using kit::ProgramInstance;

constexpr const char* id = "org.example.Probe";

struct Outcome {
    bool runsElsewhere;
    int exitStatus;
};

// A later start, as another process would make it: it waits for this one's main loop, which
// runs here meanwhile.
std::future<Outcome> startElsewhere(const QString& folder) {
    return std::async(std::launch::async, [folder] {
        const ProgramInstance second(id, folder);
        return Outcome{second.runsElsewhere(), second.exitStatus()};
    });
}

Outcome waitFor(std::future<Outcome>& start) {
    // As QTRY does: the main loop runs until the start has ended.
    for (int i = 0; i < 2000; ++i) {
        if (start.wait_for(std::chrono::seconds(0)) == std::future_status::ready) break;
        QTest::qWait(10);
    }
    EXPECT_EQ(start.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    return start.get();
}

// Notes each request to come forward as the main loop gets it.
struct Requests : QObject {
    int seen = 0;
    Requests() {
        kit::onForwardRequest(*this, [this] { ++seen; });
    }
};

struct ProgramInstanceFixture : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<kit::Form> main = std::make_unique<kit::Form>();
    std::unique_ptr<kit::Form> other = std::make_unique<kit::Form>();
    QString lockPath() const { return dir.filePath(QStringLiteral(".%1.lock").arg(id)); }

    // Runs after the test body's locals are gone, so the windows outlive an instance that follows
    // one of them.
    void TearDown() override {
        main.reset();
        other.reset();
    }
};

TEST_F(ProgramInstanceFixture, ASecondStartEndsOnceTheFirstCopysMinimisedWindowIsForward) {
    ProgramInstance first(id, dir.path());
    ASSERT_FALSE(first.runsElsewhere());
    main->show();
    first.follow(*main);
    main->setWindowState(Qt::WindowMinimized);
    // Another program's window has the focus.
    other->show();
    other->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));

    auto second = startElsewhere(dir.path());
    const Outcome outcome = waitFor(second);
    EXPECT_TRUE(outcome.runsElsewhere);
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_FALSE(main->isMinimized());
    QTRY_COMPARE(QApplication::activeWindow(), main.get());
}

// A copy whose main window is hidden is ending: it shows nothing again and does not answer, and
// once it has gone the asking start runs itself, so the player is never left without a game.
TEST_F(ProgramInstanceFixture, AnEndingCopyStaysHiddenAndTheStartThatAskedItRunsInstead) {
    auto first = std::make_unique<ProgramInstance>(id, dir.path());
    main->show();
    other->show();
    first->follow(*main);
    other->hide();
    main->hide();
    const Requests requests;

    auto second = startElsewhere(dir.path());
    QTRY_VERIFY_WITH_TIMEOUT(requests.seen > 0, 20000);
    QApplication::processEvents();
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(other->isVisible());
    EXPECT_NE(second.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    first.reset();
    EXPECT_FALSE(waitFor(second).runsElsewhere);
}

TEST_F(ProgramInstanceFixture, TheFolderIsTheSameHoweverItIsNamed) {
    ProgramInstance first(id, dir.path());
    ASSERT_FALSE(first.runsElsewhere());
    main->show();
    first.follow(*main);
    ASSERT_TRUE(QFile::link(dir.path(), dir.path() + ".link"));
    for (const QString& name : {dir.path() + "/.", dir.path() + ".link"}) {
        auto second = startElsewhere(name);
        EXPECT_TRUE(waitFor(second).runsElsewhere) << name.toStdString();
    }
    QFile::remove(dir.path() + ".link");
}

TEST_F(ProgramInstanceFixture, OtherGamesAndOtherFoldersRunBesideIt) {
    const ProgramInstance first(id, dir.path());
    ASSERT_FALSE(first.runsElsewhere());
    QTemporaryDir elsewhere;
    EXPECT_FALSE(ProgramInstance(id, elsewhere.path()).runsElsewhere());
    EXPECT_FALSE(ProgramInstance("org.example.Other", dir.path()).runsElsewhere());
}

TEST_F(ProgramInstanceFixture, AnEndedCopyLeavesTheFolderFree) {
    { const ProgramInstance first(id, dir.path()); }
    EXPECT_FALSE(ProgramInstance(id, dir.path()).runsElsewhere());
    // The lock file's name starts with a dot, so the listing must ask for hidden entries or it
    // would miss a leftover.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// What a copy killed outright leaves (its process id, or an older version's lock) holds no lock.
TEST_F(ProgramInstanceFixture, ALockFileLeftByAKilledCopyDoesNotBlock) {
    QFile left(lockPath());
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("4711\nprobe\nhost\n");
    left.close();
    { EXPECT_FALSE(ProgramInstance(id, dir.path()).runsElsewhere()); }
    EXPECT_FALSE(left.exists());
}

// A folder where no lock can be made cannot hold a statistics file either: the game starts.
TEST_F(ProgramInstanceFixture, AFolderThatTakesNoLockStartsTheGame) {
    EXPECT_FALSE(ProgramInstance(id, dir.filePath("missing")).runsElsewhere());
}

// The lock's name is not followed: a start makes no file where a link there points.
TEST_F(ProgramInstanceFixture, ALinkInTheLocksPlaceMakesNoFileElsewhere) {
    QTemporaryDir outside;
    const QString target = outside.filePath("made-by-the-game");
    ASSERT_TRUE(QFile::link(target, lockPath()));
    EXPECT_FALSE(ProgramInstance(id, dir.path()).runsElsewhere());
    EXPECT_FALSE(QFile::exists(target));
}

// The file the waiting start holds open is renamed away and a new copy locks a new file under
// its name on the same device, before the old one is let go: the waiting start must ask the new
// copy, not run beside it on the file that no longer names the lock.
TEST_F(ProgramInstanceFixture, ALockFileReplacedUnderItsNameIsNotTakenForTheLock) {
    auto first = std::make_unique<ProgramInstance>(id, dir.path());
    ASSERT_FALSE(first->runsElsewhere());
    const Requests requests;
    auto second = startElsewhere(dir.path());
    // Still starting: the request waits for the window.
    QTRY_VERIFY_WITH_TIMEOUT(requests.seen > 0, 20000);

    ASSERT_TRUE(QFile::rename(lockPath(), lockPath() + ".moved"));
    ProgramInstance third(id, dir.path());
    ASSERT_FALSE(third.runsElsewhere());
    main->show();
    third.follow(*main);
    first.reset();
    ASSERT_TRUE(QFile::exists(lockPath())) << "the ended copy removed the new copy's lock";

    const Outcome outcome = waitFor(second);
    EXPECT_TRUE(outcome.runsElsewhere);
    EXPECT_EQ(outcome.exitStatus, 0);
}

// Two users with one data folder path: a lock held for another user's process. That process is
// never signalled (SIGUSR1 would end this sleeper); the start says why it ends.
TEST_F(ProgramInstanceFixture, ALockOfAnotherUsersCopyIsSaidAndNeverSignalled) {
    QProcess sleeper;
    if (::geteuid() == 0)
        sleeper.start("setpriv",
                      {"--reuid=65534", "--regid=65534", "--clear-groups", "sleep", "60"});
    else
        sleeper.start("sleep", {"60"});
    ASSERT_TRUE(sleeper.waitForStarted());
    // Without root the one process of another user at hand is init, which cannot be signalled.
    const qint64 foreign = ::geteuid() == 0 ? sleeper.processId() : 1;
    // setpriv has become sleep once the process runs as the other user.
    QTRY_VERIFY(QFileInfo(QStringLiteral("/proc/%1").arg(foreign)).ownerId() != ::geteuid());

    QFile lock(lockPath());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);
    lock.write(QByteArray::number(foreign) + "\n0\n");
    lock.flush();

    testing::internal::CaptureStderr();
    auto second = startElsewhere(dir.path());
    const Outcome outcome = waitFor(second);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(outcome.runsElsewhere);
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_NE(said.find("runs already"), std::string::npos) << said;
    EXPECT_EQ(sleeper.state(), QProcess::Running);
    EXPECT_FALSE(sleeper.waitForFinished(0));
    sleeper.kill();
    sleeper.waitForFinished();
}

}  // namespace
