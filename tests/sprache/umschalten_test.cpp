// The language command of the games that had none (Velmor, Varnelle, Zantor Solo, Olbrun):
// every text changes at once, and nothing else does: the stakes, the throws and the game stay.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "clock.h"
#include "common/toolkit/qt_language.h"
#include "frm_Olbrun.h"
#include "frm_Varnelle.h"
#include "frm_Velmor.h"
#include "frm_ZANTOR_Solo.h"
#include "scripted_random.h"

using namespace kit;

namespace {

// Everything of a window but its words: the texts of its boxes and buttons that hold no
// letter (stakes, money, throws, numbers), by object name.
std::map<std::string, std::string> zahlen(const QWidget& w) {
    std::map<std::string, std::string> z;
    const auto ohne_buchstaben = [](const QString& t) {
        for (const QChar c : t)
            if (c.isLetter()) return false;
        return true;
    };
    const auto eintragen = [&](const QWidget* c, const QString& t) {
        if (ohne_buchstaben(t)) z[c->objectName().toStdString()] = t.toStdString();
    };
    for (const QLineEdit* e : w.findChildren<QLineEdit*>()) eintragen(e, e->text());
    for (const QPushButton* b : w.findChildren<QPushButton*>()) eintragen(b, b->text());
    for (const QLabel* l : w.findChildren<QLabel*>()) eintragen(l, l->text());
    return z;
}

template <class T>
QString text(const QWidget& w, const char* name) {
    const T* t = w.findChild<T*>(name);
    EXPECT_NE(t, nullptr) << name;
    return t ? t->text() : QString();
}

struct Tisch {
    const char* name;
    std::function<std::unique_ptr<Tischfenster>(RandomSource&, Clock&)> machen;
    const char* feld;  // a field to lay chips on
    const char *loeschen, *loeschen_en;
};

void PrintTo(const Tisch& t, std::ostream* os) {
    *os << t.name;
}

class TischSprache : public ::testing::TestWithParam<Tisch> {};

TEST_P(TischSprache, ASwitchChangesEveryTextAndLeavesStakesThrowsAndMoney) {
    ScriptedRandom zufall;
    FakeClock uhr;
    const std::unique_ptr<Tischfenster> f = GetParam().machen(zufall, uhr);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    auto* feld = f->findChild<QPushButton*>(GetParam().feld);
    ASSERT_NE(feld, nullptr);
    QTest::mouseClick(feld, Qt::LeftButton);
    zufall.pushGeordnet(9, 8, 7);
    QTest::mouseClick(f->findChild<QPushButton*>("cmd_Wuerfeln"), Qt::LeftButton);
    QTest::mouseClick(feld, Qt::LeftButton);
    f->befehl("mnu_Regeln")->trigger();
    const Tisch& t = GetParam();
    const std::map<std::string, std::string> vorher = zahlen(*f);
    const int einsatz = f->tisch().Einsatz, kredit = f->tisch().Kredit;
    const int spiel = f->tisch().Spiel_Nr;
    ASSERT_EQ(spiel, 1);
    ASSERT_GT(einsatz, 0);
    EXPECT_EQ(f->befehl("mnu_Sprache")->text(), "e&nglisch");

    f->befehl("mnu_Sprache")->trigger();
    EXPECT_FALSE(languageIsGerman());
    EXPECT_EQ(text<QPushButton>(*f, "cmd_Wuerfeln"), "Throw Dice");
    EXPECT_EQ(text<QPushButton>(*f, t.loeschen), t.loeschen_en);
    EXPECT_EQ(text<QLabel>(*f, "lbl_Kredit"), "credit");
    EXPECT_EQ(text<QLabel>(*f, "lbl_oben"), "Place your bets!");
    EXPECT_EQ(f->befehl("mnu_Regeln")->text(), "&rules");
    EXPECT_EQ(f->befehl("mnu_Sprache")->text(), "germ&an");
    EXPECT_EQ(f->regeln().get().windowTitle(), "rules");
    EXPECT_TRUE(feld->accessibleDescription().startsWith("bet ") ||
                feld->accessibleDescription() == "no bet")
        << feld->accessibleDescription().toStdString();
    EXPECT_EQ(zahlen(*f), vorher);
    EXPECT_EQ(f->tisch().Einsatz, einsatz);
    EXPECT_EQ(f->tisch().Kredit, kredit);
    EXPECT_EQ(f->tisch().Spiel_Nr, spiel);

    f->befehl("mnu_Sprache")->trigger();
    EXPECT_TRUE(languageIsGerman());
    EXPECT_EQ(text<QPushButton>(*f, "cmd_Wuerfeln"), "Würfeln");
    EXPECT_EQ(f->befehl("mnu_Sprache")->text(), "e&nglisch");
    EXPECT_EQ(zahlen(*f), vorher);
}

INSTANTIATE_TEST_SUITE_P(
    BeideTische, TischSprache,
    ::testing::Values(Tisch{"Velmor",
                            [](RandomSource& z, Clock& u) {
                                return std::make_unique<velmor::frm_Velmor>(z, u);
                            },
                            "cmd_MQ_1(5)", "cmd_loesch", "clear bets"},
                      Tisch{"Varnelle",
                            [](RandomSource& z, Clock& u) {
                                return std::make_unique<varnelle::frm_Varnelle>(z, u);
                            },
                            "cmd_Feld(10)", "cmd_Loesch", "clear"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZantorSprache, ASwitchChangesEveryTextAndLeavesTheGame) {
    QTemporaryDir ordner;
    ScriptedRandom zufall;
    for (int n : {1, 2, 3, 5, 4, 7, 8, 9}) zufall.pushWhole(n, 9);
    zantor::frm_ZANTOR_Solo f(zufall, ordner.path());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.findChild<QPushButton*>("cmd_Start"), Qt::LeftButton);
    const auto belegung = f.regeln().Belegung;
    const auto nummer = f.regeln().Nummer;
    const QString meldung = text<QLabel>(f, "lbl_Text");
    auto* sprache = f.findChild<QAction*>("mnu_Sprache");
    ASSERT_NE(sprache, nullptr);
    EXPECT_EQ(sprache->text(), "&englisch");

    sprache->trigger();
    EXPECT_EQ(f.windowTitle(), "ZANTOR Solitaire");
    EXPECT_EQ(text<QPushButton>(f, "cmd_Start"), "Start");
    EXPECT_EQ(f.findChild<QAction*>("mnu_Regeln")->text(), "&rules");
    EXPECT_EQ(f.findChild<QAction*>("mnu_Statistik")->text(), "&statistics");
    EXPECT_EQ(sprache->text(), "&german");
    EXPECT_EQ(text<QLabel>(f, "lbl_Text"), translated(meldung.toUtf8().constData()));
    EXPECT_NE(text<QLabel>(f, "lbl_Text"), meldung);
    EXPECT_EQ(f.regeln().Belegung, belegung);
    EXPECT_EQ(f.regeln().Nummer, nummer);

    sprache->trigger();
    EXPECT_EQ(text<QLabel>(f, "lbl_Text"), meldung);
    EXPECT_EQ(f.windowTitle(), "ZANTOR Solitär");
}

TEST(OlbrunSprache, TheShortcutSwitchesEveryTextAndLeavesTheGame) {
    QTemporaryDir ordner;
    ScriptedRandom zufall;
    olbrun::frm_Olbrun f(zufall, ordner.path());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::keyClicks(f.findChild<QLineEdit*>("txt_Zahl_Spieler(1)"), "1");
    QTest::keyClicks(f.findChild<QLineEdit*>("txt_Zahl_Spieler(2)"), "2");
    // The computer draws its numbers: 3, 3 (and 4).
    for (int i = 0; i < 2; ++i) zufall.push(0.35f);
    QTest::mouseClick(f.findChild<QPushButton*>("cmd_Enter"), Qt::LeftButton);
    const QString ausgang = text<QLineEdit>(f, "txt_Spielausgang");
    ASSERT_FALSE(ausgang.isEmpty());
    const std::map<std::string, std::string> vorher = zahlen(f);
    const kit::Spielstand stand = f.regeln().stand;

    auto* kuerzel = f.findChild<QAction*>("kuerzel_sprache");
    ASSERT_NE(kuerzel, nullptr);
    EXPECT_EQ(kuerzel->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    kuerzel->trigger();
    const std::map<QString, QString> englisch{{"Sie haben gewonnen!", "You win!"},
                                              {"Sie haben verloren!", "You lost !"},
                                              {"Es ist unendschieden!", "It is a draw!"}};
    ASSERT_TRUE(englisch.count(ausgang)) << ausgang.toStdString();
    EXPECT_EQ(text<QLineEdit>(f, "txt_Spielausgang"), englisch.at(ausgang));
    EXPECT_EQ(text<QLabel>(f, "lbl_1"), "Choose three numbers that add up to 10:");
    EXPECT_EQ(text<QPushButton>(f, "cmd_neu"), "new");
    EXPECT_TRUE(text<QLabel>(f, "lbl_Gewinn_Spieler").startsWith("player has "));
    EXPECT_EQ(zahlen(f), vorher);
    EXPECT_EQ(f.regeln().stand.gewonnene_partien, stand.gewonnene_partien);
    EXPECT_EQ(f.regeln().stand.verlorene_partien, stand.verlorene_partien);

    kuerzel->trigger();
    EXPECT_EQ(text<QLineEdit>(f, "txt_Spielausgang"), ausgang);
    EXPECT_EQ(text<QPushButton>(f, "cmd_neu"), "neu");
}

}  // namespace
