// No text escapes the catalogues: every game of the registry, under a catalogue that wraps
// every marked text in ⟦ ⟧, shows only wrapped texts in its windows (main window, menus, the
// windows its commands open, statistics, money, rules, dice), accessible names and tooltips
// included, apart from numbers and the games' names. A text a window sets without looking it
// up shows bare.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <set>
#include <string>
#include <vector>

#include "alle_fenster.h"
#include "clock.h"
#include "common/toolkit/qt_language.h"
#include "scripted_random.h"

namespace {

// What is left of a text once its wrapped parts, the games' names and everything but
// letters are taken out: a text that escaped the catalogue.
QString unverpackt(QString text) {
    // Innermost first: a looked-up text can hold another one ("⟦Über ⟦Rilo⟧⟧").
    const QRegularExpression verpackt(QStringLiteral("⟦[^⟦⟧]*⟧"));
    while (text.contains(verpackt)) text.remove(verpackt);
    for (const kit::Programmkennung& k : spiele::kennungen)
        text.remove(QString::fromUtf8(k.name), Qt::CaseInsensitive);
    text.remove(QRegularExpression(QStringLiteral("[^\\p{L}]")));
    return text;
}

class Texte {
  public:
    // Every text of the window and of its visible children, its menus and their entries.
    void pruefen(QWidget* fenster) {
        const QString wo = fenster->objectName();
        text(wo, QStringLiteral("title"), fenster->windowTitle());
        const auto widgets = fenster->findChildren<QWidget*>();
        std::vector<QWidget*> alle{fenster};
        alle.insert(alle.end(), widgets.begin(), widgets.end());
        for (QWidget* w : alle) {
            if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
            const bool menue = qobject_cast<QMenu*>(w) != nullptr;
            if (w != fenster && !menue && !w->isVisibleTo(fenster)) continue;
            const QString name = wo + "/" + w->objectName();
            text(name, QStringLiteral("accessible name"), w->accessibleName());
            text(name, QStringLiteral("accessible description"), w->accessibleDescription());
            text(name, QStringLiteral("tooltip"), w->toolTip());
            if (auto* l = qobject_cast<QLabel*>(w)) text(name, QStringLiteral("text"), l->text());
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                text(name, QStringLiteral("text"), b->text());
            if (auto* e = qobject_cast<QLineEdit*>(w))
                text(name, QStringLiteral("text"), e->text());
            if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                text(name, QStringLiteral("text"), p->toPlainText());
            // A table of keys: its group titles and what each key does (a key's own name,
            // "F1" or "N", is no word).
            if (auto* t = qobject_cast<QTreeWidget*>(w))
                for (int i = 0; i < t->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem* g = t->topLevelItem(i);
                    text(name, QStringLiteral("group"), g->text(0));
                    for (int k = 0; k < g->childCount(); ++k)
                        text(name, QStringLiteral("row"), g->child(k)->text(1));
                }
            for (QAction* a : w->actions())
                if (!a->objectName().startsWith(QLatin1String("qt_")))
                    text(name + "/" + a->objectName(), QStringLiteral("entry"), a->text());
        }
    }

    std::set<std::string> fehler;

  private:
    void text(const QString& wo, const QString& was, const QString& t) {
        const QString rest = unverpackt(t);
        if (!rest.isEmpty())
            fehler.insert((wo + " " + was + ": \"" + t.left(80) + "\"").toStdString());
    }
};

// The program starts on a desktop that asks for the pseudo-catalogue's language.
class Pseudokatalog : public ::testing::TestWithParam<spiele::Fenster> {
  protected:
    void SetUp() override {
        qputenv("LANGUAGE", "qps");
        kit::setUpLanguage();
        ASSERT_EQ(kit::startLanguage(), QStringLiteral("qps"));
    }
    void TearDown() override {
        qunsetenv("LANGUAGE");
        kit::setUpLanguage();
    }
};

// Every top-level window shown now, the main window first.
std::vector<QWidget*> gezeigt(QWidget* haupt) {
    std::vector<QWidget*> f{haupt};
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != haupt && w->isVisible() && qobject_cast<QMenu*>(w) == nullptr) f.push_back(w);
    return f;
}

// Runs a command; a modal window it opens is checked and closed.
void ausfuehren(QAction* a, Texte& texte) {
    QTimer::singleShot(0, [&texte] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            texte.pruefen(m);
            m->hide();
        }
    });
    a->trigger();
    kit::letEventsRun();
}

// Commands that end the program or leave the language the test set.
bool auslassen(const QAction* a) {
    const QString n = a->objectName();
    return a->menu() || n.isEmpty() || n.startsWith(QLatin1String("qt_")) ||
           n.contains(QLatin1String("exit")) || n.contains(QLatin1String("eenden")) ||
           n.contains(QLatin1String("Sprache")) || n.contains(QLatin1String("sprache")) ||
           n.contains(QLatin1String("eutsch")) || n.contains(QLatin1String("nglis"));
}

TEST_P(Pseudokatalog, EveryWindowShowsOnlyTextsFromTheCatalogue) {
    QTemporaryDir ordner;
    SeededRandom zufall(7);
    kit::FakeClock uhr;
    const std::unique_ptr<kit::Form> fenster =
        GetParam().machen(spiele::Umgebung{zufall, uhr, ordner.path()});
    QWidget* haupt = fenster.get();
    haupt->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(haupt));

    Texte texte;
    // A throw, so the messages of a running game stand.
    for (const char* knopf : {"cmd_Wuerfeln", "cmd_Start"})
        if (auto* b = haupt->findChild<QAbstractButton*>(knopf)) b->click();
    kit::letEventsRun();
    texte.pruefen(haupt);
    // Every command of the main window, and of each window it opens (the money window's help).
    for (QAction* a : haupt->findChildren<QAction*>()) {
        if (auslassen(a)) continue;
        ausfuehren(a, texte);
        for (QWidget* w : gezeigt(haupt)) {
            texte.pruefen(w);
            if (w == haupt) continue;
            for (QAction* b : w->findChildren<QAction*>())
                if (!auslassen(b)) ausfuehren(b, texte);
            for (QWidget* v : gezeigt(haupt)) texte.pruefen(v);
        }
    }
    // A program without menu opens its statistics by a button.
    if (auto* b = haupt->findChild<QAbstractButton*>("cmd_Statistik")) {
        b->click();
        kit::letEventsRun();
        for (QWidget* w : gezeigt(haupt)) texte.pruefen(w);
    }
    std::string alle;
    for (const std::string& f : texte.fehler) alle += "  " + f + "\n";
    EXPECT_TRUE(texte.fehler.empty())
        << GetParam().beschreibung->kennung.name << " shows texts outside the catalogue:\n"
        << alle;
}

INSTANTIATE_TEST_SUITE_P(Programs, Pseudokatalog, ::testing::ValuesIn(spiele::fenster),
                         [](const auto& info) { return spiele::testname(info.param); });

}  // namespace
