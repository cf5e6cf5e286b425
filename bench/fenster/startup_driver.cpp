// Runs each start-up harness many times, interleaved, and reports the median wall time from
// process start to first complete paint and the median peak memory, against the bare window.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double seconds;
    long peakKiB;
};

bool runOnce(const std::string& exe, Run& out) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.peakKiB = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS BARE_EXE [GAME_EXE...]\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        static char dir[] = "/tmp/runtime-XXXXXX";
        if (mkdtemp(dir)) setenv("XDG_RUNTIME_DIR", dir, 1);
    }
    // The games keep their files in their data folder: one of the run's own, so that a game the
    // player has open is not brought forward instead of started, and their statistics stay.
    static char data[] = "/tmp/bench-data-XXXXXX";
    if (!mkdtemp(data)) return 1;
    setenv("XDG_DATA_HOME", data, 1);
    struct Remove {
        ~Remove() { std::filesystem::remove_all(data); }
    } remove;
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::vector<std::string> exes(argv + 2, argv + argc);
    std::vector<std::vector<double>> times(exes.size());
    std::vector<std::vector<long>> peaks(exes.size());
    for (int r = 0; r < runs; ++r)
        for (size_t i = 0; i < exes.size(); ++i) {
            Run run{};
            if (!runOnce(exes[i], run)) {
                std::fprintf(stderr, "%s failed\n", exes[i].c_str());
                return 1;
            }
            times[i].push_back(run.seconds);
            peaks[i].push_back(run.peakKiB);
        }
    const double bareTime = median(times[0]);
    const long barePeak = median(peaks[0]);
    std::printf("%-40s %10s %8s %12s %8s\n", "program", "start ms", "ratio", "peak KiB", "ratio");
    for (size_t i = 0; i < exes.size(); ++i) {
        const double t = median(times[i]);
        const long p = median(peaks[i]);
        const std::string name = exes[i].substr(exes[i].find_last_of('/') + 1);
        std::printf("%-40s %10.1f %8.2f %12ld %8.2f\n", name.c_str(), t * 1000, t / bareTime, p,
                    static_cast<double>(p) / static_cast<double>(barePeak));
    }
    return 0;
}
