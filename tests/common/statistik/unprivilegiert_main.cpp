// GoogleTest main for the cases of files that permissions deny. Root reads and writes through
// every permission, and CI runs as root: there the tests first become an unprivileged user,
// so that each case runs everywhere and none is skipped.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>

namespace {

bool ohne_vorrechte() {
    if (geteuid() != 0) return true;
    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) return false;
    return geteuid() != 0 && getuid() != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!ohne_vorrechte()) {
        std::perror("cannot run as an unprivileged user");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
