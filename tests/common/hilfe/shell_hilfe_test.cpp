/*
 * Checks that a window built on the shared shell gets its help without code of its own. Probe is a
 * small game that builds its menu and loads its statistics in the constructor, so an Ordner must
 * have set the data folder before a Probe is made. The tests then read the About window's
 * statistics line and look at where the help menu and its keys ended up, with a menu bar and
 * without.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "common/toolkit/data_folder.h"
#include "modal_closer.h"
#include "programmfenster.h"
#include "rilo_beschreibung.h"

namespace {

using namespace kit;

// A game of a kind of its own on the shell alone, keeping Rilo's statistics file.
class Probe : public Programmfenster {
  public:
    explicit Probe(std::span<const MenuEntry> menue)
        : Programmfenster(Beschreibung, Programmumgebung{QString(), [] {}}) {
        // These calls stand in the constructor's body because stand exists and spielstand()
        // reaches this class's override only after the base class is built.
        menue_bauen(menue);
        setClientSize(3000, 2000);
        statistik_laden();
    }
    Spielstand stand;
    static constexpr Spielbeschreibung Beschreibung{
        {"org.example.Probe", "Probe", {{0, 0, 0}, {255, 255, 255}, {0, 0, 0}, 2}},
        &rilo::statistik};

  protected:
    Spielstand& spielstand() override { return stand; }
};

constexpr MenuEntry MitLeiste[] = {standard(Command::newGame), standard(Command::rules)};
// As a bare key the command needs no menu entry, so a window made from this table has no bar.
constexpr MenuEntry NurTasten[] = {standard(Command::newGame).asKey("kuerzel_neu")};

// Points the program at a fresh folder for as long as it lives. Declare it before the Probe, so
// that it also outlives it.
struct Ordner {
    QTemporaryDir dir;
    explicit Ordner(bool vorlaeufig) { setDataFolder(dir.path(), vorlaeufig); }
    // The destructor's body runs before dir is destroyed, so the setting is cleared before the
    // folder is deleted.
    ~Ordner() { setDataFolder(QString()); }
};

// Returns once the About window has closed; by then the callback has filled text.
QString statistikzeile(Probe& p) {
    ModalCloser modal;
    QString text;
    modal.whileOpen = [&](QWidget* f) {
        text = f->findChild<QLabel*>("lbl_Statistik")->text().remove(QChar(0x200b));
    };
    p.hilfe().ueber_zeigen();
    return text;
}

// A run that fell back to a private temporary folder keeps nothing: the About window must not
// let the player believe the statistics are kept.
TEST(ShellHelp, AboutNamesTheRunsFolderAndSaysWhenItIsOnlyTemporary) {
    for (bool vorlaeufig : {false, true}) {
        Ordner o(vorlaeufig);
        Probe p(MitLeiste);
        // The folder was empty, so the file shows that this run really keeps its statistics here
        // and the line below names the right place.
        ASSERT_TRUE(QFileInfo::exists(QDir(o.dir.path()).filePath("Rilo_.dat")));
        const QString ordner = QFileInfo(o.dir.path()).absoluteFilePath();
        EXPECT_EQ(statistikzeile(p),
                  vorlaeufig ? "Statistik nur für diesen Lauf, in einem privaten temporären "
                               "Ordner: " +
                                   ordner
                             : "Statistik: " + ordner);
    }
}

TEST(ShellHelp, EveryMenuEndsWithTheHelpAndAWindowWithoutOneGainsNoBar) {
    Ordner o(false);
    Probe mit(MitLeiste);
    QMenuBar* leiste = mit.findChild<QMenuBar*>();
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(leiste->actions().back()->objectName(), "mnu_Hilfe");
    EXPECT_EQ(mit.hilfe().tastatur_befehl()->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));

    // mit was not shown, so it cannot take the F1 pressed for this window.
    Probe ohne(NurTasten);
    EXPECT_EQ(ohne.findChild<QMenuBar*>(), nullptr);
    ohne.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ohne));
    QApplication::setActiveWindow(&ohne);
    ModalCloser modal;
    QTest::keyClick(&ohne, Qt::Key_F1);
    EXPECT_EQ(modal.opened, std::vector<std::string>{"frm_Tastatur"});
}

}  // namespace
