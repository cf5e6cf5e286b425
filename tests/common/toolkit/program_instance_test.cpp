/*
 * Plays several starts of a program inside one process: the first ProgramInstance on a folder
 * takes it, and later ones are asked whether it is taken. The tests cover which ids and folder
 * paths count as the same, what an ended or killed copy leaves behind, and how a second start
 * brings up the window the first one follows. An instance holds its folder only while it lives, so
 * scopes and temporaries decide who holds it at each check.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "common/toolkit/form.h"
#include "program_instance.h"

namespace {

using kit::ProgramInstance;

constexpr const char* id = "org.example.Probe";

struct ProgramInstanceFixture : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<kit::Form> main = std::make_unique<kit::Form>();
    std::unique_ptr<kit::Form> other = std::make_unique<kit::Form>();

    // Runs after the test body's locals are gone, so the windows outlive an instance that follows
    // one of them.
    void TearDown() override {
        main.reset();
        other.reset();
    }
};

TEST_F(ProgramInstanceFixture, ASecondStartInTheFolderEndsAndBringsTheFirstCopysWindowForward) {
    ProgramInstance first(id, dir.path());
    ASSERT_FALSE(first.runsElsewhere());
    main->show();
    first.follow(*main);
    // Another program's window has the focus.
    other->show();
    other->activateWindow();
    // Without this wait the last check could pass merely because the main window had been active
    // all along.
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));

    const ProgramInstance second(id, dir.path());
    EXPECT_TRUE(second.runsElsewhere());
    // Keeps handling events until the window is active or time runs out; both copies share this
    // process and its event loop.
    QTRY_COMPARE(QApplication::activeWindow(), main.get());
}

TEST_F(ProgramInstanceFixture, TheFolderIsTheSameHoweverItIsNamed) {
    const ProgramInstance first(id, dir.path());
    ASSERT_FALSE(first.runsElsewhere());
    ASSERT_TRUE(QFile::link(dir.path(), dir.path() + ".link"));
    EXPECT_TRUE(ProgramInstance(id, dir.path() + "/.").runsElsewhere());
    EXPECT_TRUE(ProgramInstance(id, dir.path() + ".link").runsElsewhere());
    // The link lies beside the temporary folder, not in it, so it is not removed along with that
    // folder.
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

// What a copy killed outright leaves (today's empty file or an older version's lock with its
// process id) holds no lock.
TEST_F(ProgramInstanceFixture, ALockFileLeftByAKilledCopyDoesNotBlock) {
    QFile left(dir.filePath(QStringLiteral(".%1.lock").arg(id)));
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

TEST(ProgramInstanceName, FitsASocketPathAndDiffersByFolder) {
    const QString a = ProgramInstance::serverName(id, "/a");
    EXPECT_NE(a, ProgramInstance::serverName(id, "/b"));
    EXPECT_NE(a, ProgramInstance::serverName("org.example.Other", "/a"));
    EXPECT_LT(QFile::encodeName(a).size(), 100);
    // A folder path of 4000 letters must still give a short name, so the path cannot go into it as
    // it stands.
    EXPECT_LT(QFile::encodeName(ProgramInstance::serverName(id, QString(4000, 'x'))).size(), 100);
}

}  // namespace
