// GoogleTest main for the cases of files that permissions deny. Root reads and writes through
// every permission, and CI runs as root: there the tests first become an unprivileged user,
// so that each case runs everywhere and none is skipped.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// Before the first test, not before the list of tests that the build asks for: a failure to
// change user is a failed test, not a failed build.
struct OhneVorrechte : ::testing::Environment {
    void SetUp() override {
        if (geteuid() != 0) return;
        const passwd* nobody = getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        ASSERT_EQ(setgroups(0, nullptr), 0) << "cannot drop root's groups";
        ASSERT_EQ(setgid(gid), 0) << "cannot become group " << gid;
        ASSERT_EQ(setuid(uid), 0) << "cannot become user " << uid;
        ASSERT_NE(geteuid(), 0u);
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new OhneVorrechte);
    return RUN_ALL_TESTS();
}
