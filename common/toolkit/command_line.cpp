/*
 * Goes through the arguments once, acts on the program's own options, steps over those meant for
 * Qt, and then checks that a window can be shown. readCommandLine() gives an exit status when the
 * program should end and no value when it should go on. The tables of Qt's options decide what is
 * stepped over and whether the following argument goes with it. hasDisplay() reads the arguments a
 * second time by itself, for the platform and the display alone. argv stays unchanged, so
 * QApplication still finds its options there.
 */
#include "command_line.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "program.h"

namespace kit {

namespace {

// The options QGuiApplication and QApplication read themselves, with one dash or two.
constexpr std::string_view qtOptionsWithValue[] = {"platform",
                                                   "platformpluginpath",
                                                   "platformtheme",
                                                   "plugin",
                                                   "qwindowgeometry",
                                                   "qwindowicon",
                                                   "qwindowtitle",
                                                   "session",
                                                   "display",
                                                   "geometry",
                                                   "title",
                                                   "icon",
                                                   "name",
                                                   "style",
                                                   "stylesheet",
                                                   "visual",
                                                   "im"};
constexpr std::string_view qtOptionsAlone[] = {"reverse", "widgetcount", "nograb",
                                               "dograb",  "sync",        "testability"};
// These carry their value in the same argument, so only the start is compared: "-style=fusion"
// matches "style=" and the next argument is not skipped.
constexpr std::string_view qtOptionsJoined[] = {"style=", "stylesheet=", "qmljsdebugger="};

// The Qt option an argument names, without its dashes; empty for none.
std::string_view qtOption(std::string_view arg) {
    // A lone "-" is too short and "--" loses both dashes, so both come out empty, which matches no
    // table.
    if (arg.size() < 2 || arg[0] != '-') return {};
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    return arg;
}

template <std::size_t N>
bool among(std::string_view name, const std::string_view (&list)[N]) {
    for (std::string_view known : list)
        if (name == known) return true;
    return false;
}

bool joinedQtOption(std::string_view name) {
    for (std::string_view prefix : qtOptionsJoined)
        if (name.starts_with(prefix)) return true;
    return false;
}

std::string_view programName(char** argv) {
    const std::string_view path = argv[0] ? argv[0] : "";
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A variable that is set but empty counts as not set.
bool set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// A platform that shows windows on a display server of its own kind; every other one
// (offscreen, minimal, linuxfb, eglfs, vnc) needs none.
bool needsDisplay(std::string_view platform, bool displayGiven) {
    // Anything after a colon is the platform's parameters and is cut off before the name is
    // compared.
    const std::string_view name = platform.substr(0, platform.find(':'));
    // The -display option can stand in for DISPLAY with xcb, but not for WAYLAND_DISPLAY below.
    if (name == "xcb") return !displayGiven && !set("DISPLAY");
    if (name.starts_with("wayland")) return !set("WAYLAND_DISPLAY");
    return false;
}

void usage(std::string_view program, const Programmkennung& kennung) {
    std::printf(
        "Usage: %.*s [OPTION]...\n"
        "%s, one of the Brenk dice games.\n"
        "\n"
        "  --data-folder DIR  keep the statistics in DIR, not in ~/.local/share/%s\n"
        "                     (or in $XDG_DATA_HOME/%s where that is set)\n"
        "  --help             show this help and end\n"
        "  --version          show the version and end\n"
        "\n"
        "Qt's own options (-platform, -display, -style, ...) are understood too.\n",
        static_cast<int>(program.size()), program.data(), kennung.name, kennung.id, kennung.id);
}

}  // namespace

bool hasDisplay(int argc, char** argv) {
    std::string_view platform;
    bool displayGiven = false;
    // The last argument is left out because no value can follow it.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view name = qtOption(argv[i]);
        if (name == "platform") platform = argv[i + 1];
        if (name == "display") displayGiven = true;
    }
    // The environment counts only where the command line named no platform.
    if (platform.empty() && std::getenv("QT_QPA_PLATFORM"))
        platform = std::getenv("QT_QPA_PLATFORM");
    if (platform.empty()) return displayGiven || set("DISPLAY") || set("WAYLAND_DISPLAY");
    // A list of platforms is tried in its order: one that can start is enough.
    while (!platform.empty()) {
        // With "wayland;xcb" and only DISPLAY set, the first round finds wayland without its
        // display, the rest becomes "xcb", and the second round returns true. For the last name,
        // end is npos and substr() takes all that is left.
        const auto end = platform.find(';');
        if (!needsDisplay(platform.substr(0, end), displayGiven)) return true;
        platform = end == std::string_view::npos ? std::string_view() : platform.substr(end + 1);
    }
    return false;
}

// Arguments take effect in order: --help ends the reading at once, so a wrong option after it goes
// unnoticed, while one before it gives status 2. The folder is stored as soon as it is read, even
// if a later argument is refused.
std::optional<int> readCommandLine(int argc, char** argv, const Programmkennung& kennung,
                                   CommandLine& options) {
    const std::string_view program = programName(argv);
    const auto refuse = [&](const char* what, std::string_view arg) {
        std::fprintf(stderr, "%.*s: %s '%.*s'; see '%.*s --help'\n",
                     static_cast<int>(program.size()), program.data(), what,
                     static_cast<int>(arg.size()), arg.data(), static_cast<int>(program.size()),
                     program.data());
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            usage(program, kennung);
            return 0;
        }
        if (arg == "--version") {
            std::printf("%s %s\n", kennung.name, version());
            return 0;
        }
        if (arg == "--data-folder" || arg.starts_with("--data-folder=")) {
            std::string_view dir;
            // The bare option has 13 characters, so a longer argument has the "=" and its value
            // starts at 14; "--data-folder=" leaves it empty.
            if (arg.size() > std::strlen("--data-folder")) {
                dir = arg.substr(std::strlen("--data-folder="));
            } else if (i + 1 < argc) {
                // The next argument is taken as the folder whatever it looks like, even if it
                // starts with a dash.
                dir = argv[++i];
            }
            if (dir.empty()) return refuse("option needs a folder:", arg);
            // Made absolute against the current folder now, so a later change of that folder does
            // not move it. If the option is repeated, the last one wins.
            options.dataFolder =
                QFileInfo(QString::fromLocal8Bit(dir.data(), static_cast<qsizetype>(dir.size())))
                    .absoluteFilePath();
            continue;
        }
        const std::string_view qt = qtOption(arg);
        // As the last argument, such an option has no value to skip and ends as an unknown option
        // below.
        if (among(qt, qtOptionsWithValue) && i + 1 < argc) {
            ++i;
            continue;
        }
        if (among(qt, qtOptionsAlone) || joinedQtOption(qt)) continue;
        return refuse(arg.starts_with('-') ? "unknown option" : "unexpected argument", arg);
    }
    if (!hasDisplay(argc, argv)) {
        std::fprintf(stderr,
                     "%.*s: needs a graphical display to show its window, but neither DISPLAY "
                     "nor WAYLAND_DISPLAY is set\n",
                     static_cast<int>(program.size()), program.data());
        return 1;
    }
    return std::nullopt;
}

}  // namespace kit
