/*
 * Runs the window of a dice table: it turns clicks and keys on the fields into stakes, plays out a
 * throw and shows what the rules object tisch_ holds afterwards. The constructor builds menu and
 * controls, feld_anlegen then fills the slots of the fields, and starten connects the buttons and
 * shows the first game. A stake changes in tisch_ first, then on the field and in the money box,
 * and is announced last from what these show. busy_ keeps stakes and further throws out while one
 * is played, and oben_ remembers the message for a change of language.
 */
#include "tischfenster.h"

#include <QAction>
#include <QKeyEvent>
#include <algorithm>

#include "canvas.h"
#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"
#include "controls.h"
#include "vorlesen.h"

namespace kit {

// No default case, so that a compiler can warn when a new Ergebnis has no message. Only weiter
// leaves the switch and gets the prompt.
QString meldung(Ergebnis e) {
    switch (e) {
        case Ergebnis::zu_hoch:
            return translated(QT_TRANSLATE_NOOP("brenk", "Einsatz zu hoch"));
        case Ergebnis::gesprengt:
            return translated(QT_TRANSLATE_NOOP("brenk", "Sie haben die Bank gesprengt!!!"));
        case Ergebnis::verspielt:
            return translated(QT_TRANSLATE_NOOP("brenk", "Sie haben alles verspielt!"));
        case Ergebnis::weiter:
            break;
    }
    return Aufforderung();
}

// A repaint puts the prompt back in place of any message, which is why starten sets oben_ to
// weiter just before calling this.
void tisch_malen(QLabel* oben, Surface& bild, const Emblemplatz& e) {
    oben->setText(Aufforderung());
    emblem_zeichnen(bild, e.variante, e.x, e.y, e.groesse, e.farbe);
}

// The rules, dice and side windows are only given their makers here; each is built at its first
// get(). The slots in felder_ stay null until feld_anlegen fills them.
Tischfenster::Tischfenster(const Tischparameter& p, const Tischregeln& regeln, RandomSource& zufall,
                           Clock& uhr, QWidget* owner)
    : Programmfenster(p.spiel, {}, owner),
      diagramm_(p.diagramm),
      p_(p),
      tisch_(regeln, zufall),
      uhr_(uhr),
      felder_(static_cast<std::size_t>(regeln.feldanzahl()), nullptr),
      brk_([this] {
          return std::make_unique<frm_brk>(
              *p_.spiel.info->brk, [this] { kommando(Command::language); }, this);
      }),
      regeln_fenster_([this] {
          return std::make_unique<frm_Regeln>(
              *p_.spiel.info,
              [this] {
                  return QString::fromStdString(p_.regeltext(translated(p_.regeln).toStdString()));
              },
              this);
      }) {
    setObjectName(p.name);
    setWindowTitle(p.titel);
    // Same order as p_.seitenfenster: menue_anlegen joins menu entry and window by their common
    // index.
    for (const Seitenfenster& s : p_.seitenfenster)
        seitenfenster_.push_back(
            std::make_unique<OnFirstUse<Form>>([this, machen = s.machen] { return machen(this); }));
    menue_anlegen();
    setClientSize(p.breite, p.hoehe);
    setBackground(p.hintergrund);
    steuerung_anlegen();
}

Tischfenster::~Tischfenster() = default;

namespace {

// A grid of fields (Tischparameter::nachbar) takes the arrows on its fields.
constexpr KeyRange Gitterpfeile[] = {oneKey(Qt::Key_Left), oneKey(Qt::Key_Right),
                                     oneKey(Qt::Key_Up), oneKey(Qt::Key_Down)};
// Lists the same Gitterpfeile that eventFilter tests, so the keys shown to the player and the keys
// acted on cannot drift apart.
constexpr KeyBinding Gitterschritt{Gitterpfeile,
                                   QT_TRANSLATE_NOOP("brenk", "auf einem Feld: zum Nachbarfeld")};

}  // namespace

std::vector<Tastengruppe> Tischfenster::eigene_tasten() {
    static constexpr Katalogtext Tisch = QT_TRANSLATE_NOOP("brenk", "Tisch");
    static constexpr KeyBinding Chips[] = {
        {FlatButtonClickKeys, QT_TRANSLATE_NOOP("brenk", "auf einem Feld: setzen einen Chip")},
        {FlatButtonRightKeys,
         QT_TRANSLATE_NOOP("brenk", "auf einem Feld: nehmen einen Chip zurück")}};
    std::vector<Tastengruppe> g{{translated(Tisch), zeilen(Chips)}};
    // Without nachbar the eventFilter leaves the arrows alone, so they are not listed either.
    if (p_.nachbar) g.front().zeilen.push_back(zeile(Gitterschritt));
    return g;
}

namespace {

FlatButton* knopf_anlegen(QWidget* client, const Knopfbild& k) {
    FlatButton* b =
        makeFlatButton(client, k.name, translated(k.text), k.links, k.oben, k.breite, k.hoehe);
    if (k.farbe) setButtonColour(b, *k.farbe);
    // A size of 0 keeps the button's own font, and then fett and kursiv have no effect.
    if (k.punkte > 0) {
        QFont f = b->font();
        f.setPointSizeF(k.punkte);
        f.setBold(k.fett);
        f.setItalic(k.kursiv);
        b->setFont(f);
    }
    return b;
}

// The left edge comes separately from l, so that several labels in a row can share one Labelbild,
// as the three dice values do.
QLabel* label_anlegen(QWidget* client, const QString& name, double links, const Labelbild& l,
                      Qt::Alignment ausrichtung) {
    QLabel* b = makeTischlabel(client, name, QString(), links, l.oben, l.breite, l.hoehe,
                               l.hintergrund, l.schrift);
    setFontSize(b, l.punkte, l.fett);
    b->setAlignment(ausrichtung);
    return b;
}

}  // namespace

void Tischfenster::steuerung_anlegen() {
    // In this order: a control made later lies above an earlier one where their edges meet
    // (the list over the top label, the scale over the dice's values).
    const Tischsteuerung& s = p_.steuerung;
    geld_ = std::make_unique<Geldanzeige>(client(), p_.bild.geld);
    cmd_Wuerfeln_ = knopf_anlegen(client(), s.wuerfeln);
    cmd_Loesch_ = knopf_anlegen(client(), s.loeschen);
    lbl_oben_ = label_anlegen(client(), "lbl_oben", s.oben.links, s.oben, Qt::AlignCenter);
    lbl_oben_->setWordWrap(true);
    // Names count from 1, places from 0: with links 100 and a spacing of 50, lbl_w1 to lbl_w3
    // stand at 100, 150 and 200.
    for (std::size_t k = 0; k < 3; ++k)
        lbl_w_[k] = label_anlegen(client(), QStringLiteral("lbl_w%1").arg(k + 1),
                                  s.werte.links + s.werte_abstand * static_cast<double>(k), s.werte,
                                  Qt::AlignCenter);
    liste_ = std::make_unique<Wurflistenanzeige>(client(), p_.bild.liste);
    // Empty until the first counted throw, and set under the bars only then: measuring its
    // text would load a face of its own for nothing at start.
    lbl_scala_ = label_anlegen(client(), "lbl_scala", s.skala.links, s.skala,
                               Qt::AlignLeft | Qt::AlignVCenter);
}

// Called after each counted throw; the label's own text tells whether the scale is already there,
// so only the first call measures and places it.
void Tischfenster::skala_zeigen() {
    const Tischsteuerung& s = p_.steuerung;
    if (!lbl_scala_->text().isEmpty()) return;
    lbl_scala_->setText(qtext(s.skalatext));
    skala_ausrichten(lbl_scala_, s.skala.links, diagramm_, s.skala_erstes, s.skala_schritt);
}

void Tischfenster::menue_anlegen() {
    // The standard commands a table carries out: new game, exit, rules and dice; of its own
    // entries the kit connects those of the side windows, the game any other.
    menue_bauen(p_.menue);
    // Runs after menue_bauen, since befehl looks up the entries made there. The window itself is
    // made only when its entry is first chosen.
    for (std::size_t i = 0; i < p_.seitenfenster.size(); ++i) {
        QAction* a = befehl(p_.seitenfenster[i].befehl);
        Q_ASSERT_X(a, p_.name, "a side window without its menu entry");
        // A debug build stops at the assertion above; a release build goes on without connecting
        // this window.
        if (a)
            connect(a, &QAction::triggered, this,
                    [this, i] { seitenfenster_[i]->get().showBeside(); });
    }
}

void Tischfenster::regeln_zeigen() {
    regeln_fenster_.get().showBeside();
}

void Tischfenster::wuerfel_zeigen() {
    brk_.get().showBeside();
}

// nr is the field's number in tisch_ and its place in felder_, so it must lie from 0 to below
// feldanzahl(); the index is not checked. Every number needs its field before starten, which shows
// them all.
FlatButton* Tischfenster::feld_anlegen(int nr, const QString& name, const QString& text,
                                       double links, double oben, double breite, double hoehe) {
    FlatButton* k = makeFlatButton(client(), name, text, links, oben, breite, hoehe);
    connect(k, &QPushButton::clicked, this, [this, nr] { setzen(nr); });
    connect(k, &FlatButton::rightPressed, this, [this, nr] { reduzieren(nr); });
    if (p_.nachbar) k->installEventFilter(this);
    felder_[static_cast<std::size_t>(nr)] = k;
    return k;
}

// Moves the focus between the fields of a grid. Returning true keeps the arrow from Qt's own focus
// handling; whatever is not a plain arrow on a field goes on to the base class.
bool Tischfenster::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !p_.nachbar)
        return Programmfenster::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrows on the number pad carry KeypadModifier and count as plain ones; with Shift, Ctrl or
    // Alt the key is not ours.
    if (key->modifiers() & ~Qt::KeypadModifier) return Programmfenster::eventFilter(watched, event);
    if (!takesKey(Gitterpfeile, key->key())) return Programmfenster::eventFilter(watched, event);
    Richtung r{};
    switch (key->key()) {
        case Qt::Key_Left:
            r = Richtung::links;
            break;
        case Qt::Key_Right:
            r = Richtung::rechts;
            break;
        case Qt::Key_Up:
            r = Richtung::hoch;
            break;
        case Qt::Key_Down:
            r = Richtung::runter;
            break;
        default:
            return Programmfenster::eventFilter(watched, event);
    }
    // The position found is the field's number: the third button in felder_ gives 2.
    const auto von = std::find(felder_.begin(), felder_.end(), watched);
    if (von == felder_.end()) return Programmfenster::eventFilter(watched, event);
    // At the grid's edge the focus stays: a step out of it would land on a control far away.
    const int nach = p_.nachbar(static_cast<int>(von - felder_.begin()), r);
    // A number outside the fields, such as -1, means there is no neighbour; the key is still used
    // up.
    if (nach >= 0 && nach < static_cast<int>(felder_.size()))
        feld(nach)->setFocus(Qt::OtherFocusReason);
    return true;
}

// To be called once, after all fields are made: a second call would connect the buttons twice, and
// each click would then act twice.
void Tischfenster::starten() {
    connect(cmd_Wuerfeln_, &QPushButton::clicked, this, [this] { wuerfeln(); });
    connect(cmd_Loesch_, &QPushButton::clicked, this, [this] { einsaetze_loeschen(); });
    animation_ = std::make_unique<Wurfanimation>(
        canvas(), lbl_w_, lbl_oben_, Wurfanimation::Parameter{p_.bild.wuerfel, p_.titel}, uhr_);
    connect(&canvas(), &Canvas::paintRequested, this, [this] {
        oben_ = Ergebnis::weiter;
        tisch_malen(lbl_oben_, canvas(), p_.bild.emblem);
    });
    connect(&canvas(), &Canvas::clicked, this, [this] { seitenfenster_verbergen(); });

    texte_setzen();
    centreOnScreen();
    // Comes after texte_setzen and shows the stakes and credit tisch_ already holds, without
    // starting a new game in it.
    neues_spiel_anzeigen();
    // At start Enter throws; it must not lay a chip on the first field unasked.
    cmd_Wuerfeln_->setFocus();
}

// Renews every text that the open window shows. Amounts, stakes and the throws made stay as they
// are, since nothing here changes tisch_.
void Tischfenster::sprache_angewandt() {
    for (const auto& [knopf, bild] : {std::pair{cmd_Wuerfeln_, &p_.steuerung.wuerfeln},
                                      {cmd_Loesch_, &p_.steuerung.loeschen}}) {
        knopf->setText(translated(bild->text));
        setAccessibleCaption(knopf, knopf->text());
    }
    geld_->texte_setzen();
    liste_->texte_setzen();
    texte_setzen();
    // The message stands as it stood, in the new language.
    lbl_oben_->setText(meldung(oben_));
    // A field's description holds its stake in words, so the fields are shown anew as well.
    for (int nr = 0; nr < static_cast<int>(felder_.size()); ++nr) feld_zeigen(nr);
    std::vector<Form*> fenster;
    // ifExists gives null for a window not yet made; such a window needs no change now.
    for (const auto& s : seitenfenster_) fenster.push_back(s->ifExists());
    fenster.push_back(regeln_fenster_.ifExists());
    fenster.push_back(brk_.ifExists());
    for (Form* f : fenster)
        if (f) f->sprache_anwenden();
}

// Only shows; tisch_ must have been cleared before. With gewinn_null the win box goes to 0 here,
// otherwise it keeps the last win until neues_spiel_anzeigen empties it.
void Tischfenster::einsaetze_loeschen_anzeigen() {
    for (int nr = 0; nr < static_cast<int>(felder_.size()); ++nr) feld_zeigen(nr);
    geld_->zeigen(Geldanzeige::Einsatz, tisch_.Einsatz);
    if (p_.gewinn_null) geld_->zeigen(Geldanzeige::Gewinn, 0);
}

void Tischfenster::neues_spiel_anzeigen() {
    einsaetze_loeschen_anzeigen();
    geld_->zeigen(Geldanzeige::Kredit, tisch_.Kredit);
    if (!p_.gewinn_null) geld_->leeren(Geldanzeige::Gewinn);
    liste_->leeren();
    nach_neuem_spiel();
}

void Tischfenster::neues_spiel() {
    tisch_.neues_Spiel();
    neues_spiel_anzeigen();
}

// Where the table asks for it, the focus goes to the throw button, so that the next key press
// there throws and does not set another chip.
void Tischfenster::wurf_fokus() {
    if (p_.fokus_zum_wurf) cmd_Wuerfeln_->setFocus();
}

void Tischfenster::einsaetze_loeschen() {
    // While a throw is played its stakes are being settled, so clicks that come in meanwhile are
    // dropped, here as in setzen, reduzieren and wuerfeln.
    if (busy_.active()) return;
    tisch_.Einsaetze_loeschen();
    einsaetze_loeschen_anzeigen();
    wurf_fokus();
}

void Tischfenster::setzen(int nr) {
    if (busy_.active()) return;
    const std::int16_t vorher = tisch_.Feldeinsatz(nr);
    // setzen returns the field's stake afterwards. If 3 was there and 3 comes back, no chip was
    // laid and nothing is shown or said; 4 is shown and announced. The focus moves in both cases.
    if (tisch_.setzen(nr) != vorher) {
        feld_zeigen(nr);
        geld_->zeigen(Geldanzeige::Einsatz, tisch_.Einsatz);
        einsatz_ansagen(nr);
    }
    wurf_fokus();
}

void Tischfenster::reduzieren(int nr) {
    if (busy_.active()) return;
    if (tisch_.Feldeinsatz(nr) == 0) return;
    const std::int16_t rest = tisch_.reduzieren(nr);
    // Must come before einsatz_ansagen, which reads the stake from the field's description and the
    // total from its box.
    feld_zeigen(nr);
    geld_->zeigen(Geldanzeige::Einsatz, tisch_.Einsatz);
    einsatz_ansagen(nr);
    // The focus stays while chips are left, so more can be taken by key: from 2, the first press
    // leaves 1 and stays, the second leaves 0 and may move on to the throw.
    if (rest == 0) wurf_fokus();
}

void Tischfenster::einsatz_ansagen(int nr) {
    // The field's stake, then the whole stake as its box shows it.
    ansagen(this, feld(nr)->accessibleDescription());
    geld_ansagen({Geldanzeige::Einsatz});
}

// Speaks what the boxes show, label first, as in "Kredit: 95"; an empty box is passed over. The
// boxes must therefore be written before this is called.
void Tischfenster::geld_ansagen(std::initializer_list<Geldanzeige::Feld> felder) {
    for (Geldanzeige::Feld f : felder)
        if (!geld_->box(f)->text().isEmpty())
            ansagen(this, geld_->label(f)->text() + QStringLiteral(": ") + geld_->box(f)->text());
}

void Tischfenster::wuerfeln() {
    if (busy_.active()) return;
    // Runs before tisch_ throws, so it still finds the stakes and credit from before.
    vor_dem_wurf();
    // Under the busy guard: a close meanwhile is carried out once the throw has settled.
    ausfuehren([this] { wurf_ausspielen(); });
}

// tisch_ settles the whole throw at once; the animation and the boxes only follow with the result
// already fixed. Win and credit are written after the animation, so they do not give the outcome
// away.
void Tischfenster::wurf_ausspielen() {
    // The throw, the win and the credit are said once the animation has ended (ausfuehren
    // collects them); the name that flashes meanwhile is decoration.
    const Auswertung& a = tisch_.wuerfeln();
    oben_ = a.ergebnis;
    // A stake that is too high ends here, before animation, announcement and list; the empty case
    // in the switch below only completes it.
    if (a.ergebnis == Ergebnis::zu_hoch) {
        meldung_setzen(lbl_oben_, meldung(a.ergebnis));
        return;
    }
    animation_->abspielen(
        a, [this](int nr) -> QPushButton* { return feld(nr); },
        [this](int nr) { return p_.endfarbe(nr); });
    geld_->zeigen(Geldanzeige::Gewinn, a.Gewinn);
    geld_->zeigen(Geldanzeige::Kredit, a.Kredit);
    ansagen(this, translated(QT_TRANSLATE_NOOP("brenk", "Wurf %1, %2, %3"))
                      .arg(a.wurf.Zahl(1))
                      .arg(a.wurf.Zahl(2))
                      .arg(a.wurf.Zahl(3)));
    // Before the switch, because after gesprengt neues_spiel_anzeigen overwrites or empties the
    // win box, and the win could no longer be read from it.
    geld_ansagen({Geldanzeige::Gewinn, Geldanzeige::Kredit});
    switch (a.ergebnis) {
        case Ergebnis::gesprengt:
            meldung_setzen(lbl_oben_, meldung(a.ergebnis));
            // Shows the table as wuerfeln left it and empties the list; unlike neues_spiel it does
            // not call neues_Spiel on tisch_. The message set just before stays on the top label.
            neues_spiel_anzeigen();
            break;
        case Ergebnis::verspielt:
            meldung_setzen(lbl_oben_, meldung(a.ergebnis));
            break;
        // Only a throw after which the game goes on enters the list and the chart. The axes are
        // drawn before the throw is entered in the chart.
        case Ergebnis::weiter:
            skala_zeigen();
            diagramm_.achsen_zeichnen(canvas());
            liste_->Spiel_Nr_zeigen(tisch_.Spiel_Nr);
            liste_->liste_eintragen(tisch_.Spiel_Nr, a.wurf);
            diagramm_.wurf_eintragen(canvas(), a.wurf);
            nach_gezaehltem_wurf();
            break;
        case Ergebnis::zu_hoch:
            break;
    }
}

void Tischfenster::seitenfenster_verbergen() {
    // Only the windows that have been made; a click must not make one.
    std::vector<Form*> fenster;
    // Hidden windows are kept, so the next showBeside brings back the same one.
    for (const auto& s : seitenfenster_) fenster.push_back(s->ifExists());
    fenster.push_back(regeln_fenster_.ifExists());
    fenster.push_back(brk_.ifExists());
    for (Form* f : fenster)
        if (f) f->hide();
}

}  // namespace kit
