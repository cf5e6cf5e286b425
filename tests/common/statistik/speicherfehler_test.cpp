// Saves that fail: whatever stands in the way of the statistics file, the old file is kept
// and nothing the player has won is lost. This program runs as an unprivileged user, so that
// permissions deny what they deny a player.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <optional>
#include <ostream>

#include "rilo_beschreibung.h"
#include "statistik_datei.h"

using namespace kit;

namespace {

// The file a player has from earlier runs: 3 won, 2 lost, stake 100, credit 4900, 7 points.
const QByteArray alte_datei("3\r\n2\r\n5\r\n100\r\n4900\r\n7\r\n");
// The same after one more game won in this run.
const QByteArray neue_datei("4\r\n2\r\n6\r\n100\r\n4900\r\n7\r\n");

// Files may grow no further than a few bytes, as on a full disk.
class Dateigroesse {
  public:
    explicit Dateigroesse(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &alt_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigroesse() {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, signal_);
    }
    Dateigroesse(const Dateigroesse&) = delete;
    Dateigroesse& operator=(const Dateigroesse&) = delete;

  private:
    rlimit alt_{};
    void (*signal_)(int) = nullptr;
};

struct Ort {
    QString ordner, datei;
};

struct Speicherfehler {
    const char* name;
    bool nach_dem_start;  // the fault arises while the game runs, after the file was read
    std::function<void(const Ort&)> anrichten;
    std::function<void(const Ort&)> aufheben;
    bool liest_alte_werte;  // the start reads the old file's counts
    bool gespeichert;       // the save of this run goes through
    // Once the fault is gone, a save of the same run writes the game won (a file that could
    // not be read stays untouched all run: it may hold what the player won before).
    bool spaeter_gespeichert;
};

constexpr auto nur_lesen = QFileDevice::ReadOwner | QFileDevice::ReadUser;
constexpr auto voll = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

void nichts(const Ort&) {}

const Speicherfehler speicherfehler[] = {
    {"ReadOnlyFile", false, [](const Ort& o) { QFile::setPermissions(o.datei, nur_lesen); },
     [](const Ort& o) { QFile::setPermissions(o.datei, nur_lesen | QFileDevice::WriteOwner); },
     true, false, true},
    {"ReadOnlyFolder", false,
     [](const Ort& o) { QFile::setPermissions(o.ordner, nur_lesen | QFileDevice::ExeOwner); },
     [](const Ort& o) { QFile::setPermissions(o.ordner, voll); }, true, false, true},
    {"UnreadableFile", false,
     [](const Ort& o) { QFile::setPermissions(o.datei, QFileDevice::WriteOwner); },
     [](const Ort& o) { QFile::setPermissions(o.datei, nur_lesen | QFileDevice::WriteOwner); },
     false, false, false},
    // Read at the start, so its values are the player's: it is written again once it can be
    // read, but not over what cannot be read.
    {"FileTurnsUnreadableDuringTheRun", true,
     [](const Ort& o) { QFile::setPermissions(o.datei, QFileDevice::WriteOwner); },
     [](const Ort& o) { QFile::setPermissions(o.datei, nur_lesen | QFileDevice::WriteOwner); },
     true, false, true},
    {"FolderInTheFilesPlace", false,
     [](const Ort& o) {
         QFile::remove(o.datei);
         QDir().mkdir(o.datei);
     },
     nichts, false, false, false},
    {"FullDisk", false, nichts, nichts, true, false, true},
    {"LeftoverTemporaryFile", false,
     [](const Ort& o) {
         QFile rest(o.datei + ".Xy3kQ9");
         if (rest.open(QIODevice::WriteOnly)) rest.write("9\r\n9\r\n18\r\n0\r\n1\r\n0\r\n");
     },
     nichts, true, true, true},
};

void PrintTo(const Speicherfehler& f, std::ostream* os) {
    *os << f.name;
}

QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

class Speicherfehlertest : public ::testing::TestWithParam<Speicherfehler> {};

TEST_P(Speicherfehlertest, KeepsTheOldFileAndLosesNothingTheRulesPromise) {
    const Speicherfehler& f = GetParam();
    QTemporaryDir tmp;
    const Ort ort{tmp.filePath("daten"), statistikpfad(rilo::statistik, tmp.filePath("daten"))};
    ASSERT_TRUE(QDir().mkdir(ort.ordner));
    {
        QFile alt(ort.datei);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        ASSERT_EQ(alt.write(alte_datei), alte_datei.size());
    }
    // A file beside it that is no leftover of ours stays whatever happens.
    const QString fremd = ort.datei + ".bak";
    {
        QFile f2(fremd);
        ASSERT_TRUE(f2.open(QIODevice::WriteOnly));
        f2.write("mine");
    }
    if (!f.nach_dem_start) f.anrichten(ort);

    Spielstand stand;
    Statistik_laden(stand, rilo::statistik, ort.ordner);
    if (f.nach_dem_start) f.anrichten(ort);
    if (f.liest_alte_werte) {
        EXPECT_EQ(stand.gewonnene_partien, 3);
        EXPECT_EQ(stand.Kredit, 4900);
    }
    // One more game won, and the total as the statistics window sets it.
    ++stand.gewonnene_partien;
    ++stand.gesamte_partien;
    bool gespeichert = false, beim_beenden = false;
    {
        std::optional<Dateigroesse> grenze;
        if (std::string_view(f.name) == "FullDisk") grenze.emplace(4);
        gespeichert = Statistik_speichern(stand, rilo::statistik, ort.ordner);
        // Then the player ends the game, which writes what changed.
        beim_beenden = Statistik_speichern_wenn_geaendert(stand, rilo::statistik, ort.ordner);
    }
    EXPECT_EQ(gespeichert, f.gespeichert);
    EXPECT_EQ(beim_beenden, f.gespeichert);
    f.aufheben(ort);

    const QFileInfo info(ort.datei);
    if (info.isFile()) {
        EXPECT_EQ(inhalt(ort.datei), f.gespeichert ? neue_datei : alte_datei)
            << "the old file must stay as it was";
    } else {
        EXPECT_TRUE(info.isDir()) << "what stood in the file's place must stay";
    }
    EXPECT_EQ(inhalt(fremd), QByteArray("mine"));
    const QStringList da =
        QDir(ort.ordner)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    EXPECT_EQ(da, (QStringList{"Rilo_.dat", "Rilo_.dat.bak"})) << "no temporary file stays";

    // The fault is gone: the next save of this run keeps the game won.
    if (info.isFile()) {
        Statistik_speichern(stand, rilo::statistik, ort.ordner);
        EXPECT_EQ(inhalt(ort.datei), f.spaeter_gespeichert ? neue_datei : alte_datei);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, Speicherfehlertest, ::testing::ValuesIn(speicherfehler),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
