#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "data_folder.h"
#include "program.h"

namespace {

constexpr kit::Programmkennung probe{
    "org.example.Probe", "Probe", {{0, 128, 0}, {255, 255, 255}, {128, 0, 0}, 5}};

TEST(Programm, TheDesktopFindsTheProgramByItsIdNameAndVersion) {
    kit::registerProgram(*qApp, probe);
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.example.Probe");
    EXPECT_EQ(QCoreApplication::applicationName(), "Probe");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Probe");
    EXPECT_FALSE(QCoreApplication::organizationName().isEmpty());
    EXPECT_EQ(QCoreApplication::applicationVersion(), kit::version());
}

TEST(Programm, TheWindowIconIsTheGamesDieAtEverySize) {
    kit::registerProgram(*qApp, probe);
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    // The size, and a column of the die's body between its edge and its frame.
    for (auto [size, body] : {std::pair{16, 1}, {32, 4}, {64, 10}}) {
        const QImage i = icon.pixmap(size, size).toImage();
        ASSERT_EQ(i.width(), size);
        // Ground at the corner, die body between corner and pips, pips in the middle.
        EXPECT_EQ(i.pixelColor(0, 0), QColor(0, 128, 0)) << size;
        EXPECT_EQ(i.pixelColor(body, size / 2), QColor(255, 255, 255)) << size;
        EXPECT_EQ(i.pixelColor(size / 2, size / 2), QColor(128, 0, 0)) << size;
    }
}

// A pixel's part of the icon: ground, die or pip colour (frame and pips), or none of them.
enum Teil { Grund, Koerper, Auge, Sonst };

struct Flaeche {
    int links, oben, rechts, unten, pixel;
};

// The icon read back as parts, with the connected areas of pip colour (neighbours by edge
// or corner), so that two pips that touch, or a pip that touches the frame, count as one.
struct Gelesen {
    int size;
    std::vector<Teil> teile;
    std::vector<Flaeche> flaechen;

    Teil at(int x, int y) const { return teile[static_cast<size_t>(y * size + x)]; }
};

Gelesen lesen(const QImage& bild, const kit::Symbolbild& b) {
    Gelesen g{bild.width(), {}, {}};
    const auto als = [](kit::Rgb c) { return QColor(c.r, c.g, c.b); };
    for (int y = 0; y < g.size; ++y)
        for (int x = 0; x < g.size; ++x) {
            const QColor c = bild.pixelColor(x, y);
            g.teile.push_back(c == als(b.grund)     ? Grund
                              : c == als(b.wuerfel) ? Koerper
                              : c == als(b.augen)   ? Auge
                                                    : Sonst);
        }
    std::vector<bool> gesehen(g.teile.size());
    for (int start = 0; start < g.size * g.size; ++start) {
        if (g.teile[static_cast<size_t>(start)] != Auge || gesehen[static_cast<size_t>(start)])
            continue;
        Flaeche f{g.size, g.size, -1, -1, 0};
        std::vector<int> offen{start};
        gesehen[static_cast<size_t>(start)] = true;
        while (!offen.empty()) {
            const int p = offen.back();
            offen.pop_back();
            const int x = p % g.size, y = p / g.size;
            f = {std::min(f.links, x), std::min(f.oben, y), std::max(f.rechts, x),
                 std::max(f.unten, y), f.pixel + 1};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= g.size || ny >= g.size) continue;
                    const auto q = static_cast<size_t>(ny * g.size + nx);
                    if (g.teile[q] == Auge && !gesehen[q]) {
                        gesehen[q] = true;
                        offen.push_back(static_cast<int>(q));
                    }
                }
        }
        g.flaechen.push_back(f);
    }
    return g;
}

// At the sizes of panels and menus a scaled-down picture put pips and edges between pixels:
// Velmor's seven became hollow squares at 16 pixels, and frames sat a pixel off centre.
class SmallIcon : public testing::TestWithParam<int> {};

TEST_P(SmallIcon, PutsEveryPipAndEdgeOnWholePixels) {
    const int size = GetParam();
    for (int zahl = 1; zahl <= 9; ++zahl) {
        const kit::Symbolbild b{{0, 128, 0}, {255, 255, 255}, {128, 0, 0}, zahl};
        SCOPED_TRACE(testing::Message() << size << " pixels, " << zahl);
        const Gelesen g = lesen(kit::iconImage(b, size), b);
        ASSERT_EQ(g.size, size);
        // Nothing blended: every pixel is one of the three colours.
        EXPECT_EQ(std::count(g.teile.begin(), g.teile.end(), Sonst), 0);
        // Every picture but the two's diagonal is its own mirror image, and every one but
        // the three's is the same turned half round: nothing leans to a side.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                if (zahl != 2) {
                    ASSERT_EQ(g.at(x, y), g.at(size - 1 - x, y)) << x << "," << y;
                }
                if (zahl != 3) {
                    ASSERT_EQ(g.at(x, y), g.at(size - 1 - x, size - 1 - y)) << x << "," << y;
                }
            }
        // The frame: the widest area, a square outline one pixel wide in the middle.
        ASSERT_FALSE(g.flaechen.empty());
        auto flaechen = g.flaechen;
        std::sort(flaechen.begin(), flaechen.end(), [](const Flaeche& a, const Flaeche& c) {
            return a.rechts - a.links > c.rechts - c.links;
        });
        const Flaeche rahmen = flaechen.front();
        const int seite = rahmen.rechts - rahmen.links + 1;
        EXPECT_EQ(rahmen.links, size - 1 - rahmen.rechts);
        EXPECT_EQ(rahmen.oben, size - 1 - rahmen.unten);
        EXPECT_EQ(rahmen.pixel, 4 * (seite - 1));
        // The pips: as many as the number, apart from each other and from the frame, all
        // of one size, whole: filled squares, or discs without their corner pixels.
        ASSERT_EQ(static_cast<int>(flaechen.size()) - 1, zahl);
        const int breite = flaechen[1].rechts - flaechen[1].links + 1;
        EXPECT_GE(breite, 2);
        for (size_t i = 1; i < flaechen.size(); ++i) {
            const Flaeche& a = flaechen[i];
            EXPECT_EQ(a.rechts - a.links + 1, breite);
            EXPECT_EQ(a.unten - a.oben + 1, breite);
            if (size == 16 || breite < 4) {
                EXPECT_EQ(a.pixel, breite * breite);
            } else {
                EXPECT_EQ(a.pixel, breite * breite - 4);
            }
            EXPECT_GT(a.links, rahmen.links);
            EXPECT_LT(a.rechts, rahmen.rechts);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Programm, SmallIcon, testing::Values(16, 22, 24, 32));

}  // namespace

namespace {

// Where a program keeps its files, by its environment: the table gives XDG_DATA_HOME and HOME
// (null: unset) relative to a temporary root, the id, and the folder expected (empty: none,
// so the program runs in a private temporary one).
struct Umgebung {
    const char* xdg;
    const char* home;
    const char* id;
    const char* folder;
};

class DataFolderFinding : public ::testing::TestWithParam<Umgebung> {};

TEST_P(DataFolderFinding, NeverOutsideTheFolderOfTheId) {
    const Umgebung u = GetParam();
    QTemporaryDir root;
    const QByteArray saved[] = {qgetenv("XDG_DATA_HOME"), qgetenv("HOME"), qgetenv("TMPDIR")};
    const auto in_root = [&](const char* p) {
        return p[0] == '/' ? QFile::encodeName(root.path()) + p : QByteArray(p);
    };
    const auto put = [&](const char* name, const char* value) {
        value ? qputenv(name, in_root(value)) : qunsetenv(name);
    };
    put("XDG_DATA_HOME", u.xdg);
    put("HOME", u.home);
    qputenv("TMPDIR", QFile::encodeName(root.filePath("tmp")));
    QDir(root.path()).mkpath("tmp");
    const QString expected = *u.folder ? QString::fromUtf8(in_root(u.folder)) : QString();
    EXPECT_EQ(kit::DataFolder::standardPath(u.id), expected);
    {
        testing::internal::CaptureStderr();
        const kit::DataFolder folder(u.id);
        const std::string said = testing::internal::GetCapturedStderr();
        if (*u.folder) {
            EXPECT_EQ(folder.path(), expected);
            EXPECT_TRUE(QFileInfo(expected).isDir());
            EXPECT_EQ(said, "");
        } else {
            EXPECT_TRUE(folder.path().startsWith(root.filePath("tmp") + '/'))
                << folder.path().toStdString();
            EXPECT_NE(said.find("statistics will not be kept"), std::string::npos) << said;
        }
    }
    // Nothing made but the one folder, none in the working directory; a temporary one goes.
    QStringList made;
    QDirIterator it(root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) made << it.next().mid(root.path().size());
    made.sort();
    QStringList allowed{"/tmp"};
    for (QString p = QString::fromUtf8(u.folder); p.size() > 1; p = QFileInfo(p).path())
        allowed << p;
    allowed.sort();
    EXPECT_EQ(made, allowed);
    EXPECT_FALSE(QFileInfo::exists("relative"));
    const char* names[] = {"XDG_DATA_HOME", "HOME", "TMPDIR"};
    for (int i = 0; i < 3; ++i)
        saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Programm, DataFolderFinding,
    testing::Values(Umgebung{"/data", "/home", "org.example.A", "/data/org.example.A"},
                    Umgebung{nullptr, "/home", "org.example.A", "/home/.local/share/org.example.A"},
                    Umgebung{"", "/home", "org.example.A", "/home/.local/share/org.example.A"},
                    // A relative XDG_DATA_HOME counts as unset, and so does a relative HOME.
                    Umgebung{"relative", "/home", "org.example.A",
                             "/home/.local/share/org.example.A"},
                    Umgebung{"relative", "relative", "org.example.A", ""},
                    Umgebung{nullptr, nullptr, "org.example.A", ""},
                    // An id that names a folder elsewhere has none.
                    Umgebung{"/data/share", "/home", "..", ""},
                    Umgebung{"/data/share", "/home", ".", ""},
                    Umgebung{"/data/share", "/home", ".hidden", ""},
                    Umgebung{"/data/share", "/home", "../escape", ""},
                    Umgebung{"/data/share", "/home", "", ""}));

}  // namespace
