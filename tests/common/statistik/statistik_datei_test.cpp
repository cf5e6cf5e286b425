/*
 * Runs loading, saving and the end of the program against real files in temporary directories and
 * compares the bytes on disk and the values in memory with written-out expectations. The usual
 * path is to put bytes in place, load them into a Spielstand, change a counter, save, then read
 * the file back and list its directory. A test that loads and then saves keeps one Spielstand for
 * both, because the outcome of the save depends on what the load met: damaged text is first copied
 * beside, something unreadable is not replaced, and an unchanged state writes nothing when the
 * program ends. Writes that fail are brought about by a size limit on the whole process that lasts
 * for one scope.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <csignal>
#include <limits>
#include <utility>
#include <vector>

#include "alle_layouts.h"
#include "common/toolkit/form.h"
#include "programm_beenden.h"
#include "statistik_datei.h"
#include "statistik_format.h"

using namespace kit;

namespace {

// GoogleTest builds a new fixture for each test, so no test sees files of another, and the
// directory goes away with the object. Within one test the directory is shared by the cases of a
// loop; where a case needs an empty one, the loop makes its own.
struct DateiFixture : ::testing::Test {
    QTemporaryDir dir;

    // The placeholder keeps a file that cannot be opened apart from an empty one. No text mode is
    // used, so \r\n arrives unchanged.
    QByteArray inhalt(const Statistiklayout& p) const {
        QFile f(statistikpfad(p, dir.path()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Opening for writing truncates, so a shorter text leaves no tail of a longer one. A failed
    // ASSERT leaves only this helper: the test is marked as failed but goes on.
    void schreiben(const Statistiklayout& p, const QByteArray& bytes) const {
        QFile f(statistikpfad(p, dir.path()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Hidden entries are listed too, so a temporary file with a leading dot would show up. Pipes
    // are not listed, since that takes QDir::System.
    QStringList eintraege() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(DateiFixture, FirstStartCreatesEachProgramsFileWithTheNewFileValues) {
    struct Fall {
        std::reference_wrapper<const Statistiklayout> programm;
        const char* name;
        QByteArray bytes;
    };
    const Fall faelle[] = {
        {layout("Rilo_.dat"), "Rilo_.dat", "0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n"},
        {layout("Hurlo_.dat"), "Hurlo_.dat", "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n"},
        {layout("Murrin_.dat"), "Murrin_.dat", "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n"},
        {layout("ZANTOR_s.dat"), "ZANTOR_s.dat", "0\r\n0\r\n0\r\n"},
        {layout("Olbrun_.dat"), "Olbrun_.dat", "0\r\n0\r\n0\r\n"},
    };
    for (const auto& f : faelle) {
        QTemporaryDir leer;
        Spielstand s;
        // Values that no new file has: a load that merely wrote the file and left the Spielstand
        // alone would keep 17 and 9.
        s.Kredit = 17;
        s.gewonnene_partien = 9;
        EXPECT_EQ(Statistik_laden(s, f.programm, leer.path()), Ladeergebnis::angelegt) << f.name;
        QFile datei(QDir(leer.path()).filePath(f.name));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << f.name;
        EXPECT_EQ(datei.readAll(), f.bytes) << f.name;
        EXPECT_EQ(s.gewonnene_partien, 0) << f.name;
        const auto& felder = f.programm.get().felder;
        // The three-line layouts hold no credit, so 5000 can be expected only where the field
        // belongs to the layout.
        if (std::find(felder.begin(), felder.end(), &Spielstand::Kredit) != felder.end()) {
            EXPECT_EQ(s.Kredit, 5000) << f.name;
        }
        EXPECT_EQ(QDir(leer.path()).entryList(QDir::Files).size(), 1) << f.name;
    }
}

TEST_F(DateiFixture, SavedValuesComeBackAtTheNextStartNegativesIncluded) {
    for (const Statistiklayout& p : alle_layouts()) {
        Spielstand s;
        std::int32_t wert = 11;
        // Gives neighbouring fields different values with alternating signs: 11 leads to -32, 97,
        // -290, 871 and so on. Fields swapped between writing and reading would be noticed.
        for (const Statistikfeld f : p.felder) s.*f = (wert = -wert * 3 + 1);
        // -2147483648 has no positive counterpart in 32 bits, so a reader that collects the digits
        // as a positive int32 and negates them afterwards would fail here.
        s.*p.felder.front() = std::numeric_limits<std::int32_t>::min();
        ASSERT_TRUE(Statistik_speichern(s, p, dir.path()));
        Spielstand gelesen;
        EXPECT_EQ(Statistik_laden(gelesen, p, dir.path()), Ladeergebnis::gelesen);
        for (const Statistikfeld f : p.felder) EXPECT_EQ(gelesen.*f, s.*f);
    }
    // The layouts share one directory, so the count also shows that their file names differ and
    // that no save left a second file.
    EXPECT_EQ(eintraege().size(), alle_layouts().size()) << eintraege().join(' ').toStdString();
}

// Reads by path, for the copies kept beside, whose names no layout gives.
QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST_F(DateiFixture, DamagedFilesGiveTheSoundValuesAndAreKeptBesideBeforeTheirFirstSave) {
    struct Fall {
        const char* name;
        QByteArray bytes;
        std::int32_t gew, verl, gesamt, einsatz, kredit, punkte;
        bool beiseite;  // the text holds more than the values read: kept beside
    };
    const QByteArray lang = "1" + QByteArray(69999, '0');
    // Digits up to the first foreign character count, so "12,34" gives 12; a line without a
    // leading number or a missing line gives the new-file value, such as 5000 for the credit.
    // Numbers too large stop at 2147483647, so 4294967296 does not wrap to 0. Short files, leading
    // blanks, a byte order mark or a missing last line end lose nothing and need no copy. The
    // stray bytes carry their length of 10 because they begin with a zero byte, which would end a
    // plain string.
    const Fall faelle[] = {
        {"empty", "", 0, 0, 0, 0, 5000, 0, false},
        {"short", "4\r\n2\r\n", 4, 2, 0, 0, 5000, 0, false},
        {"letters", "x\r\n2\r\nzwei\r\n10\r\n900\r\n3\r\n", 0, 2, 0, 10, 900, 3, true},
        {"letters after digits", "5abc\r\n2\r\n7\r\n", 5, 2, 7, 0, 5000, 0, true},
        {"comma", "12,34\r\n1\r\n", 12, 1, 0, 0, 5000, 0, true},
        {"leading blanks", "   6\r\n  -7\r\n", 6, -7, 0, 0, 5000, 0, false},
        {"over 2^31", "3000000000\r\n1\r\n2\r\n3\r\n4294967296\r\n5\r\n", 2147483647, 1, 2, 3,
         2147483647, 5, true},
        {"a first line of 70,000 digits", lang + "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n", 2147483647, 1, 2,
         3, 4, 5, true},
        {"no final line end", "1\r\n2\r\n3\r\n4\r\n5\r\n6", 1, 2, 3, 4, 5, 6, false},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "8\r\n1\r\n",
         8, 1, 0, 0, 5000, 0, false},
        {"stray bytes", QByteArray("\x00\x7f\r\n3\r\n\x80\xfe\xff", 10), 0, 3, 0, 0, 5000, 0, true},
    };
    for (const auto& f : faelle) {
        QTemporaryDir ordner;
        const QString pfad = statistikpfad(layout("Rilo_.dat"), ordner.path());
        const QString beiseite = pfad + ".unlesbar";
        {
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            ASSERT_EQ(datei.write(f.bytes), f.bytes.size());
        }
        Spielstand s;
        // Damage does not change the result: even an empty file counts as read, with new-file
        // values filling the gaps.
        EXPECT_EQ(Statistik_laden(s, layout("Rilo_.dat"), ordner.path()), Ladeergebnis::gelesen)
            << f.name;
        EXPECT_EQ(s.gewonnene_partien, f.gew) << f.name;
        EXPECT_EQ(s.verlorene_partien, f.verl) << f.name;
        EXPECT_EQ(s.gesamte_partien, f.gesamt) << f.name;
        EXPECT_EQ(s.Einsatz, f.einsatz) << f.name;
        EXPECT_EQ(s.Kredit, f.kredit) << f.name;
        EXPECT_EQ(s.Punkte, f.punkte) << f.name;
        // Reading leaves the file alone and keeps nothing yet.
        EXPECT_EQ(lesen(pfad), f.bytes) << f.name;
        EXPECT_FALSE(QFileInfo::exists(beiseite)) << f.name;

        // A game is played: the save writes the exact format, the player's text kept beside.
        s.Punkte = 1;
        ASSERT_TRUE(Statistik_speichern(s, layout("Rilo_.dat"), ordner.path())) << f.name;
        // The values as read go into the new text, so 3000000000 becomes 2147483647 in the file,
        // and the original digits survive only in the copy.
        EXPECT_EQ(lesen(pfad), QByteArray::fromStdString(statistik_text(s, layout("Rilo_.dat"))))
            << f.name;
        EXPECT_EQ(lesen(beiseite), f.beiseite ? f.bytes : QByteArray("<missing>")) << f.name;
        // Kept once: the file is the program's own now.
        s.Punkte = 2;
        ASSERT_TRUE(Statistik_speichern(s, layout("Rilo_.dat"), ordner.path())) << f.name;
        // A second copy from the second save would make three files here, or two where nothing had
        // to be kept.
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), f.beiseite ? 2 : 1) << f.name;
    }
}

TEST_F(DateiFixture, AFileKeptBesideIsNeverReplacedByALaterDamagedOne) {
    const QString pfad = statistikpfad(layout("ZANTOR_s.dat"), dir.path());
    const QByteArray erster = "7 Siege\r\n3\r\n10\r\n", zweiter = "8x\r\n3\r\n11\r\n";
    // The first round creates the copy without a number. The second finds other bytes under that
    // name and moves on to ".2". The third brings the same bytes as the second and must add
    // nothing.
    for (const QByteArray& bytes : {erster, zweiter, zweiter}) {
        schreiben(layout("ZANTOR_s.dat"), bytes);
        Spielstand s;
        ASSERT_EQ(Statistik_laden(s, layout("ZANTOR_s.dat"), dir.path()), Ladeergebnis::gelesen);
        ++s.verlorene_partien;
        ASSERT_TRUE(Statistik_speichern(s, layout("ZANTOR_s.dat"), dir.path()));
    }
    EXPECT_EQ(lesen(pfad + ".unlesbar"), erster);
    // The same damage a second time is kept already.
    EXPECT_EQ(lesen(pfad + ".unlesbar.2"), zweiter);
    EXPECT_EQ(eintraege(),
              (QStringList{"ZANTOR_s.dat", "ZANTOR_s.dat.unlesbar", "ZANTOR_s.dat.unlesbar.2"}));
}

TEST_F(DateiFixture, AHundredthDamagedFileIsStillKeptBesideAndTheSaveGoesOn) {
    // Ninety-nine copies of earlier damage, one name taken by something that is no file.
    const QString pfad = statistikpfad(layout("Olbrun_.dat"), dir.path());
    for (int i = 1; i <= 99; ++i) {
        // The first copy carries no number and the second ends in ".2", so this fills the names up
        // to ".unlesbar.99".
        const QString name = pfad + ".unlesbar" + (i > 1 ? "." + QString::number(i) : "");
        if (i == 50) {
            ASSERT_TRUE(QDir().mkdir(name));
            continue;
        }
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // None of these texts equals the damaged one, not even number 4, which shares just its
        // first line. A match would count as kept already and no hundredth copy would be made.
        f.write(QByteArray::number(i) + " gewonnen\r\n");
    }
    const QByteArray damaged = "4 gewonnen\r\n1\r\n0\r\n";
    schreiben(layout("Olbrun_.dat"), damaged);
    Spielstand s;
    Statistik_laden(s, layout("Olbrun_.dat"), dir.path());
    EXPECT_EQ(s.gewonnene_partien, 4);
    ++s.gewonnene_partien;
    EXPECT_TRUE(Statistik_speichern(s, layout("Olbrun_.dat"), dir.path()));
    EXPECT_EQ(inhalt(layout("Olbrun_.dat")), QByteArray("5\r\n1\r\n0\r\n"));
    EXPECT_EQ(lesen(pfad + ".unlesbar.100"), damaged);
    // Ninety-nine names taken beforehand, the new copy and the statistics file itself.
    EXPECT_EQ(eintraege().size(), 101);
}

TEST_F(DateiFixture, RiloTotalThatDisagreesWithTheCountsIsReadUnchanged) {
    schreiben(layout("Rilo_.dat"), "3\r\n4\r\n99\r\n0\r\n5000\r\n0\r\n");
    Spielstand s;
    Statistik_laden(s, layout("Rilo_.dat"), dir.path());
    // The counts add up to 7, but loading does not recompute the total.
    EXPECT_EQ(s.gesamte_partien, 99);
}

TEST_F(DateiFixture, DirectoryInPlaceOfTheFileMakesSavingFailAndLoadingUseNewValues) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("Hurlo_.dat"));
    Spielstand s;
    s.gewonnene_partien = 4;
    EXPECT_FALSE(Statistik_speichern(s, layout("Hurlo_.dat"), dir.path()));
    EXPECT_TRUE(QFileInfo(statistikpfad(layout("Hurlo_.dat"), dir.path())).isDir());
    // Loading resets the Spielstand even when nothing can be read: the 4 from above must not stay
    // and pass for a stored value.
    EXPECT_EQ(Statistik_laden(s, layout("Hurlo_.dat"), dir.path()), Ladeergebnis::unlesbar);
    EXPECT_EQ(s.gewonnene_partien, 0);
    EXPECT_EQ(s.Kredit, 5000);
    // No temporary file is left behind.
    EXPECT_EQ(eintraege(), QStringList{"Hurlo_.dat"});
}

TEST_F(DateiFixture, MissingDirectoryStillStartsWithNewValues) {
    Spielstand s;
    s.verlorene_partien = 3;
    // Without its directory the file can neither be read nor created, which is reported apart from
    // the first start, where the file is created.
    EXPECT_EQ(Statistik_laden(s, layout("ZANTOR_s.dat"), dir.filePath("gone")),
              Ladeergebnis::nicht_angelegt);
    EXPECT_EQ(s.verlorene_partien, 0);
}

// Files may grow no further than a few bytes: the write of a new file fails as on a full
// disk. Existing bytes of the old file are not touched by the limit.
class Dateigroesse {
  public:
    // The signal is ignored before the limit drops, because by default SIGXFSZ ends the process;
    // ignored, the write just returns an error. Only the soft limit changes, since an unprivileged
    // process could not raise a lowered hard limit again. The limit holds for the whole process,
    // including test output sent to a file, so objects of this class should live briefly.
    explicit Dateigroesse(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &alt_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    // The limit goes back first: with the old signal action already in force, a write at the limit
    // could still end the process.
    ~Dateigroesse() {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, signal_);
    }

  private:
    rlimit alt_{};
    void (*signal_)(int) = nullptr;
};

TEST_F(DateiFixture, FullDiskLeavesTheOldFileIntactAndReportsFailure) {
    Spielstand alt;
    alt.gewonnene_partien = 1234;
    alt.Kredit = 4321;
    ASSERT_TRUE(Statistik_speichern(alt, layout("Murrin_.dat"), dir.path()));
    const QByteArray vorher = inhalt(layout("Murrin_.dat"));

    Spielstand neu;
    neu.gewonnene_partien = 99999;
    bool gespeichert = true;
    {
        // Four bytes get through, so the write breaks off in the middle instead of failing at the
        // start. The object needs a name, as a temporary would lift the limit before the save.
        const Dateigroesse grenze(4);
        gespeichert = Statistik_speichern(neu, layout("Murrin_.dat"), dir.path());
    }
    EXPECT_FALSE(gespeichert);
    EXPECT_EQ(inhalt(layout("Murrin_.dat")), vorher);
    EXPECT_EQ(eintraege(), QStringList{"Murrin_.dat"});
}

TEST_F(DateiFixture, ADamagedFileIsNotReplacedWhenItCannotBeKeptBeside) {
    // The damaged text is longer than a file may grow: the new text would fit, its copy not.
    const QByteArray damaged = "4 gewonnen\r\n1\r\n0\r\n" + QByteArray(200, 'x');
    schreiben(layout("Olbrun_.dat"), damaged);
    Spielstand s;
    Statistik_laden(s, layout("Olbrun_.dat"), dir.path());
    ++s.gewonnene_partien;
    bool gespeichert = true;
    {
        // The damaged text has 218 bytes and cannot be copied under this limit, while the new text
        // "5\r\n1\r\n0\r\n" has 9 and would fit. The refusal therefore comes from the copy, which
        // has to succeed before the file is replaced.
        const Dateigroesse grenze(64);
        gespeichert = Statistik_speichern(s, layout("Olbrun_.dat"), dir.path());
    }
    EXPECT_FALSE(gespeichert);
    EXPECT_EQ(inhalt(layout("Olbrun_.dat")), damaged);
    EXPECT_EQ(eintraege(), QStringList{"Olbrun_.dat"});
}

TEST_F(DateiFixture, EndingTheProgramWritesTheFileAndHidesEveryWindow) {
    QWidget erstes, zweites;
    erstes.show();
    zweites.show();
    Spielstand s;
    s.gewonnene_partien = 5;
    s.remis_partien = 2;
    bool beendet = false;
    // The last argument is what ends the program; a lambda that sets a flag lets the test carry on
    // and check that it was called.
    EXPECT_TRUE(Programm_beenden(s, layout("Hurlo_.dat"), dir.path(), [&] { beendet = true; }));
    EXPECT_TRUE(beendet);
    EXPECT_FALSE(erstes.isVisible());
    EXPECT_FALSE(zweites.isVisible());
    // Nothing was loaded, so the 5000 is the credit a new Spielstand starts with. The draws are on
    // the third line, and no line holds the sum 7, because saving does not add up the counts.
    EXPECT_EQ(inhalt(layout("Hurlo_.dat")), QByteArray("5\r\n0\r\n2\r\n0\r\n0\r\n5000\r\n0\r\n"));
}

TEST_F(DateiFixture, ClosingWithNothingChangedLeavesTheFileAsItWas) {
    // Values that could not be read take their new-file values; writing those back would
    // turn the player's counts into zeros.
    const QByteArray faelle[] = {
        "\xEF\xBB\xBF"
        "7\r\n2\r\n1\r\n",
        "2147483648\r\n5\r\n3\r\n",
        "7\r\nsieben\r\n3\r\n",
        "7\n2\n1\n",
        "7\r\n",
    };
    // Writing back would alter every one of these texts: the byte order mark would go, 2147483648
    // would become 2147483647, "sieben" 0, "\n" would turn into "\r\n", and the single line would
    // grow to three.
    for (const QByteArray& bytes : faelle) {
        schreiben(layout("Olbrun_.dat"), bytes);
        Spielstand s;
        ASSERT_EQ(Statistik_laden(s, layout("Olbrun_.dat"), dir.path()), Ladeergebnis::gelesen);
        // Having nothing to write counts as success.
        EXPECT_TRUE(Programm_beenden(s, layout("Olbrun_.dat"), dir.path(), [] {}));
        EXPECT_EQ(inhalt(layout("Olbrun_.dat")), bytes);
    }
}

TEST_F(DateiFixture, ClosingAfterAChangeWritesTheFileInTheExactFormat) {
    schreiben(layout("Rilo_.dat"), "3\n4\r\r\n7\r\n0\r\n4500\r\n2\r\n");
    Spielstand s;
    Statistik_laden(s, layout("Rilo_.dat"), dir.path());
    ++s.gewonnene_partien;
    EXPECT_TRUE(Programm_beenden(s, layout("Rilo_.dat"), dir.path(), [] {}));
    // A bare "\n" and "\r\r\n" both end a line when read. One changed counter rewrites the whole
    // file with \r\n, and the total stays 7 although a win was added.
    EXPECT_EQ(inhalt(layout("Rilo_.dat")), QByteArray("4\r\n4\r\n7\r\n0\r\n4500\r\n2\r\n"));
    // Saved once, it is not written again until something changes.
    schreiben(layout("Rilo_.dat"), "sentinel");
    // The file was changed behind the program's back, so a further write would show by replacing
    // the word.
    EXPECT_TRUE(Programm_beenden(s, layout("Rilo_.dat"), dir.path(), [] {}));
    EXPECT_EQ(inhalt(layout("Rilo_.dat")), QByteArray("sentinel"));
}

TEST_F(DateiFixture, SomethingOfTheFilesNameThatIsNoFileIsNeverReplaced) {
    // A pipe of the file's name cannot be read as one, whoever runs the game.
    const QString pfad = statistikpfad(layout("Olbrun_.dat"), dir.path());
    // A blocking open of a pipe for reading waits for a writer, so a load that did not look at the
    // kind of entry first would hang here instead of failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
    Spielstand s;
    EXPECT_EQ(Statistik_laden(s, layout("Olbrun_.dat"), dir.path()), Ladeergebnis::unlesbar);
    // Without a change there would be nothing to write, and ending the program would report
    // success.
    ++s.gewonnene_partien;
    EXPECT_FALSE(Programm_beenden(s, layout("Olbrun_.dat"), dir.path(), [] {}));
    EXPECT_TRUE(QFileInfo(pfad).exists());
    EXPECT_FALSE(QFileInfo(pfad).isFile());
}

TEST_F(DateiFixture, LeftoversOfSavesCutShortAreRemovedOnStartAndNothingElse) {
    schreiben(layout("Olbrun_.dat"), "4\r\n3\r\n2\r\n");
    // A leftover has the file's full name, a dot and six letters or digits.
    const QStringList reste{"Olbrun_.dat.wZzWVu", "Olbrun_.dat.a1B2c3"};
    // Each name misses that pattern in one respect: a suffix too short or too long, "-" and "_" in
    // it, a different beginning, no dot, or, for the last, a directory whose name would fit. Two
    // names differ only in the case of the first letter, so the file system must tell case apart.
    const QStringList bleiben{
        "Olbrun_.dat",       "Olbrun_.dat.bak",    "Olbrun_.dat.unlesbar", "Olbrun_.dat.wZzWVuX",
        "Olbrun_.dat.wZzWV", "Olbrun_.dat.wZ-WV_", "olbrun_.dat.wZzWVu",   "xOlbrun_.dat.wZzWVu",
        "Rilo_.dat.wZzWVu",  "Olbrun_.datxwZzWVu", "Olbrun_.dat.dirXYZ",
    };
    for (const QString& name : reste + bleiben) {
        if (name == "Olbrun_.dat") continue;
        if (name.startsWith("Olbrun_.dat.dir")) {
            ASSERT_TRUE(QDir(dir.path()).mkdir(name));
            continue;
        }
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Nines differ from the real file's values, so a load that took a leftover for the
        // statistics would not give 4.
        f.write("9\r\n9\r\n9\r\n");
    }
    Spielstand s;
    EXPECT_EQ(Statistik_laden(s, layout("Olbrun_.dat"), dir.path()), Ladeergebnis::gelesen);
    EXPECT_EQ(s.gewonnene_partien, 4);
    QStringList erwartet = bleiben;
    // QDir lists names without regard to case while sort() goes by character code, so both lists
    // are sorted the same way before they are compared.
    erwartet.sort();
    QStringList da = eintraege();
    da.sort();
    EXPECT_EQ(da, erwartet);
}

// Notes the order in which windows are hidden.
struct Verbergen : QObject {
    std::vector<QString> reihenfolge;
    // Returning false passes the event on, so the windows really hide and the filter merely
    // listens.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Hide) reihenfolge.push_back(o->objectName());
        return false;
    }
};

TEST_F(DateiFixture, EndingTheProgramClosesTheLastOpenedWindowFirst) {
    // Made in one order, opened in another, and one opened again: it counts as the newest.
    Form a, b, c, d;
    // Declared after the forms and so destroyed before them; Qt then drops it as a filter, and
    // nothing is noted while the forms go away.
    Verbergen verbergen;
    for (auto [f, name] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}, {&d, "d"}}) {
        f->setObjectName(name);
        f->installEventFilter(&verbergen);
    }
    for (Form* f : {&c, &a, &d, &b}) f->show();
    d.hide();
    c.hide();
    c.show();
    // Drops the hiding of d and c just above. The windows still open were shown in the order a, b,
    // c, so they must close as c, b, a, while d is hidden already and sends nothing.
    verbergen.reihenfolge.clear();
    Spielstand s;
    Programm_beenden(s, layout("ZANTOR_s.dat"), dir.path(), [] {});
    EXPECT_EQ(verbergen.reihenfolge, (std::vector<QString>{"c", "b", "a"}));
}

}  // namespace
