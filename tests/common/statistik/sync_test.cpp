// What reaches the disk when, seen through the program's own fsync calls: this program puts
// its own fsync in front of the C library's and notes every call. What a power cut leaves
// cannot be tested here; that the file and its folder are synced, in the right order, can.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "olbrun_beschreibung.h"
#include "statistik_datei.h"

namespace {

struct Sync {
    std::string pfad;
    bool ordner;
    std::string datei_damals;  // what the watched file held at that moment
};

std::vector<Sync> syncs;
std::string beobachtet;

std::string inhalt(const std::string& pfad) {
    std::string text;
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "<missing>";
    char puffer[256];
    for (ssize_t n; (n = ::read(fd, puffer, sizeof puffer)) > 0;)
        text.append(puffer, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

}  // namespace

extern "C" int fsync(int fd) {
    char pfad[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), pfad, sizeof pfad - 1);
    struct stat st {};
    ::fstat(fd, &st);
    syncs.push_back({n > 0 ? std::string(pfad, static_cast<std::size_t>(n)) : std::string(),
                     S_ISDIR(st.st_mode), beobachtet.empty() ? "" : inhalt(beobachtet)});
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

using namespace kit;

std::string echt(const QString& pfad) {
    return QFileInfo(pfad).canonicalFilePath().toStdString();
}

void schreiben(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

struct Fall {
    const char* name;
    bool verlinkt;     // the file is a link into another folder
    bool beschaedigt;  // its text is kept beside before the save
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class Syncfaelle : public ::testing::TestWithParam<Fall> {};

TEST_P(Syncfaelle, ASavedGameIsOnTheDiskWithItsFolderOnceTheSaveReturns) {
    const Fall& f = GetParam();
    QTemporaryDir spielordner, anderswo;
    const QString pfad = statistikpfad(olbrun::statistik, spielordner.path());
    QString datei = pfad;
    if (f.verlinkt) {
        datei = QDir(anderswo.path()).filePath("olbrun.dat");
        ASSERT_TRUE(QFile::link(datei, pfad));
    }
    schreiben(datei, f.beschaedigt ? "4 gewonnen\r\n1\r\n0\r\n" : "4\r\n1\r\n0\r\n");
    Spielstand s;
    ASSERT_EQ(Statistik_laden(s, olbrun::statistik, spielordner.path()), Ladeergebnis::gelesen);
    ++s.gewonnene_partien;
    const std::string neu = "5\r\n1\r\n0\r\n";
    const std::string ordner = echt(QFileInfo(datei).absolutePath());
    beobachtet = echt(datei);
    syncs.clear();
    EXPECT_TRUE(Statistik_speichern(s, olbrun::statistik, spielordner.path()));
    beobachtet.clear();
    EXPECT_EQ(inhalt(echt(datei)), neu);

    // The folder is synced after the rename, the new text in place, and nothing after it.
    ASSERT_FALSE(syncs.empty());
    const Sync& letzter = syncs.back();
    EXPECT_TRUE(letzter.ordner);
    EXPECT_EQ(letzter.pfad, ordner);
    EXPECT_EQ(letzter.datei_damals, neu);
    // Before it, the new text in its temporary file, while the old one still stood.
    bool neue_datei = false, kopie = false;
    for (const Sync& sync : syncs) {
        if (sync.ordner) continue;
        const bool im_ordner = QFileInfo(QString::fromStdString(sync.pfad)).absolutePath() ==
                               QString::fromStdString(ordner);
        if (im_ordner && inhalt(sync.pfad) == "<missing>" && sync.datei_damals != neu)
            neue_datei = true;
        if (sync.pfad == echt(pfad + ".unlesbar")) kopie = true;
    }
    EXPECT_TRUE(neue_datei);
    EXPECT_EQ(kopie, f.beschaedigt);
}

INSTANTIATE_TEST_SUITE_P(Dateien, Syncfaelle,
                         ::testing::Values(Fall{"Plain", false, false},
                                           Fall{"LinkedElsewhere", true, false},
                                           Fall{"DamagedAndKeptBeside", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
