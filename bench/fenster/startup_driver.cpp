// Runs each start-up harness many times, interleaved, and reports the median wall time from
// process start to first complete paint and the median peak memory, against the bare window.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double seconds;
    long peakKiB;
};

// The clock starts before the spawn and stops after the wait, so the time covers the program's
// loading and its teardown too. Returns true only for a normal exit with status 0; a crash or
// another status still fills out, but the caller drops it.
bool runOnce(const std::string& exe, Run& out) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Linux gives ru_maxrss in KiB, hence the field's name.
    out.peakKiB = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Takes its own copy, so sorting leaves the caller's samples in order. v must not be empty; with
// an even count the upper middle value is taken, index 2 of 4.
template <class T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// How much more than the bare window a game may take, by platform, and in memory.
struct Ziel {
    const char* platform;
    double zeit;
};
constexpr Ziel ziele[] = {{"xcb", 1.2}, {"offscreen", 1.3}};
constexpr double speicherziel = 1.15;

double zeitziel(const std::string& platform) {
    for (const Ziel& z : ziele)
        if (platform == z.platform) return z.zeit;
    return 0;
}

}  // namespace

// BENCH_PLATFORMS names the Qt platforms to start on, in turn (default: offscreen); the runs
// of every program on every platform are interleaved, so that a change in the machine's load
// falls on all of them alike.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS BARE_EXE [GAME_EXE...]\n", argv[0]);
        return 2;
    }
    std::vector<std::string> platforms;
    {
        const char* list = std::getenv("BENCH_PLATFORMS");
        std::string rest = list && *list ? list : "offscreen";
        for (size_t at; (at = rest.find(' ')) != std::string::npos; rest.erase(0, at + 1))
            if (at > 0) platforms.push_back(rest.substr(0, at));
        if (!rest.empty()) platforms.push_back(rest);
    }
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        static char dir[] = "/tmp/runtime-XXXXXX";
        if (mkdtemp(dir)) setenv("XDG_RUNTIME_DIR", dir, 1);
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::vector<std::string> exes(argv + 2, argv + argc);
    const size_t n = exes.size();
    std::vector<std::vector<double>> times(platforms.size() * n);
    std::vector<std::vector<long>> peaks(platforms.size() * n);
    for (int r = 0; r < runs; ++r)
        for (size_t p = 0; p < platforms.size(); ++p) {
            setenv("QT_QPA_PLATFORM", platforms[p].c_str(), 1);
            for (size_t i = 0; i < n; ++i) {
                Run run{};
                if (!runOnce(exes[i], run)) {
                    std::fprintf(stderr, "%s failed on %s\n", exes[i].c_str(),
                                 platforms[p].c_str());
                    return 1;
                }
                times[p * n + i].push_back(run.seconds);
                peaks[p * n + i].push_back(run.peakKiB);
            }
        }
    bool over = false;
    for (size_t p = 0; p < platforms.size(); ++p) {
        const double bareTime = median(times[p * n]);
        const long barePeak = median(peaks[p * n]);
        const double ziel = zeitziel(platforms[p]);
        std::printf("%s (targets: %.2f x the time, %.2f x the memory)\n", platforms[p].c_str(),
                    ziel, speicherziel);
        std::printf("%-24s %10s %8s %12s %8s\n", "program", "start ms", "ratio", "peak KiB",
                    "ratio");
        for (size_t i = 0; i < n; ++i) {
            const double t = median(times[p * n + i]);
            const long k = median(peaks[p * n + i]);
            const double zeit = t / bareTime;
            const double speicher = static_cast<double>(k) / static_cast<double>(barePeak);
            const bool drueber = i > 0 && ((ziel > 0 && zeit > ziel) || speicher > speicherziel);
            over = over || drueber;
            const std::string name = exes[i].substr(exes[i].find_last_of('/') + 1);
            std::printf("%-24s %10.1f %8.2f %12ld %8.2f%s\n", name.c_str(), t * 1000, zeit, k,
                        speicher, drueber ? "  over" : "");
        }
    }
    // A measurement, not a test: being over a target is reported, not failed.
    if (over) std::printf("some programs are over their targets\n");
    return 0;
}
