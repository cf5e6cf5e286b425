/*
 * Builds the window that the board games share and connects its input, drawing and spoken messages
 * to the game's overrides. The constructor makes the menu, the drawing layer, the board picture,
 * its field cursor and the throw button; the game adds its own controls and then calls starten(),
 * which sets the money rules, loads the statistics and begins the first game. Clicks, throws and
 * field choices go through ausfuehren(). vor_operation() keeps a copy of the board's contents and
 * nach_operation() compares it with the new ones, so that a screen reader hears what changed. The
 * money, dice and rules windows are made on first use, and calls that merely refresh them skip a
 * window that has not been made.
 */
#include "brettfenster.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <vector>

#include "canvas.h"
#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"
#include "controls.h"
#include "flatbutton.h"
#include "units.h"
#include "vorlesen.h"

namespace kit {

namespace {

constexpr MenuEntry Spielmenue{"mnu_Spiel", QT_TRANSLATE_NOOP("brenk", "&Spiel"), nullptr,
                               Command::submenu};
constexpr MenuEntry Optionenmenue{"mnu_Optionen", QT_TRANSLATE_NOOP("brenk", "&Optionen"), nullptr,
                                  Command::submenu};
// Kept as the German source text and translated at each use, so that sprache_angewandt() can set
// the caption again in the new language.
constexpr const char* Wuerfeln = QT_TRANSLATE_NOOP("brenk", "Würfeln");
// The board picture as a screen reader names it; its fields have their own names.
constexpr const char* Spielbrett = QT_TRANSLATE_NOOP("brenk", "Spielbrett");
// Used both for the large emblem and for the message line on the dark background, so the two keep
// the same red.
constexpr Rgb Meldungsrot = Rot;
// Where a click on the message line draws the game's emblem large.
constexpr double Gross_x = 90, Gross_y = 209, Gross_groesse = 20;

// The board menu: the standard entries, each replaced by the game's change of it where it
// has one, and the game's options before the statistics.
std::vector<MenuEntry> brettmenue(const Brettparameter& p) {
    // Finds the entry by its command, not by its name: the first change with that command wins,
    // and without one the standard entry is taken. Either way the caller decides which menu it
    // stands in.
    const auto eintrag = [&p](Command c, const char* menu) {
        for (const MenuEntry& e : p.abweichungen)
            if (e.command == c) return e.in(menu);
        return standard(c, menu);
    };
    // Only commands looked up in this function can be replaced. An entry in p.abweichungen with
    // another command never reaches the menu; a game's additional entries belong in p.optionen.
    std::vector<MenuEntry> m{Spielmenue, eintrag(Command::newGame, Spielmenue.name),
                             eintrag(Command::quit, Spielmenue.name), Optionenmenue};
    for (const MenuEntry& e : p.optionen) m.push_back(e.in(Optionenmenue.name));
    m.push_back(eintrag(Command::statistics, Optionenmenue.name));
    // With nullptr as their menu these four belong to neither submenu.
    for (Command c : {Command::rules, Command::dice, Command::money, Command::language})
        m.push_back(eintrag(c, nullptr));
    return m;
}

}  // namespace

// The base class is initialised before the members, so it copies the folder and the end function
// out of umgebung before umgebung_ takes the rest by move. p is kept by reference and must outlive
// the window. The lambdas call the game's overrides, which exist only once the derived object is
// built, so they must not run during this constructor.
Brettfenster::Brettfenster(const Brettparameter& p, Brettumgebung umgebung)
    : Programmfenster(p.spiel, {umgebung.verzeichnis, umgebung.beenden}),
      p_(p),
      umgebung_(std::move(umgebung)),
      geld_([this] {
          // geldregeln_ is null until starten() sets it, so the money window must not be asked for
          // with geld_.get() before then.
          return std::make_unique<frm_Geld>(
              stand, *geldregeln_,
              translated(QT_TRANSLATE_NOOP("brenk", "%1 - Win")).arg(qtext(p_.titel)), this);
      }),
      brk_([this] { return std::make_unique<frm_BRK>(this); }),
      regeln_([this] {
          // The rules text is handed over as a call, not as a finished string, so it comes from
          // the game's override when the window asks for it.
          return std::make_unique<frm_Regeln>(
              *p_.spiel.info, [this] { return regeltext(); }, this);
      }) {
    setObjectName(QStringLiteral("frm_%1").arg(qtext(p_.titel)));
    setWindowTitle(qtext(p_.titel));
    setBackground(p_.hintergrund);
    menue_bauen(brettmenue(p_));
    // Must come before bild_platzieren() below, which works out the picture's place from the size
    // of the client area.
    setOuterSize(p_.aussen_breite, p_.aussen_hoehe);

    Canvas& f = flaeche();
    f.setScale(0, 0, p_.skala_breite, p_.skala_hoehe);
    connect(&f, &Canvas::paintRequested, this, [this] { fenster_malen(); });
    connect(&f, &Canvas::clicked, this, [this] { ausfuehren([this] { hintergrund_dunkel(); }); });

    Bild_ = new Canvas(client());
    Bild_->setObjectName(QStringLiteral("Bild"));
    // Without a colour of its own the picture takes the system's button face.
    Bild_->setBackground(p_.bild_hintergrund.value_or(buttonFace()));
    Bild_->resize(unitSize(p_.bild_groesse, p_.bild_groesse));
    bild_platzieren();
    connect(Bild_, &Canvas::paintRequested, this, [this] { bild_malen(); });
    // The coordinates go on to the game unchanged. The field cursor calls the same
    // bild_gedrueckt(), so a game handles mouse and keyboard in one place.
    connect(Bild_, &Canvas::mousePressed, this, [this](Qt::MouseButton knopf, double x, double y) {
        ausfuehren([&] { bild_gedrueckt(knopf, x, y); });
    });
    // Needs Bild_, which the cursor takes by reference and keeps as its parent.
    cursor_anlegen();
    f.setFont(8.25, true);
    wurfknopf_anlegen();
}

// Places the button from the game's Wurfknopf data. Its click ends in the virtual wuerfeln(), so
// the game decides what a throw does.
void Brettfenster::wurfknopf_anlegen() {
    const Wurfknopf& w = p_.wurfknopf;
    wurfknopf_ =
        makeButton(client(), "cmd_Wuerfeln", translated(Wuerfeln), w.links, w.oben, w.breite, 735);
    setFontSize(wurfknopf_, w.punkte, w.fett);
    // Return on the focused button throws, as the space bar does.
    clickOnEnter(wurfknopf_);
    connect(wurfknopf_, &QPushButton::clicked, this,
            [this] { ausfuehren([this] { wuerfeln(); }); });
}

// Each callback asks the virtual cursor_raster(), cursor_bild() or feldinhalt() anew, so the
// cursor follows the game's current state and keeps no copy of it. The cursor is a child of Bild_,
// and Qt deletes it with the picture.
void Brettfenster::cursor_anlegen() {
    cursor_ = new Feldcursor(
        *Bild_,
        {.ziel = [this](int feld, int taste) { return cursor_raster().ziel(feld, taste); },
         .umriss =
             [this](int feld) {
                 const Brettbild b = cursor_bild();
                 const Brettfeld f = Cursorraster::feld(feld);
                 // Pixels per unit of the picture's measure; one factor serves both directions
                 // because the picture is square. With a measure of 300 and 330 pixels, s is 1.1:
                 // a field of size 30 centred at 100 starts at (100 - 15) * 1.1 = 93.5 and is 33
                 // wide. Rounded outwards that is 93 to 127, and the adjustment below leaves 31
                 // pixels starting at 95.
                 const double s = Bild_->width() / b.mass();
                 const double halb = b.feldgroesse / 2;
                 const QRectF r(
                     QPointF((b.mitte_x(f.spalte) - halb) * s, (b.mitte_y(f.zeile) - halb) * s),
                     QSizeF(b.feldgroesse * s, b.feldgroesse * s));
                 // Inside the field, clear of its grid lines.
                 return r.toAlignedRect().adjusted(2, 2, -1, -1);
             },
         // Exactly a left click on the field's centre.
         .waehlen =
             [this](int feld) {
                 // The centre is passed in the picture's own measure, not in pixels, so the factor
                 // used for the outline must not be applied here.
                 const Brettbild b = cursor_bild();
                 const Brettfeld f = Cursorraster::feld(feld);
                 ausfuehren([&] {
                     bild_gedrueckt(Qt::LeftButton, b.mitte_x(f.spalte), b.mitte_y(f.zeile));
                 });
             },
         .name =
             [this](int feld) {
                 const Brettfeld f = Cursorraster::feld(feld);
                 return feldname(f, feldinhalt(f), p_.titel);
             },
         .felder = [this] { return cursor_raster().felder(); }},
        [this] { return Cursorraster::nummer(cursor_anfang()); });
}

Brettfenster::~Brettfenster() = default;

// Lists the keys for the shell's help in two groups, the board's and the money window's. Asking
// for the list makes the money window if it does not exist yet, because its menu is read from the
// real menu bar; the window is not shown.
std::vector<Tastengruppe> Brettfenster::eigene_tasten() {
    static constexpr Katalogtext Brett = QT_TRANSLATE_NOOP("brenk", "Spielbrett");
    static constexpr Katalogtext Geld = QT_TRANSLATE_NOOP("brenk", "Geldfenster");
    static constexpr Katalogtext Senken =
        QT_TRANSLATE_NOOP("brenk", "auf „Klicken“: senken den Einsatz um 10");
    static constexpr Katalogtext Druecken =
        QT_TRANSLATE_NOOP("brenk", "auf einem Knopf: drücken ihn");
    std::vector<Tastengruppe> g{{translated(Brett), zeilen(cursor_->tasten())}};
    // The money window's menu as it stands, its own keys and its buttons'.
    frm_Geld& geld = geld_.get();
    std::vector<Tastenzeile> z;
    if (const QMenuBar* leiste = geld.findChild<QMenuBar*>()) z = menuezeilen(*leiste);
    for (Tastenzeile& t : zeilen(frm_Geld::tasten())) z.push_back(std::move(t));
    z.push_back(zeile({FlatButtonClickKeys, Druecken}));
    z.push_back(zeile({FlatButtonRightKeys, Senken}));
    g.push_back({translated(Geld), z});
    return g;
}

Canvas& Brettfenster::flaeche() {
    return canvas();
}

void Brettfenster::regeln_zeigen() {
    modal_zeigen(regeln_.get(), true);
}

void Brettfenster::wuerfel_zeigen() {
    modal_zeigen(brk_.get(), true);
}

void Brettfenster::geld_zeigen() {
    modal_zeigen(geld_.get(), true);
}

void Brettfenster::statistik_zeigen_befehl(frm_Statistik& fenster) {
    modal_zeigen(fenster, false);
}

// The statistics window passes false, the other shared windows true: after those the game sets its
// labels from the state again, since the state may have changed while the window was open.
void Brettfenster::modal_zeigen(Form& fenster, bool danach_meldungen) {
    fenster.showModal();
    if (danach_meldungen) meldungen_zeigen();
}

// Runs before the operation. Clearing neu_begonnen_ here matters: zeichnung_loeschen() sets it
// during a new game, and a value left over would silence the next ordinary move.
void Brettfenster::vor_operation() {
    vorher_ = belegung();
    neu_begonnen_ = false;
}

void Brettfenster::nach_operation() {
    // The board may have changed under the cursor: a screen reader learns the fields' new
    // names and hears what changed.
    cursor_->aktualisieren();
    if (!neu_begonnen_) aenderung_ansagen(vorher_);
}

// Call this last in the game window's constructor: the controls named in p_.namen are found by
// object name, and one not yet made is skipped without a message. geldregeln_ comes first because
// the money window needs it, and the statistics are loaded before the first game begins.
void Brettfenster::starten(Geldregeln& geld) {
    geldregeln_ = &geld;
    statistik_laden();
    for (const Beschriftung& b : p_.namen)
        if (QWidget* w = findChild<QWidget*>(qtext(b.name)))
            w->setAccessibleName(translated(b.text));
    Bild_->setAccessibleName(translated(Spielbrett));
    // The labels that need a name show bare counts: they are read with it.
    for (const Beschriftung& b : p_.namen)
        if (auto* l = findChild<QLabel*>(qtext(b.name))) zahl_benennen(l);
    platzieren();
    ausfuehren([this] { neues_spiel(); });
    // Chosen here, not left to the window's activation: a window that gets keys without being
    // activated sends them to its focus widget, and with none Space would do nothing.
    wurfknopf_->setFocus();
}

// The left edge lies at the width divided by 4.4 and the top at a fifth of the height, both
// counted from the screen's own origin. A screen 22000 units wide puts the window 5000 units in.
// Without a screen the window stays where it is.
void Brettfenster::platzieren() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect s = screen->geometry();
    placeAt(units(s.x()) + units(s.width()) / 4.4, units(s.y()) + units(s.height()) / 5);
}

// Besides returning the label it keeps it in meldungen_, where meldung_zeigen() writes; until this
// call that pointer is null. hintergrund_dunkel() finds the same label by the object name given
// here, so the two names must agree.
ClickableLabel* Brettfenster::meldungen_anlegen(double links, double oben, double breite,
                                                double hoehe) {
    ClickableLabel* l =
        makeClickableLabel(client(), "lbl_Meldungen", QString(), links, oben, breite, hoehe);
    meldungen_ = l;
    connect(l, &ClickableLabel::clicked, this, [this] {
        ausfuehren([this] {
            emblem_zeichnen(flaeche(), {p_.emblem_klein.variante, Gross_x, Gross_y, Gross_groesse,
                                        Meldungsrot});
        });
    });
    return l;
}

void Brettfenster::bild_platzieren() {
    // The picture's place is given in the window's scale, which spans the client area.
    const double sx = client()->width() / p_.skala_breite;
    const double sy = client()->height() / p_.skala_hoehe;
    // Rounded to whole pixels. A client area 990 pixels wide on a scale of 495 gives sx = 2, so
    // bild_x = 168 lands at pixel 336.
    Bild_->move(static_cast<int>(std::lround(p_.bild_x * sx)),
                static_cast<int>(std::lround(p_.bild_y * sy)));
}

// wurfanzeige_ carries the display's state from one throw to the next, until zeichnung_loeschen()
// resets it.
void Brettfenster::wurf_anzeigen(const Wurf& wurf, bool randlos) {
    wurf_zeigen(flaeche(), wurfanzeige_, wurf, Wurfparameter{p_.bild_x, randlos});
    wurf_ansagen(wurf);
}

void Brettfenster::wurf_ansagen(const Wurf& wurf) {
    const QString text = translated(QT_TRANSLATE_NOOP("brenk", "Wurf %1, %2, %3"))
                             .arg(wurf.Zahl(1))
                             .arg(wurf.Zahl(2))
                             .arg(wurf.Zahl(3));
    // The numbers are drawn on the window: its drawing layer is named by them.
    flaeche().setAccessibleName(text);
    ansagen_zuerst(this, text);
}

// The result holds contents without positions. Comparing two of them works only because both
// follow the order of cursor_raster().felder(), so a game must not change its raster in the middle
// of an operation.
std::vector<Feldinhalt> Brettfenster::belegung() const {
    std::vector<Feldinhalt> b;
    for (int f : cursor_raster().felder()) b.push_back(feldinhalt(Cursorraster::feld(f)));
    return b;
}

void Brettfenster::aenderung_ansagen(const std::vector<Feldinhalt>& vorher) {
    const std::vector<Feldinhalt> nachher = belegung();
    std::vector<Brettfeld> felder;
    for (int f : cursor_raster().felder()) felder.push_back(Cursorraster::feld(f));
    std::vector<std::size_t> anders;
    // Collects positions in the list, not field numbers, and stops at the shorter list so that
    // neither is read past its end.
    for (std::size_t i = 0; i < nachher.size() && i < vorher.size(); ++i)
        if (nachher[i] != vorher[i]) anders.push_back(i);
    if (anders.empty()) return;
    // A stone set on the cursor's field while the board has the focus: the listener knows
    // where, only what is new.
    const Brettfeld hier = Cursorraster::feld(cursor_->feld());
    if (anders.size() == 1 && Bild_->hasFocus() && felder[anders[0]] == hier) {
        ansagen_zuerst(this, inhaltsname(nachher[anders[0]], p_.titel));
        return;
    }
    ansagen_zuerst(this, aenderung(felder, vorher, nachher, p_.titel));
}

// Also clears the layer's accessible name, which held the last throw. The cursor forgets its field
// and asks for its start on the next use. The flag set at the end keeps nach_operation() from
// reading out the emptied board as a change.
void Brettfenster::zeichnung_loeschen(bool zaehler_zuruecksetzen) {
    flaeche().clear();
    flaeche().setAccessibleName(QString());
    wurfanzeige_.neues_spiel(zaehler_zuruecksetzen);
    cursor_->zuruecksetzen();
    neu_begonnen_ = true;
}

void Brettfenster::fenster_malen() {
    Canvas& f = flaeche();
    zahlenreihe_zeichnen(f);
    emblem_zeichnen(f, p_.emblem_klein);
}

// The new background is set before the drawing that belongs on it. Labels are looked up by object
// name, and one the game lacks is skipped. dunkel_ergaenzen() lets the game add its part before
// the small emblem goes on.
void Brettfenster::hintergrund_dunkel() {
    Canvas& f = flaeche();
    setBackground(Dunkel);
    dunkel_zeichnen(f, p_.titel, p_.skala_breite, p_.dunkel_rand);
    if (auto* l = findChild<QLabel*>(QStringLiteral("lbl_Meldungen")))
        setColours(l, Dunkel, Meldungsrot);
    for (const Dunkelfarben& d : p_.dunkel_labels)
        if (auto* l = findChild<QLabel*>(qtext(d.name))) setColours(l, d.hintergrund, d.schrift);
    dunkel_ergaenzen();
    emblem_zeichnen(f, p_.emblem_klein);
}

// Switching the language starts a new game, so the running one is lost. Shared windows that do not
// exist yet are left unmade. The cursor is refreshed last, so that it reports the field names of
// the new board in the new language.
void Brettfenster::sprache_angewandt() {
    const QString wurf = translated(Wuerfeln);
    wurfknopf_->setText(wurf);
    setAccessibleCaption(wurfknopf_, wurf);
    for (const Beschriftung& b : p_.namen)
        if (QWidget* w = findChild<QWidget*>(qtext(b.name)))
            w->setAccessibleName(translated(b.text));
    Bild_->setAccessibleName(translated(Spielbrett));
    if (auto* f = geld_.ifExists()) f->sprache_anwenden();
    if (auto* f = brk_.ifExists()) f->sprache_anwenden();
    if (auto* f = regeln_.ifExists()) f->sprache_anwenden();
    neues_spiel();
    cursor_->aktualisieren();
}

void Brettfenster::geldmenue_freigeben(bool frei) {
    if (QAction* a = befehl(QStringLiteral("mnu_Geld"))) a->setEnabled(frei);
}

// The view need not end in a null character, so it is copied into a string. That temporary lives
// until the end of the whole statement, long enough for translated() to read it.
void Brettfenster::meldung_zeigen(std::string_view t) {
    // A text one game says differently from the others is filed under its name.
    meldung_setzen(meldungen_, translated(Katalogtext{std::string(t).c_str(), p_.titel}));
}

// The text is dropped if the money window has not been made; it is not kept for later.
void Brettfenster::geldmeldung_zeigen(std::string_view t) {
    if (auto* f = geld_.ifExists()) f->meldung_zeigen(translated(t));
}

void Brettfenster::kredit_zeigen(std::int32_t Kredit) {
    if (auto* f = geld_.ifExists()) f->kredit_zeigen(Kredit);
}

void Brettfenster::geldfenster_zeigen(Fensterart art) {
    frm_Geld& f = geld_.get();
    if (art == Fensterart::modal)
        f.showModal();
    else
        f.showBeside();
}

// The money window is refreshed even while hidden, the statistics window only while it can be
// seen.
void Brettfenster::stand_zeigen() {
    if (auto* f = geld_.ifExists()) f->anzeigen();
    if (auto* f = statistikfenster(); f && f->isVisible()) f->aktualisieren();
}

void Brettfenster::ereignisse_verarbeiten() {
    letEventsRun();
}

void Brettfenster::statistik_zeigen() {
    statistik_machen().showModal();
}

void Brettfenster::statistik_speichern() {
    partie_sichern();
}

// Only stores the flag that partieende_laeuft() returns; the caller must also pass false when the
// next game begins.
void Brettfenster::partieende_zeigen(bool laeuft) {
    partieende_ = laeuft;
}

}  // namespace kit
