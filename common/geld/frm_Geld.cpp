/*
 * Runs a window for setting a stake, and the help window that goes with it. Clicks and keys end in
 * the same few handlers; each calls the rules object geld_, and then anzeigen() writes the boxes
 * from stand_ and the message from geld_.Meldg. The window keeps no amounts of its own, so a
 * change made elsewhere appears when anzeigen() next runs, as it does on each showing. The two
 * windows take turns: opening the help hides the stake window, and the help's OK button brings it
 * back.
 */
#include "frm_Geld.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "canvas.h"
#include "common/toolkit/qt_language.h"
#include "controls.h"
#include "flatbutton.h"
#include "units.h"
#include "vorlesen.h"

namespace kit {

namespace {

constexpr Rgb Grund = rgb(0, 0, 64);
constexpr double Links_vom_Hauptfenster = 2700;

constexpr const char* Regelnbefehl = QT_TRANSLATE_NOOP("brenk", "&Spiel-Regeln");
constexpr const char* Einsatztext = QT_TRANSLATE_NOOP("brenk", "Einsatz");
constexpr const char* Kredittext = QT_TRANSLATE_NOOP("brenk", "Kredit");
constexpr const char* Klicktext = QT_TRANSLATE_NOOP("brenk", "Klicken");
constexpr const char* Okbefehl = QT_TRANSLATE_NOOP("brenk", "&OK");
constexpr const char* Regeltitel = QT_TRANSLATE_NOOP("brenk", "Regeln");
constexpr const char* Loeschtext = QT_TRANSLATE_NOOP("brenk", "Löschen");

constexpr std::array<const char*, 7> Hilfetext{
    "",
    QT_TRANSLATE_NOOP("brenk", "Nur wenn Sie einen Einsatz geben, Spielen Sie mit!"),
    "",
    QT_TRANSLATE_NOOP("brenk", "Mit der linken Maustaste erhöhen Sie den Einsatz um 10"),
    QT_TRANSLATE_NOOP("brenk", "Mit der rechten Maustaste verringern Sie den Einsatz um 10"),
    "",
    QT_TRANSLATE_NOOP("brenk", "Ist Ihr Kredit erschöpft, dann..."),
};

// A box written anew with the value it shows still tells a screen reader of a change.
void schreiben(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

// Both windows open where the main window's left edge was, moved 2700 units to the left.
void neben_hauptfenster(Form& fenster, QWidget* hauptfenster) {
    // A null hauptfenster, or one that is not a Form, fails the cast, and the window is not placed
    // here. With the main window's left edge at 5000 units, this one goes to 2300.
    if (const auto* haupt = dynamic_cast<const Form*>(hauptfenster))
        fenster.placeAt(haupt->leftUnits() - Links_vom_Hauptfenster, haupt->topUnits());
}

QLabel* geldlabel(QWidget* eltern, const char* name, const QString& text, double links, double oben,
                  double breite, double hoehe, Rgb schrift, double punkte, bool fett) {
    QLabel* l = makeLabel(eltern, name, text, links, oben, breite, hoehe);
    setColours(l, Grund, schrift);
    setFontSize(l, punkte, fett);
    return l;
}

constexpr KeyRange Hoeher[] = {oneKey(Qt::Key_Plus)};
constexpr KeyRange Tiefer[] = {oneKey(Qt::Key_Minus)};
constexpr KeyRange Umschalt_Enter[] = {{Qt::Key_Return, Qt::Key_Return, Qt::ShiftModifier},
                                       {Qt::Key_Enter, Qt::Key_Enter, Qt::ShiftModifier}};
// The table runs nothing itself: keyPressEvent and eventFilter test the same key ranges. A changed
// range therefore changes both the list and the keys, but a new row also needs a branch in one of
// them.
constexpr KeyBinding Geldtasten[] = {
    {Hoeher, QT_TRANSLATE_NOOP("brenk", "erhöht den Einsatz um 10")},
    {Tiefer, QT_TRANSLATE_NOOP("brenk", "senkt den Einsatz um 10")},
    {Umschalt_Enter, QT_TRANSLATE_NOOP("brenk", "auf „Klicken“: senkt den Einsatz um 10")},
    {EnterKeys, QT_TRANSLATE_NOOP("brenk", "schließt das Fenster wie „OK“")},
};

FlatButton* geldknopf(QWidget* eltern, const char* name, const QString& text, double links,
                      double oben, double breite, double hoehe, Rgb farbe, double punkte,
                      bool fett) {
    FlatButton* b = makeFlatButton(eltern, name, text, links, oben, breite, hoehe);
    setButtonColour(b, farbe);
    setFontSize(b, punkte, fett);
    return b;
}

}  // namespace

// regeln_ receives only the recipe for the help window, which is made when regeln_zeigen() first
// asks for it. The help's parent is the main window and not this one, which is hidden while the
// help shows.
frm_Geld::frm_Geld(Spielstand& stand, Geldregeln& geld, const QString& titel, QWidget* hauptfenster)
    : Form(hauptfenster), stand_(stand), geld_(geld), hauptfenster_(hauptfenster), regeln_([this] {
          return std::make_unique<frm_GeldRegeln>(*this, hauptfenster_);
      }) {
    setObjectName("frm_Geld");
    setWindowTitle(titel);
    setBackground(Grund);
    mnu_GeldRegeln_ = addCommand(nullptr, "mnu_GeldRegeln", translated(Regelnbefehl),
                                 [this] { regeln_zeigen(); });
    // The designed size is the client area's: as an outer size it would cut off cmd_OK.
    setClientSize(4380, 2325);

    QWidget* c = client();
    lbl_Meldg_ =
        geldlabel(c, "lbl_Meldg", QString(), 1680, 120, 2415, 375, rgb(0, 192, 0), 12, true);
    lbl_Einsatz_ =
        geldlabel(c, "lbl_Einsatz", translated(Einsatztext), 240, 240, 855, 255, Rot, 12, false);
    lbl_Kredit_ =
        geldlabel(c, "lbl_Kredit", translated(Kredittext), 240, 1200, 735, 255, Rot, 12, false);
    // Read-only but enabled: a disabled box would grey the numbers.
    txt_Einsatz_ = makeDisplayBox(c, "txt_Einsatz", 240, 600, 1695, 495,
                                  Qt::AlignRight | Qt::AlignVCenter, Grau, Schwarz);
    setFontSize(txt_Einsatz_, 18);
    txt_Kredit_ = makeDisplayBox(c, "txt_Kredit", 240, 1560, 1695, 495,
                                 Qt::AlignRight | Qt::AlignVCenter, Grau, Schwarz);
    setFontSize(txt_Kredit_, 18, true);
    // A starting text; anzeigen() replaces it with stand_.Kredit when the window is shown.
    txt_Kredit_->setText(QStringLiteral("5000"));

    cmd_Einsatz_ = geldknopf(c, "cmd_Einsatz", translated(Klicktext), 2160, 600, 975, 495,
                             rgb(192, 0, 0), 9.75, false);
    cmd_Loeschen_ = geldknopf(c, "cmd_Loeschen", translated(Loeschtext), 3240, 600, 975, 495,
                              rgb(128, 128, 0), 9.75, false);
    cmd_OK_ = geldknopf(c, "cmd_OK", translated(Okbefehl), 2160, 1320, 2055, 735, rgb(192, 0, 192),
                        13.5, true);
    for (QLabel* l : {lbl_Meldg_, lbl_Einsatz_, lbl_Kredit_}) fitText(l);
    // Each box is named by the label above it, in the language it shows.
    lbl_Einsatz_->setBuddy(txt_Einsatz_);
    lbl_Kredit_->setBuddy(txt_Kredit_);

    connect(cmd_Einsatz_, &QPushButton::clicked, this, [this] { einsatz_Click(); });
    connect(cmd_Einsatz_, &FlatButton::rightPressed, this, [this] { einsatz_rechts(); });
    connect(cmd_Loeschen_, &QPushButton::clicked, this, [this] { loeschen_Click(); });
    connect(cmd_OK_, &QPushButton::clicked, this, [this] { OK_Click(); });
    // A key goes to the focused button before it reaches the window, so Shift+Enter has to be
    // caught ahead of the button, whose own Enter raises the stake.
    cmd_Einsatz_->installEventFilter(this);

    neben_hauptfenster(*this, hauptfenster);
}

frm_Geld::~frm_Geld() = default;

std::span<const KeyBinding> frm_Geld::tasten() {
    return Geldtasten;
}

// Also runs on the return from the help window, so the focus is back on cmd_OK and the boxes show
// whatever stand_ holds by then.
void frm_Geld::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Enter closes the window as a dialog's does, instead of raising the stake.
    cmd_OK_->setFocus(Qt::OtherFocusReason);
    anzeigen();
}

void frm_Geld::keyPressEvent(QKeyEvent* event) {
    // The keyboard's way to the stake button's two mouse buttons.
    const int taste = event->key();
    if (takesKey(Hoeher, taste)) {
        einsatz_Click();
    } else if (takesKey(Tiefer, taste)) {
        // A held + or - repeats and goes on changing the stake, while Enter counts only on its
        // first press.
        einsatz_rechts();
    } else if (takesKey(EnterKeys, taste) && !event->isAutoRepeat()) {
        OK_Click();
    } else {
        Form::keyPressEvent(event);
        // Form decides what becomes of any other key, so the accept() below must not run for it.
        return;
    }
    event->accept();
}

bool frm_Geld::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmd_Einsatz_ && event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        if (takesKey(Umschalt_Enter, taste->key(), static_cast<int>(taste->modifiers()))) {
            // A repeat lowers nothing but is still swallowed; passed on, a held Shift+Enter would
            // reach the button as an Enter press.
            if (!taste->isAutoRepeat()) einsatz_rechts();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

// geld_.Meldg is translated at each call, so the same message appears in the new language after a
// switch.
void frm_Geld::anzeigen() {
    schreiben(txt_Einsatz_, QString::number(stand_.Einsatz));
    schreiben(txt_Kredit_, QString::number(stand_.Kredit));
    meldung_zeigen(translated(geld_.Meldg));
}

void frm_Geld::meldung_zeigen(const QString& text) {
    meldung_setzen(lbl_Meldg_, text);
    // Fitted again after each text, because a longer message may need a smaller font than the last
    // one.
    fitText(lbl_Meldg_);
}

// Changes only the box: stand_.Kredit stays as it is, and the next anzeigen() shows that value
// again.
void frm_Geld::kredit_zeigen(std::int32_t Kredit) {
    schreiben(txt_Kredit_, QString::number(Kredit));
}

void frm_Geld::sprache_anwenden() {
    mnu_GeldRegeln_->setText(translated(Regelnbefehl));
    lbl_Einsatz_->setText(translated(Einsatztext));
    lbl_Kredit_->setText(translated(Kredittext));
    cmd_Einsatz_->setText(translated(Klicktext));
    cmd_Loeschen_->setText(translated(Loeschtext));
    setAccessibleCaption(cmd_Einsatz_, translated(Klicktext));
    setAccessibleCaption(cmd_Loeschen_, translated(Loeschtext));
    cmd_OK_->setText(translated(Okbefehl));
    setAccessibleCaption(cmd_OK_, cmd_OK_->text());
    for (QLabel* l : {lbl_Einsatz_, lbl_Kredit_}) fitText(l);
    meldung_zeigen(translated(geld_.Meldg));
    // ifExists() does not create the help window. One that has not been opened yet needs nothing
    // here, since its constructor and malen() translate their texts themselves.
    if (frm_GeldRegeln* r = regeln_.ifExists()) r->sprache_anwenden();
}

// geld_ alone decides whether the stake may rise. The window redraws either way, so a message set
// by the rules appears even if the amount stays the same.
void frm_Geld::einsatz_Click() {
    geld_.erhoehen();
    anzeigen();
}

void frm_Geld::einsatz_rechts() {
    geld_.verringern();
    anzeigen();
}

void frm_Geld::loeschen_Click() {
    geld_.loeschen();
    anzeigen();
}

// The window closes only if geld_.ok() agrees; otherwise it stays open and shows the current
// message and amounts. Closing needs no redraw, as showEvent does that next time.
void frm_Geld::OK_Click() {
    if (geld_.ok()) {
        hide();
        return;
    }
    anzeigen();
}

void frm_Geld::regeln_zeigen() {
    hide();
    regeln_.get().showBeside();
}

// Keeps a reference to the stake window to return to it. That window holds this one in regeln_, so
// the reference stays valid. The text is not a set of labels: malen() prints it whenever the
// canvas asks for a paint.
frm_GeldRegeln::frm_GeldRegeln(frm_Geld& geld, QWidget* hauptfenster)
    : Form(hauptfenster), geld_(geld) {
    setObjectName("frm_GeldRegeln");
    setWindowTitle(translated(Regeltitel));
    setClientSize(4800, 1710);
    cmd_OK_ = makeButton(client(), "cmd_OK", translated(Okbefehl), 2880, 1080, 1575, 495);
    setFontSize(cmd_OK_, 12, true);
    connect(cmd_OK_, &QPushButton::clicked, this, [this] {
        hide();
        geld_.showBeside();
    });
    connect(&canvas(), &Canvas::paintRequested, this, [this] { malen(); });
    neben_hauptfenster(*this, hauptfenster);
}

void frm_GeldRegeln::sprache_anwenden() {
    setWindowTitle(translated(Regeltitel));
    cmd_OK_->setText(translated(Okbefehl));
    setAccessibleCaption(cmd_OK_, cmd_OK_->text());
    if (isVisible()) malen();
}

// Works in two passes: the first tries font sizes and only measures, the second prints with the
// font the first left set on the canvas. If even 5 points does not fit, the text is printed at
// that size anyway.
void frm_GeldRegeln::malen() {
    Canvas& c = canvas();
    c.clear();
    c.setTextColour(fromQColor(client()->palette().color(QPalette::WindowText)));

    // The lines must stand inside the window and clear of the OK button: the largest size
    // at which they do, from the window's own font size down.
    constexpr double Rand = 60, Abstand = 60;
    const double breite = units(client()->width()), hoehe = units(client()->height());
    const QRect ok = cmd_OK_->geometry();
    // QRect::bottom() is the last pixel row inside the button, so one is added to get the edge
    // below it.
    const double ok_links = units(ok.left()), ok_oben = units(ok.top()),
                 ok_unten = units(ok.bottom() + 1);
    for (double pt = 10; pt >= 5; pt -= 0.25) {
        c.setFont(pt);
        const double h = c.textHeight();
        const double einzug = 5 * c.textWidth(" ");
        std::vector<Zeile> z;
        // The 7 is the number of entries in Hilfetext and must change with it. In a client height
        // of 1710, a line height of 210 passes (1530) and one of 240 fails (1740).
        bool passt = 7 * h + Rand <= hoehe;
        for (std::size_t i = 0; i < Hilfetext.size() && passt; ++i) {
            const std::string text = translated(Hilfetext[i]).toStdString();
            const double oben = Rand / 2 + static_cast<double>(i) * h;
            // A line without text keeps its row, because oben is worked out from i, but it gets no
            // entry in zeilen_.
            if (text.empty()) continue;
            const Zeile zeile{einzug, oben, c.textWidth(text), h};
            const double rechts = zeile.links + zeile.breite;
            const bool neben_ok = oben < ok_unten + Abstand && oben + h > ok_oben - Abstand;
            passt = rechts <= breite - Rand && (!neben_ok || rechts <= ok_links - Abstand);
            z.push_back(zeile);
        }
        // Stored for each size tried, before the test, so that both members describe the size that
        // is really printed.
        punkte_ = pt;
        zeilen_ = std::move(z);
        if (passt) break;
    }
    for (std::size_t i = 0; i < Hilfetext.size(); ++i) {
        // The same indent and row formula as in the measuring loop; change both together, or
        // zeilen_ no longer tells where the text stands.
        c.setPrintPosition(5 * c.textWidth(" "),
                           Rand / 2 + static_cast<double>(i) * c.textHeight());
        c.print(translated(Hilfetext[i]).toStdString());
    }
}

}  // namespace kit
