#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "alle_fenster.h"
#include "canvas.h"
#include "clock.h"
#include "common/toolkit/flatbutton.h"
#include "hilfe.h"
#include "modal_closer.h"
#include "scripted_random.h"

namespace {

using namespace kit;

struct Environment {
    QTemporaryDir dir;
    SeededRandom random{11};
    FakeClock clock;
};

class Help : public ::testing::TestWithParam<spiele::Fenster> {
  protected:
    void SetUp() override {
        w = GetParam().machen({e.random, e.clock, e.dir.path()});
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QApplication::setActiveWindow(w.get());
        hilfe = w->findChild<Hilfe*>();
        ASSERT_NE(hilfe, nullptr);
    }
    void TearDown() override {
        if (QWidget* p = QApplication::activePopupWidget()) p->hide();
        w.reset();
    }
    QMenuBar* bar() const { return w->findChild<QMenuBar*>(); }
    // Opens the help's menu by the mouse: the "?" on the bar, or the window's context menu.
    QMenu* openByMouse() {
        if (QMenuBar* b = bar()) {
            QAction* m = hilfe->menue()->menuAction();
            EXPECT_EQ(b->actions().back(), m) << "the help stands last on the bar";
            QTest::mouseClick(b, Qt::LeftButton, {}, b->actionGeometry(m).center());
        } else {
            // What a right click on the window's free ground sends.
            const QPoint frei(w->client()->width() - 4, w->client()->height() - 4);
            QContextMenuEvent klick(QContextMenuEvent::Mouse, frei, w->client()->mapToGlobal(frei));
            QApplication::sendEvent(w->client(), &klick);
        }
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    void clickEntry(QMenu* m, QAction* a) {
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m, hilfe->menue());
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        if (QWidget* p = QApplication::activePopupWidget()) p->hide();
    }

    Environment e;
    std::unique_ptr<Form> w;
    Hilfe* hilfe = nullptr;
};

TEST_P(Help, BothWindowsOpenByMouse) {
    ModalCloser modal;
    clickEntry(openByMouse(), hilfe->tastatur_befehl());
    clickEntry(openByMouse(), hilfe->ueber_befehl());
    EXPECT_EQ(modal.opened, (std::vector<std::string>{"frm_Tastatur", "frm_Ueber"}));
}

// F1 stays the rules' where a game has them; the keys window takes Shift+F1 there.
TEST_P(Help, BothWindowsOpenByKeyboard) {
    const bool regeln = w->findChild<QAction*>("mnu_Regeln") != nullptr;
    const QKeySequence tasten =
        regeln ? QKeySequence(Qt::SHIFT | Qt::Key_F1) : QKeySequence(Qt::Key_F1);
    EXPECT_EQ(hilfe->tastatur_befehl()->shortcut(), tasten);
    ModalCloser modal;
    modal.whileOpen = [](QWidget* f) {
        // From the keys window, Tab to its button to the About window, and Enter.
        if (f->objectName() != "frm_Tastatur") return;
        QApplication::setActiveWindow(f);
        QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(f->focusWidget()->objectName(), "cmd_Ueber");
        QTest::keyClick(f->focusWidget(), Qt::Key_Return);
    };
    QTest::keySequence(w.get(), tasten);
    EXPECT_EQ(modal.opened, (std::vector<std::string>{"frm_Tastatur", "frm_Ueber"}));

    if (!bar()) return;
    modal.opened.clear();
    modal.whileOpen = {};
    QApplication::setActiveWindow(w.get());
    QTest::keySequence(w.get(), hilfe->zugang());
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(m, hilfe->menue());
    QTest::keyClick(m, 'b');
    EXPECT_EQ(modal.opened, std::vector<std::string>{"frm_Ueber"});
}

QString label(QWidget* f, const char* name) {
    auto* l = f->findChild<QLabel*>(name);
    return l ? l->text().remove(QChar(0x200b)) : QString();
}

// What the game's program prints for --version: its name and the version.
QString versionsausgabe(const Programmkennung& k) {
    QString programm;
    for (const QString& paar : QStringLiteral(SPIELPROGRAMME).split(',', Qt::SkipEmptyParts))
        if (paar.section('=', 0, 0) == QString::fromUtf8(k.id)) programm = paar.section('=', 1);
    QProcess p;
    p.start(programm, {QStringLiteral("--version")});
    if (!p.waitForFinished(30000)) return QStringLiteral("(no answer from %1)").arg(programm);
    const QString zeile = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    const QString name = QString::fromUtf8(k.name) + ' ';
    return zeile.startsWith(name) ? zeile.mid(name.size()) : zeile;
}

// The version is the program's own, the folder the one its statistics file is written to.
TEST_P(Help, AboutTellsTheVersionAndWhereTheStatisticsAre) {
    ModalCloser modal;
    QString version, ordner, statistik;
    modal.whileOpen = [&](QWidget* f) {
        version = label(f, "lbl_Version");
        statistik = label(f, "lbl_Statistik");
        ordner = f->findChild<QLabel*>("lbl_Statistik")->property("ordner").toString();
    };
    hilfe->ueber_zeigen();
    EXPECT_EQ(version, "Version " + versionsausgabe(GetParam().beschreibung->kennung));
    const Statistiklayout* layout = GetParam().beschreibung->statistik;
    if (!layout) {
        EXPECT_EQ(statistik, "keine Statistik");
        return;
    }
    const QFileInfo datei(
        QDir(ordner),
        QString::fromUtf8(layout->datei.data(), static_cast<qsizetype>(layout->datei.size())));
    EXPECT_TRUE(datei.exists()) << datei.filePath().toStdString();
    EXPECT_EQ(QFileInfo(ordner).canonicalFilePath(), QFileInfo(e.dir.path()).canonicalFilePath());
}

// After the switch both windows speak the language shown, and the menu's "?" entries too.
TEST_P(Help, BothWindowsFollowTheLanguageSwitch) {
    QAction* sprache = w->findChild<QAction*>("mnu_Sprache");
    ModalCloser modal;
    QStringList titel;
    modal.whileOpen = [&](QWidget* f) { titel << f->windowTitle(); };
    const QString name = QString::fromUtf8(GetParam().beschreibung->kennung.name);
    hilfe->ueber_zeigen();
    hilfe->tastatur_zeigen();
    if (!sprache) {
        // A game that speaks German only keeps both windows German.
        EXPECT_EQ(titel, (QStringList{"Über " + name, "Tastatur"}));
        return;
    }
    sprache->trigger();
    hilfe->ueber_zeigen();
    hilfe->tastatur_zeigen();
    EXPECT_EQ(titel, (QStringList{"Über " + name, "Tastatur", "About " + name, "keys"}));
    EXPECT_EQ(hilfe->tastatur_befehl()->text(), "&keys");
    EXPECT_EQ(hilfe->ueber_befehl()->text(), "&About " + name);
    const std::vector<Tastengruppe> g = hilfe->tastaturfenster()->gruppen();
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(g.front().titel, "menu");
}

// Each menu row of the keys window is a key that reaches an entry of the game's menu.
TEST_P(Help, EveryMenuRowReachesAnEntry) {
    QMenuBar* b = bar();
    const std::vector<Tastengruppe> g = hilfe->tastengruppen();
    ASSERT_FALSE(g.empty());
    if (!b) {
        // A window without a bar lists no menu, and gains no bar for the help.
        EXPECT_NE(g.front().titel, "Menü");
        return;
    }
    QStringList erreicht, erwartet;
    for (QAction* a : w->findChildren<QAction*>())
        if (!a->property(zugangsProperty).isValid()) a->blockSignals(true);
    QObject::connect(b, &QMenuBar::triggered, [&](QAction* a) { erreicht << a->objectName(); });
    for (const QKeySequence& k : alle_tasten(g.front().zeilen)) {
        SCOPED_TRACE(k.toString().toStdString());
        QTest::keySequence(w.get(), QKeySequence(k[0]));
        QWidget* popup = QApplication::activePopupWidget();
        if (k.count() == 1) {
            EXPECT_TRUE(popup || b->activeAction());
            if (!popup && b->activeAction()) erreicht << b->activeAction()->objectName();
        } else {
            ASSERT_NE(popup, nullptr);
            const int vorher = static_cast<int>(erreicht.size());
            QTest::keyClick(popup, QChar(k[1].key()).toLower().toLatin1());
            EXPECT_EQ(erreicht.size(), vorher + 1);
        }
        if (QWidget* offen = QApplication::activePopupWidget()) offen->hide();
    }
    for (QAction* a : w->findChildren<QAction*>()) a->blockSignals(false);
    // Every command of the bar with an access key is reached.
    for (QAction* a : b->actions()) {
        const auto reachable = [](const QAction* x) {
            return !x->isSeparator() && !QKeySequence::mnemonic(x->text()).isEmpty();
        };
        if (QMenu* m = a->menu()) {
            for (QAction* x : m->actions())
                if (reachable(x) && reachable(a)) erwartet << x->objectName();
        } else if (reachable(a)) {
            erwartet << a->objectName();
        }
    }
    erwartet << "mnu_Tastatur"
             << "mnu_Ueber";
    std::sort(erreicht.begin(), erreicht.end());
    std::sort(erwartet.begin(), erwartet.end());
    erwartet.erase(std::unique(erwartet.begin(), erwartet.end()), erwartet.end());
    EXPECT_EQ(erreicht.join(' ').toStdString(), erwartet.join(' ').toStdString());
}

// Every shortcut or access key the window answers is a row of the keys window, and every row
// of the menu and shortcut groups is a key the window answers.
TEST_P(Help, TheWindowAnswersExactlyTheMenuAndShortcutKeysListed) {
    std::set<QString> gelistet;
    const std::vector<Tastengruppe> g = hilfe->tastengruppen();
    for (const Tastengruppe& t : g)
        if (t.titel == "Menü" || t.titel == "Tastenkürzel")
            for (const QKeySequence& k : alle_tasten(t.zeilen))
                gelistet.insert(QKeySequence(k[0]).toString());
    ASSERT_FALSE(gelistet.empty());

    // Which key reached a command; the commands themselves run nothing here.
    struct Kuerzel : QObject {
        bool kam = false;
        bool eventFilter(QObject*, QEvent* ev) override {
            if (ev->type() == QEvent::Shortcut) kam = true;
            return false;
        }
    } kuerzel;
    qApp->installEventFilter(&kuerzel);
    for (QAction* a : w->findChildren<QAction*>())
        if (!a->property(zugangsProperty).isValid()) a->blockSignals(true);
    std::vector<QKeySequence> probe;
    for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k)
        for (auto m : {Qt::AltModifier, Qt::ControlModifier})
            probe.emplace_back(QKeyCombination(m, Qt::Key(k)));
    for (int k = Qt::Key_F1; k <= Qt::Key_F12; ++k)
        for (auto m : {Qt::NoModifier, Qt::ShiftModifier})
            probe.emplace_back(QKeyCombination(m, Qt::Key(k)));
    std::set<QString> beantwortet;
    for (const QKeySequence& k : probe) {
        QApplication::setActiveWindow(w.get());
        kuerzel.kam = false;
        QTest::keySequence(w.get(), k);
        if (kuerzel.kam) beantwortet.insert(k.toString());
        if (QWidget* p = QApplication::activePopupWidget()) p->hide();
    }
    qApp->removeEventFilter(&kuerzel);
    for (QAction* a : w->findChildren<QAction*>()) a->blockSignals(false);
    std::set<QString> geprobt;
    for (const QKeySequence& k : probe) geprobt.insert(k.toString());
    for (const QString& k : gelistet) {
        if (!geprobt.count(k)) continue;
        EXPECT_TRUE(beantwortet.count(k)) << "listed, answers nothing: " << k.toStdString();
    }
    for (const QString& k : beantwortet)
        EXPECT_TRUE(gelistet.count(k)) << "answered, not listed: " << k.toStdString();
}

// The keys a game's board, ring or field takes are the ones its keys window lists for it: a
// key the control takes without a row, or a row whose key goes past it, fails.
TEST_P(Help, TheBoardRingOrFieldTakesExactlyTheKeysListed) {
    QWidget* ort = nullptr;
    for (QWidget* c : w->findChildren<QWidget*>())
        if ((c->objectName() == "Bild" || c->objectName() == "canvas") &&
            c->focusPolicy() == Qt::TabFocus)
            ort = c;
    if (!ort)
        // A table's fields are control arrays, "cmd_Feld(12)".
        for (auto* f : w->findChildren<FlatButton*>())
            if (f->objectName().contains('(')) {
                ort = f;
                break;
            }
    // A game of boxes: the first box the player types into. It takes every key that types,
    // so only the listed keys are checked there.
    bool box = false;
    if (!ort)
        for (auto* t : w->findChildren<QLineEdit*>())
            if (!t->isReadOnly() && t->focusPolicy() != Qt::NoFocus) {
                ort = t;
                box = true;
                break;
            }
    ASSERT_NE(ort, nullptr) << "no board, ring, field or box";
    ModalCloser modal;
    const std::set<QString> eigene{"Spielbrett", "Ring", "Tisch", "Zahlen"};
    std::set<int> gelistet, eigen;
    for (const Tastengruppe& g : hilfe->tastengruppen())
        for (const QKeySequence& k : alle_tasten(g.zeilen)) {
            if (k.count() != 1 || k[0].keyboardModifiers() != Qt::NoModifier) continue;
            gelistet.insert(static_cast<int>(k[0].key()));
            if (eigene.count(g.titel)) eigen.insert(static_cast<int>(k[0].key()));
        }
    ASSERT_FALSE(eigen.empty());

    // A key the control leaves goes on to its parent.
    struct Durch : QObject {
        bool kam = false;
        bool eventFilter(QObject*, QEvent* ev) override {
            if (ev->type() == QEvent::KeyPress) kam = true;
            return false;
        }
    } durch;
    ort->parentWidget()->installEventFilter(&durch);
    std::vector<int> probe{Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,     Qt::Key_Down,
                           Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Space,  Qt::Key_Backspace,
                           Qt::Key_Delete, Qt::Key_Escape,   Qt::Key_Home,   Qt::Key_End,
                           Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_Plus,
                           Qt::Key_Minus,  Qt::Key_F2,       Qt::Key_F12};
    for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) probe.push_back(k);
    for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) probe.push_back(k);
    for (int k : probe) {
        SCOPED_TRACE(QKeySequence(k).toString().toStdString());
        ort->setFocus();
        durch.kam = false;
        QTest::keyClick(ort, static_cast<Qt::Key>(k));
        const bool genommen = !durch.kam;
        if (genommen && !box) {
            EXPECT_TRUE(gelistet.count(k)) << "taken but not listed";
        }
        if (eigen.count(k)) {
            EXPECT_TRUE(genommen) << "listed for the control but passed on";
        }
    }
    ort->parentWidget()->removeEventFilter(&durch);
}

INSTANTIATE_TEST_SUITE_P(Games, Help, ::testing::ValuesIn(spiele::fenster),
                         [](const auto& info) { return spiele::testname(info.param); });

}  // namespace
