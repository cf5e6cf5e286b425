#include "frm_ZANTOR_Solo.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "canvas.h"
#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"
#include "controls.h"
#include "feldcursor.h"
#include "frm_Regeln.h"
#include "placement.h"
#include "shape.h"
#include "units.h"
#include "vorlesen.h"
#include "zantor_beschreibung.h"
#include "zantor_zeichnen.h"

namespace zantor {

using namespace kit;

namespace {

constexpr double Masstab = 8000;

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

// No menu entries for a new game and the exit: Ctrl+N presses Start, Ctrl+Q ends the program
// as the close box does.
constexpr MenuEntry Menue[] = {
    standard(Command::rules),
    standard(Command::statistics),
    standard(Command::language),
    standard(Command::newGame).asKey("kuerzel_neu"),
    standard(Command::quit).asKey("kuerzel_beenden"),
};

// The cursor's outline stands just outside a field's disc.
constexpr double Cursorweite = 560;

// The arrows walk the ring: Right and Down clockwise, Left and Up the other way; from the
// centre they enter the ring at field 1 or field 9. The digits go to the disc that shows
// the number, 0 to the centre.
constexpr KeyRange Ring_vor[] = {oneKey(Qt::Key_Right), oneKey(Qt::Key_Down)};
constexpr KeyRange Ring_zurueck[] = {oneKey(Qt::Key_Left), oneKey(Qt::Key_Up)};
constexpr KeyRange Ring_Zahlen[] = {{Qt::Key_1, Qt::Key_9}};
constexpr KeyRange Ring_Mitte[] = {oneKey(Qt::Key_0)};
constexpr KeyBinding Ringtasten[] = {
    {Ring_vor, QT_TRANSLATE_NOOP("brenk", "die Marke im Uhrzeigersinn weiter")},
    {Ring_zurueck, QT_TRANSLATE_NOOP("brenk", "die Marke gegen den Uhrzeigersinn")},
    {Ring_Zahlen, QT_TRANSLATE_NOOP("brenk", "zur Scheibe mit dieser Zahl")},
    {Ring_Mitte, QT_TRANSLATE_NOOP("brenk", "zur Mitte")}};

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
    : Programmfenster(zantor::beschreibung, {std::move(verzeichnis)}, parent),
      regeln_(zufall, stand_, *this),
      regelfenster_([this] { return std::make_unique<frm_Regeln>(this); }) {
    setObjectName("frm_ZANTOR_Solo");
    // The window's bold face is the board's and its labels'; the menu bar keeps the system's.
    setFontSize(client(), 8.25, true);
    setBackground(Silber);
    menue_bauen(Menue);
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
    // After clickOnEnter, so that it sees Return before that filter takes it.
    cmd_Start_->installEventFilter(this);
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
    const QString start = translated(QT_TRANSLATE_NOOP("brenk", "Start"));
    cmd_Start_->setText(start);
    setAccessibleCaption(cmd_Start_, start);
    lbl_Text_->setText(translated(text_));
    fitText(lbl_Text_);
    lbl_tuut_->setText(translated(ergebnis_));
    fitText(lbl_tuut_);
    // The ring as a screen reader names it; its fields have names of their own.
    canvas().setAccessibleName(translated(QT_TRANSLATE_NOOP("brenk", "Spielbrett")));
    cursor_->aktualisieren();
}

void frm_ZANTOR_Solo::sprache_angewandt() {
    texte_setzen();
    if (auto* r = regelfenster_.ifExists()) r->sprache_anwenden();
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
             },
         .felder =
             [] {
                 std::vector<int> f{Zentrum};
                 for (int k = 1; k <= Ringfelder; ++k) f.push_back(k);
                 return f;
             },
         .schritte = Ringtasten},
        [this] { return regeln_.Pirk_Feld(); });
    cursor_->aktualisieren();
}

frm_ZANTOR_Solo::~frm_ZANTOR_Solo() = default;

std::vector<Tastengruppe> frm_ZANTOR_Solo::eigene_tasten() {
    static constexpr Katalogtext Ring = QT_TRANSLATE_NOOP("brenk", "Ring");
    return {{translated(Ring), zeilen(cursor_->tasten())}};
}

void frm_ZANTOR_Solo::Form_Load() {
    canvas().setScale(0, 0, Masstab, Masstab);
    gezeichnet_ = false;
    statistik_laden();
    centreOnScreen();
}

void frm_ZANTOR_Solo::Form_Paint() {
    Fenster_malen(canvas(), gezeichnet_, regeln_.Nummer, regeln_.Belegung);
    gezeichnet_ = true;
}

void frm_ZANTOR_Solo::Form_MouseDown(double x, double y) {
    const bool lief = regeln_.Spiel_laeuft;
    const std::array<Stein, 10> vorher = regeln_.Belegung;
    regeln_.Maustaste(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    if (lief && !regeln_.Spiel_laeuft) Spielende();
    cursor_->aktualisieren();
    aenderungen_ansagen(vorher);
}

// A move tells a listener where the stones stand now: the fields it changed, those it set
// first, then those it emptied.
void frm_ZANTOR_Solo::aenderungen_ansagen(const std::array<Stein, 10>& vorher) {
    for (const bool gesetzt : {true, false})
        for (int k = 0; k <= Ringfelder; ++k) {
            const Stein jetzt = regeln_.Belegung[std::size_t(k)];
            if (jetzt != vorher[std::size_t(k)] && (jetzt != Stein::leer) == gesetzt)
                ansagen_zuerst(this, cursor_->brett().name(k));
        }
}

void frm_ZANTOR_Solo::cmd_Start_Click() {
    regeln_.neues_spiel();
    if (!regeln_.Spiel_laeuft) Spielende();
    cursor_->zuruecksetzen();
    cursor_->aktualisieren();
    // Black's first move, from the starting position.
    std::array<Stein, 10> aufstellung{};
    aufstellung[std::size_t(Zentrum)] = Stein::Pirk;
    for (const int k : Schwarz_am_Anfang) aufstellung[std::size_t(k)] = Stein::schwarz;
    if (regeln_.Spiel_laeuft) aenderungen_ansagen(aufstellung);
}

void frm_ZANTOR_Solo::Spielende() {
    // Won or lost, the game is kept at once, with a total that agrees with its parts.
    partie_sichern();
}

void frm_ZANTOR_Solo::neues_spiel() {
    if (cmd_Start_->isEnabled()) cmd_Start_->click();
}

void frm_ZANTOR_Solo::regeln_zeigen() {
    frm_Regeln& r = regelfenster_.get();
    if (!r.isVisible()) kit::placeBeside(r, *this, kit::Side::Right);
    r.showBeside();
}

void frm_ZANTOR_Solo::statistik_zeigen_befehl(frm_Statistik& s) {
    // Beside the game, never over the ring: the game goes on while it is shown.
    if (!s.isVisible()) kit::placeBeside(s, *this, kit::Side::Left);
    s.showBeside();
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
    meldung_setzen(lbl_Text_, translated(t));
    fitText(lbl_Text_);
}

void frm_ZANTOR_Solo::ergebnis_zeigen(std::string_view wort) {
    ergebnis_ = wort;
    meldung_setzen(lbl_tuut_, translated(wort));
    fitText(lbl_tuut_);
}

void frm_ZANTOR_Solo::start_freigeben(bool frei) {
    // Qt would hand the focus on as if by Tab, and the ring would show its cursor after a
    // click: the ring takes it here, with the cursor only when Start was pressed by a key.
    if (!frei && cmd_Start_->hasFocus()) cursor_->fokus_geben(start_per_taste_);
    cmd_Start_->setEnabled(frei);
}

bool frm_ZANTOR_Solo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmd_Start_) {
        switch (event->type()) {
            // A shortcut's key reaches the focused button first as an override.
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
                start_per_taste_ = true;
                break;
            case QEvent::MouseButtonPress:
                start_per_taste_ = false;
                break;
            default:
                break;
        }
    }
    return Programmfenster::eventFilter(watched, event);
}

void frm_ZANTOR_Solo::feier_zeigen(bool sichtbar) {
    for (kit::Shape* k : Kreise_) k->setVisible(sichtbar);
}

}  // namespace zantor
