#include "frm_ZANTOR_Solo.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "canvas.h"
#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"
#include "common/toolkit/standard_commands.h"
#include "controls.h"
#include "feldcursor.h"
#include "frm_Regeln.h"
#include "placement.h"
#include "programm_beenden.h"
#include "shape.h"
#include "shortcuts.h"
#include "statistik_datei.h"
#include "units.h"
#include "zantor_beschreibung.h"
#include "zantor_zeichnen.h"

namespace zantor {

using namespace kit;

namespace {

constexpr double Masstab = 8000;

constexpr MenuEntry Regeleintrag = standard(Command::rules);
constexpr MenuEntry Statistikeintrag = standard(Command::statistics);
constexpr MenuEntry Spracheintrag = standard(Command::language);

struct Kreis {
    kit::Shape::Kind art;
    std::optional<Rgb> farbe;  // none: the system's window colour
    double links, oben, breite, hoehe;
};

constexpr auto Oval = kit::Shape::Kind::Oval;
constexpr auto Rund = kit::Shape::Kind::Circle;

const Kreis Kreise[10] = {
    {Oval, Gruen, 4680, 0, 732, 492},
    {Rund, rgb(128, 128, 0), 3120, 120, 252, 252},
    {Oval, rgb(128, 128, 255), 360, 360, 372, 492},
    {Rund, std::nullopt, 2160, 1800, 252, 252},
    {Oval, rgb(192, 0, 192), 3360, 2400, 252, 372},
    {Oval, rgb(0, 192, 0), 2160, 2880, 732, 252},
    {Rund, rgb(64, 64, 0), 1320, 240, 132, 132},
    {Oval, rgb(255, 0, 255), 360, 3840, 732, 612},
    {Oval, rgb(0, 0, 192), 4800, 1320, 612, 252},
    {Oval, rgb(0, 192, 192), 5160, 2520, 252, 972},
};

// The cursor's outline stands just outside a field's disc.
constexpr double Cursorweite = 560;

// The arrows walk the ring: Right and Down clockwise, Left and Up the other way; from the
// centre they enter the ring at field 1 or field 9. The digits go to the disc that shows
// the number, 0 to the centre.
std::optional<int> cursorziel(int feld, int taste, const std::array<std::uint8_t, 10>& Nummer) {
    const bool vor = taste == Qt::Key_Right || taste == Qt::Key_Down;
    const bool zurueck = taste == Qt::Key_Left || taste == Qt::Key_Up;
    if (vor) return feld == Zentrum ? 1 : Ringfeld(feld + 1);
    if (zurueck) return feld == Zentrum ? Ringfelder : Ringfeld(feld - 1);
    if (taste >= Qt::Key_0 && taste <= Qt::Key_9) {
        const int zahl = taste - Qt::Key_0;
        for (int k = 0; k <= Ringfelder; ++k)
            if (Nummer[static_cast<std::size_t>(k)] == zahl) return k;
    }
    return std::nullopt;
}

}  // namespace

frm_ZANTOR_Solo::frm_ZANTOR_Solo(RandomSource& zufall, QString verzeichnis, QWidget* parent)
    : Form(parent),
      regeln_(zufall, stand_, *this),
      verzeichnis_(std::move(verzeichnis)),
      statistik_([this] {
          return std::make_unique<frm_Statistik>(zantor::statistik, stand_, verzeichnis_, this);
      }),
      regelfenster_([this] { return std::make_unique<frm_Regeln>(this); }) {
    setObjectName("frm_ZANTOR_Solo");
    // The window's bold face is the board's and its labels'; the menu bar keeps the system's.
    setFontSize(client(), 8.25, true);
    setBackground(Silber);
    // With their captions from the start: the menu bar's height is part of the outer size.
    setEntryShortcut(addCommand(nullptr, Regeleintrag.name, entryCaption(Regeleintrag, true),
                                [this] { mnu_Regeln_Click(); }),
                     Regeleintrag);
    addCommand(nullptr, Statistikeintrag.name, entryCaption(Statistikeintrag, true),
               [this] { mnu_Statistik_Click(); });
    setEntryShortcut(addCommand(nullptr, Spracheintrag.name, entryCaption(Spracheintrag, true),
                                [this] { sprache_wechseln(); }),
                     Spracheintrag);
    setOuterSize(5600, 5600);

    QWidget* c = client();
    Canvas& bild = canvas();
    bild.setFont(8.25, true);
    connect(&bild, &Canvas::paintRequested, this, &frm_ZANTOR_Solo::Form_Paint);
    connect(&bild, &Canvas::mousePressed, this,
            [this](Qt::MouseButton, double x, double y) { Form_MouseDown(x, y); });

    for (int i = 0; i < 10; ++i) {
        const Kreis& k = Kreise[i];
        Kreise_[i] = new kit::Shape(c, QString("Kreise(%1)").arg(i), k.art, k.links, k.oben,
                                    k.breite, k.hoehe, k.farbe);
        Kreise_[i]->hide();
    }

    cmd_Start_ = makeButton(c, "cmd_Start", QString(), 4200, 4440, 1212, 372);
    setFontSize(cmd_Start_, 8.25, false);
    connect(cmd_Start_, &QPushButton::clicked, this, &frm_ZANTOR_Solo::cmd_Start_Click);
    // Return on the focused button starts, as the space bar does.
    clickOnEnter(cmd_Start_);
    // No entries for them in the menu: Ctrl+N presses Start (a new game), Ctrl+Q closes the
    // window, as its close box does.
    windowShortcut(this, "kuerzel_neu", StandardShortcut::newGame, [this] {
        if (cmd_Start_->isEnabled()) cmd_Start_->click();
    });
    windowShortcut(this, "kuerzel_beenden", StandardShortcut::quit, [this] { close(); });
    // Chosen here, not left to the window's activation: a window that gets keys without being
    // activated sends them to its focus widget, and with none Space would do nothing.
    cmd_Start_->setFocus();

    lbl_tuut_ = makeLabel(c, "lbl_tuut", "", 4200, 4080, 1212, 252);
    setFontSize(lbl_tuut_, 9.75, true);
    setColours(lbl_tuut_, std::nullopt, Rot);

    // Designed to stand partly below the client area; it is moved up into it.
    const double unten = units(c->height());
    lbl_Text_ = makeLabel(c, "lbl_Text", "", 120, std::min(4680.0, unten - 252), 3972, 252);
    setFontSize(lbl_Text_, 8.25, true);

    cursor_anlegen();
    texte_setzen();
    Form_Load();
}

void frm_ZANTOR_Solo::texte_setzen() {
    setWindowTitle(translated(QT_TRANSLATE_NOOP("brenk", "ZANTOR Solitär")));
    for (const MenuEntry& e : {Regeleintrag, Statistikeintrag, Spracheintrag})
        if (auto* a = findChild<QAction*>(e.name)) a->setText(entryCaption(e, false));
    const QString start = translated(QT_TRANSLATE_NOOP("brenk", "Start"));
    cmd_Start_->setText(start);
    setAccessibleCaption(cmd_Start_, start);
    lbl_Text_->setText(translated(text_));
    fitText(lbl_Text_);
    lbl_tuut_->setText(translated(ergebnis_));
    fitText(lbl_tuut_);
    cursor_->aktualisieren();
}

void frm_ZANTOR_Solo::sprache_wechseln() {
    setLanguage(switchTarget());
    texte_setzen();
    for (Form* f :
         {static_cast<Form*>(statistik_.ifExists()), static_cast<Form*>(regelfenster_.ifExists())})
        if (f) f->sprache_anwenden();
}

void frm_ZANTOR_Solo::cursor_anlegen() {
    Canvas& bild = canvas();
    cursor_ = new Feldcursor(
        bild,
        {.ziel = [this](int feld, int taste) { return cursorziel(feld, taste, regeln_.Nummer); },
         .umriss =
             [&bild](int feld) {
                 const double sx = bild.width() / Masstab, sy = bild.height() / Masstab;
                 const auto k = static_cast<std::size_t>(feld);
                 return QRectF(
                            QPointF((Feld_X[k] - Cursorweite) * sx, (Feld_Y[k] - Cursorweite) * sy),
                            QSizeF(2 * Cursorweite * sx, 2 * Cursorweite * sy))
                     .toAlignedRect();
             },
         // Exactly a press on the field's centre.
         .waehlen =
             [this](int feld) {
                 const auto k = static_cast<std::size_t>(feld);
                 Form_MouseDown(Feld_X[k], Feld_Y[k]);
             },
         .name =
             [this](int feld) {
                 const auto k = static_cast<std::size_t>(feld);
                 static constexpr const char* Steine[] = {
                     QT_TRANSLATE_NOOP("brenk", "leer"),
                     QT_TRANSLATE_NOOP("brenk", "schwarzer Stein"),
                     QT_TRANSLATE_NOOP("brenk", "Pirk")};
                 const QString stein =
                     translated(Steine[static_cast<std::size_t>(regeln_.Belegung[k])]);
                 if (feld == Zentrum)
                     return translated(QT_TRANSLATE_NOOP("brenk", "Mitte: %1")).arg(stein);
                 return translated(QT_TRANSLATE_NOOP("brenk", "Scheibe %1: %2"))
                     .arg(regeln_.Nummer[k])
                     .arg(stein);
             }},
        [this] { return regeln_.Pirk_Feld(); });
    cursor_->aktualisieren();
}

frm_ZANTOR_Solo::~frm_ZANTOR_Solo() = default;

void frm_ZANTOR_Solo::Form_Load() {
    canvas().setScale(0, 0, Masstab, Masstab);
    gezeichnet_ = false;
    Statistik_laden(stand_, zantor::statistik, verzeichnis_);
    centreOnScreen();
}

void frm_ZANTOR_Solo::Form_Paint() {
    Fenster_malen(canvas(), gezeichnet_, regeln_.Nummer, regeln_.Belegung);
    gezeichnet_ = true;
}

void frm_ZANTOR_Solo::Form_MouseDown(double x, double y) {
    const bool lief = regeln_.Spiel_laeuft;
    regeln_.Maustaste(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    if (lief && !regeln_.Spiel_laeuft) Spielende();
    cursor_->aktualisieren();
}

void frm_ZANTOR_Solo::cmd_Start_Click() {
    regeln_.neues_spiel();
    if (!regeln_.Spiel_laeuft) Spielende();
    cursor_->zuruecksetzen();
    cursor_->aktualisieren();
}

void frm_ZANTOR_Solo::Spielende() {
    // Won or lost, the game is kept at once, with a total that agrees with its parts.
    Partie_sichern(stand_, zantor::statistik, verzeichnis_, statistik_.ifExists());
}

void frm_ZANTOR_Solo::mnu_Regeln_Click() {
    frm_Regeln& r = regelfenster_.get();
    if (!r.isVisible()) kit::placeBeside(r, *this, kit::Side::Right);
    r.showBeside();
}

void frm_ZANTOR_Solo::mnu_Statistik_Click() {
    frm_Statistik& s = statistik_.get();
    // Beside the game, never over the ring: the game goes on while it is shown.
    if (!s.isVisible()) kit::placeBeside(s, *this, kit::Side::Left);
    s.showBeside();
}

void frm_ZANTOR_Solo::closeEvent(QCloseEvent* event) {
    event->accept();
    // The total as it is, not as the statistics window last painted it.
    Programm_mit_Endstand_beenden(stand_, zantor::statistik, verzeichnis_);
}

void frm_ZANTOR_Solo::sitzungsende_sichern() {
    Endstand_sichern(stand_, zantor::statistik, verzeichnis_);
}

void frm_ZANTOR_Solo::nummern_zeichnen(const std::array<std::uint8_t, 10>& Nummer) {
    Nummern_zeichnen(canvas(), Nummer);
}

void frm_ZANTOR_Solo::steine_zeichnen(const std::array<Stein, 10>& Belegung) {
    Steine_zeichnen(canvas(), Belegung);
}

void frm_ZANTOR_Solo::pirk_gezogen(int von, int nach) {
    Pirkzug_zeichnen(canvas(), von, nach);
}

void frm_ZANTOR_Solo::schwarz_gezogen(int von, int nach) {
    Schwarzzug_zeichnen(canvas(), von, nach);
}

void frm_ZANTOR_Solo::text_zeigen(std::string_view t) {
    text_ = t;
    lbl_Text_->setText(translated(t));
    fitText(lbl_Text_);
}

void frm_ZANTOR_Solo::ergebnis_zeigen(std::string_view wort) {
    ergebnis_ = wort;
    lbl_tuut_->setText(translated(wort));
    fitText(lbl_tuut_);
}

void frm_ZANTOR_Solo::start_freigeben(bool frei) {
    cmd_Start_->setEnabled(frei);
}

void frm_ZANTOR_Solo::feier_zeigen(bool sichtbar) {
    for (kit::Shape* k : Kreise_) k->setVisible(sichtbar);
}

}  // namespace zantor
