/*
 * Builds the Olbrun window and carries events between its boxes and the rules object. A change in
 * a player box sends copies of all three texts to the rules, which may alter them and name the
 * next focus; the window then writes the differences back. Enter plays a round and keeps its
 * result in ausgang_, from which punkte_zeigen fills the result fields, also after a language
 * switch. The flag schreibt_ silences the change handler while the window itself writes to the
 * boxes.
 */
#include "frm_Olbrun.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"
#include "controls.h"
#include "flatbutton.h"
#include "olbrun_beschreibung.h"
#include "vorlesen.h"

namespace olbrun {

using namespace kit;

namespace {

// Left edges of the number boxes. Entry 0 is a filler, so that the index equals the box number 1
// to 3.
constexpr double spalten[] = {0, 240, 1440, 2640};
constexpr double computer_spalten[] = {0, 5040, 6240, 7440};

// Only name, left edge and colour vary, so the player's and the computer's boxes stand in one row
// with the same size and font.
QLineEdit* zahlenfeld(QWidget* eltern, const QString& name, double links, Rgb farbe) {
    QLineEdit* t = makeTextBox(eltern, name, links, 720, 975, 885);
    setColours(t, farbe);
    setFontSize(t, 36);
    t->setAlignment(Qt::AlignCenter);
    return t;
}

// No menu: Ctrl+N presses the new-game button, Ctrl+Q ends the program as the close box
// does, Ctrl+L switches the language.
constexpr MenuEntry Tasten[] = {
    standard(Command::newGame).asKey("kuerzel_neu"),
    standard(Command::quit).asKey("kuerzel_beenden"),
    standard(Command::language).asKey("kuerzel_sprache"),
};

}  // namespace

// The widgets are made with empty captions, then connected, and get their words from texte_setzen,
// the same path a language switch takes. A new caption therefore belongs there and not here, or it
// would keep its first language.
frm_Olbrun::frm_Olbrun(RandomSource& zufall, QString verzeichnis, QWidget* parent)
    : Programmfenster(olbrun::beschreibung, {std::move(verzeichnis)}, parent), regeln_(zufall) {
    setObjectName("frm_Olbrun");
    setWindowTitle("Olbrun");
    setClientSize(8730, 2850);
    setBackground(Silber);

    QWidget* c = client();
    lbl_1_ = makeLabel(c, "lbl_1", QString(), 360, 240, 3495, 255);
    lbl_2_ = makeLabel(c, "lbl_2", QString(), 4200, 120, 4455, 495);
    setColours(lbl_2_, std::nullopt, Blau);

    for (int i = 1; i <= 3; ++i) {
        txt_Zahl_Spieler_[i] =
            zahlenfeld(c, QString("txt_Zahl_Spieler(%1)").arg(i), spalten[i], Gruen);
        txt_Zahl_Computer_[i] =
            zahlenfeld(c, QString("txt_Zahl_Computer(%1)").arg(i), computer_spalten[i], Rot);
        // The computer's numbers are shown, not typed.
        txt_Zahl_Computer_[i]->setReadOnly(true);
        // The lambda copies i, because the loop variable is gone by the time the signal fires.
        connect(txt_Zahl_Spieler_[i], &QLineEdit::textChanged, this,
                [this, i] { txt_Zahl_Spieler_Change(i); });
    }
    cmd_Enter_ = makeButton(c, "cmd_Enter", QString(), 3840, 720, 975, 1335);

    lbl_Gewinn_Spieler_ = makeLabel(c, "lbl_Gewinn_Spieler", "", 240, 1800, 3375, 255);
    setColours(lbl_Gewinn_Spieler_, Gruen);
    setFontSize(lbl_Gewinn_Spieler_, 9.75);
    lbl_Gewinn_Computer_ = makeLabel(c, "lbl_Gewinn_Computer", "", 5040, 1800, 3375, 255);
    setColours(lbl_Gewinn_Computer_, Rot);
    setFontSize(lbl_Gewinn_Computer_, 9.75);

    QPushButton* neu = cmd_neu_ = makeButton(c, "cmd_neu", QString(), 240, 2160, 3375, 495);
    // A coloured button: flat in its colour, like every coloured button of the games.
    QPushButton* statistik = cmd_Statistik_ =
        makeFlatButton(c, "cmd_Statistik", QString(), 3840, 2160, 975, 495);
    setButtonColour(statistik, Silber);
    txt_Spielausgang_ = makeTextBox(c, "txt_Spielausgang", 5040, 2160, 3375, 495);
    txt_Spielausgang_->setReadOnly(true);
    setColours(txt_Spielausgang_, Grau, Blau);
    setFontSize(txt_Spielausgang_, 13.5);

    // Return on a focused button presses it, as the space bar does.
    for (QPushButton* b : {cmd_Enter_, neu, statistik}) b->setAutoDefault(true);
    connect(cmd_Enter_, &QPushButton::clicked, this, &frm_Olbrun::cmd_Enter_Click);
    connect(neu, &QPushButton::clicked, this, &frm_Olbrun::cmd_neu_Click);
    menue_bauen(Tasten);
    connect(statistik, &QPushButton::clicked, this, [this] { kommando(Command::statistics); });

    // Qt's default tab order follows creation, and the loop above makes player and computer boxes
    // alternately. This chain leads through the three entries straight to Enter instead.
    setTabOrder(txt_Zahl_Spieler_[1], txt_Zahl_Spieler_[2]);
    setTabOrder(txt_Zahl_Spieler_[2], txt_Zahl_Spieler_[3]);
    setTabOrder(txt_Zahl_Spieler_[3], cmd_Enter_);
    txt_Zahl_Spieler_[1]->setFocus();

    // Has to follow the creation of the last widget, since it writes through the stored pointers.
    // No round has been played yet, so its closing call of punkte_zeigen returns at once.
    texte_setzen();
    Form_Load();
}

// Safe to repeat at any moment of a game: it sets captions and accessible names but leaves the
// numbers in the boxes alone, and punkte_zeigen renews the result from ausgang_.
void frm_Olbrun::texte_setzen() {
    lbl_1_->setText(
        translated(QT_TRANSLATE_NOOP("brenk", "Wählen Sie drei Zahlen, deren Summe 10 ergibt:")));
    fitText(lbl_1_);
    lbl_2_->setText(translated(QT_TRANSLATE_NOOP("brenk", "Wie sind die Spielregeln?")));
    // The size is set anew on each call, so every fit starts from 18 points and not from the size
    // the previous language ended with.
    QFont kursiv = lbl_2_->font();
    kursiv.setPointSizeF(18);
    kursiv.setItalic(true);
    lbl_2_->setFont(kursiv);
    fitText(lbl_2_);
    for (int i = 1; i <= 3; ++i) {
        txt_Zahl_Spieler_[i]->setAccessibleName(
            translated(QT_TRANSLATE_NOOP("brenk", "Ihre %1. Zahl")).arg(i));
        txt_Zahl_Computer_[i]->setAccessibleName(
            translated(QT_TRANSLATE_NOOP("brenk", "%1. Zahl des Computers")).arg(i));
    }
    // The table holds the German source texts; the lookup happens in the loop, at each call, so
    // that it follows the current language.
    const std::pair<QPushButton*, const char*> knoepfe[] = {
        {cmd_Enter_, QT_TRANSLATE_NOOP("brenk", "Enter")},
        {cmd_neu_, QT_TRANSLATE_NOOP("brenk", "neu")},
        {cmd_Statistik_, QT_TRANSLATE_NOOP("brenk", "Statistik")}};
    for (const auto& [knopf, text] : knoepfe) {
        knopf->setText(translated(text));
        setAccessibleCaption(knopf, knopf->text());
    }
    txt_Spielausgang_->setAccessibleName(translated(QT_TRANSLATE_NOOP("brenk", "Spielausgang")));
    punkte_zeigen();
}

// Before the first round and after a reset there is no outcome, and the fields stay empty.
// Otherwise the point counts come from regeln_, so ausgang_ and the rules' points must belong to
// the same round.
void frm_Olbrun::punkte_zeigen() {
    if (!ausgang_) return;
    txt_Spielausgang_->setText(translated(Olbrun::ausgang_text(*ausgang_)));
    lbl_Gewinn_Spieler_->setText(QString::fromStdString(
        regeln_.Gewinn_Spieler_text(translated(Gewinn_Spieler_text_deutsch).toStdString())));
    lbl_Gewinn_Computer_->setText(QString::fromStdString(
        regeln_.Gewinn_Computer_text(translated(Gewinn_Computer_text_deutsch).toStdString())));
    // The two points lines are a pair: they keep one size.
    fitGroup({lbl_Gewinn_Spieler_, lbl_Gewinn_Computer_});
}

void frm_Olbrun::sprache_angewandt() {
    texte_setzen();
}

std::vector<Tastengruppe> frm_Olbrun::eigene_tasten() {
    static constexpr Katalogtext Zahlen = QT_TRANSLATE_NOOP("brenk", "Zahlen");
    static constexpr KeyRange Ziffern[] = {{Qt::Key_0, Qt::Key_9}};
    static constexpr KeyBinding Zahlentasten[] = {
        {Ziffern, QT_TRANSLATE_NOOP("brenk", "in Ihren Feldern: Ihre drei Zahlen")}};
    return {{translated(Zahlen), zeilen(Zahlentasten)}};
}

// Runs at the end of the constructor: the statistics are loaded before a round can be counted, and
// the window has its size before it is centred.
void frm_Olbrun::Form_Load() {
    statistik_laden();
    centreOnScreen();
}

// The rules work on copies of the texts, and only the differences go back into the boxes. With the
// sum of 10 the label asks for, typing 3 in box 1 empties boxes 2 and 3 and moves to box 2; typing
// 4 there puts 3 into box 3 and moves to Enter.
void frm_Olbrun::txt_Zahl_Spieler_Change(int feld) {
    // Boxes the checking itself empties or fills raise no second check.
    if (schreibt_) return;
    Spielertexte texte;
    for (int i = 1; i <= 3; ++i) texte[i] = txt_Zahl_Spieler_[i]->text().toStdString();
    const Fokus fokus = regeln_.text_geaendert(feld, texte);
    {
        // setText emits textChanged before it returns, so without the flag each box written here
        // would enter this handler again. The rollback restores the old value when the block is
        // left, also by an exception.
        QScopedValueRollback<bool> selbst(schreibt_, true);
        for (int i = 1; i <= 3; ++i) {
            const QString neu = QString::fromStdString(texte[i]);
            // Skipping equal texts keeps the cursor where the player has it, as setText would move
            // it to the end, and keeps unchanged numbers from being announced.
            if (txt_Zahl_Spieler_[i]->text() == neu) continue;
            txt_Zahl_Spieler_[i]->setText(neu);
            // A number the game fills in is news to a listener; one it takes away is not,
            // the focus goes back to the box.
            if (!neu.isEmpty())
                ansagen(this, txt_Zahl_Spieler_[i]->accessibleName() + QStringLiteral(": ") + neu);
        }
    }
    fokus_setzen(fokus);
}

void frm_Olbrun::fokus_setzen(Fokus fokus) {
    switch (fokus) {
        case Fokus::bleibt:
            break;
        case Fokus::Zahl_Spieler_1:
            txt_Zahl_Spieler_[1]->setFocus();
            break;
        case Fokus::Zahl_Spieler_2:
            txt_Zahl_Spieler_[2]->setFocus();
            break;
        case Fokus::Enter:
            cmd_Enter_->setFocus();
            break;
    }
}

// Plays one round with the texts as they stand now, since box 3 may have been edited after the
// game filled it. The numbers stay in the boxes, so a further press plays another round with them.
void frm_Olbrun::cmd_Enter_Click() {
    Spielertexte texte;
    for (int i = 1; i <= 3; ++i) texte[i] = txt_Zahl_Spieler_[i]->text().toStdString();
    const std::optional<Spielausgang> ausgang = regeln_.partie_spielen(texte);
    // Refused numbers leave the previous result on display and nothing is counted or saved.
    if (!ausgang) {
        fokus_setzen(Fokus::Zahl_Spieler_1);
        return;
    }
    for (int i = 1; i <= 3; ++i) {
        txt_Zahl_Computer_[i]->setText(QString::number(regeln_.Computer_Zahlen[i]));
    }
    // Must be set before punkte_zeigen, which shows nothing without an outcome. The announcements
    // below read the fields back, so they in turn need punkte_zeigen to have run.
    ausgang_ = ausgang;
    punkte_zeigen();
    // A listener hears the round as a player reads it: the computer's numbers, the outcome,
    // both gains.
    QStringList computer;
    for (int i = 1; i <= 3; ++i) computer.append(txt_Zahl_Computer_[i]->text());
    ansagen(this, translated(QT_TRANSLATE_NOOP("brenk", "Computer: %1"))
                      .arg(computer.join(QStringLiteral(", "))));
    ansagen(this, txt_Spielausgang_->text());
    ansagen(this, lbl_Gewinn_Spieler_->text());
    ansagen(this, lbl_Gewinn_Computer_->text());
    // Every game is kept at once, as the other games keep theirs.
    partie_sichern();
}

// Clears the round but not the statistics: regeln_.neu resets numbers and points only.
void frm_Olbrun::cmd_neu_Click() {
    regeln_.neu();
    {
        // The player's boxes report their clearing through textChanged; the flag keeps the check
        // from running on half-cleared boxes.
        QScopedValueRollback<bool> selbst(schreibt_, true);
        for (int i = 1; i <= 3; ++i) {
            txt_Zahl_Spieler_[i]->clear();
            txt_Zahl_Computer_[i]->clear();
        }
    }
    // Without this a language switch would write the old outcome back into the emptied fields.
    ausgang_.reset();
    lbl_Gewinn_Spieler_->clear();
    lbl_Gewinn_Computer_->clear();
    txt_Spielausgang_->clear();
    fokus_setzen(Fokus::Zahl_Spieler_1);
}

// Goes through the button, so that the shortcut and a mouse click share one handler.
void frm_Olbrun::neues_spiel() {
    cmd_neu_->click();
}

}  // namespace olbrun
