#include "tischfenster.h"

#include <QCloseEvent>
#include <QMenu>

#include "canvas.h"
#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"
#include "controls.h"
#include "end_program.h"
#include "shortcuts.h"

namespace kit {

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

void tisch_malen(QLabel* oben, Surface& bild, const Emblemplatz& e) {
    oben->setText(Aufforderung());
    emblem_zeichnen(bild, e.variante, e.x, e.y, e.groesse, e.farbe);
}

Tischfenster::Tischfenster(const Tischparameter& p, const Tischregeln& regeln, RandomSource& zufall,
                           Clock& uhr, QWidget* owner)
    : Form(owner),
      diagramm_(p.diagramm),
      p_(p),
      tisch_(regeln, zufall),
      uhr_(uhr),
      felder_(static_cast<std::size_t>(regeln.feldanzahl()), nullptr),
      erwart_([this] { return p_.erwartung(this); }),
      werbung_([this] { return p_.werbung(this); }),
      brk_([this] {
          return std::make_unique<frm_brk>(
              *p_.info.brk, [this] { sprache_wechseln(); }, this);
      }),
      regeln_fenster_([this] {
          return std::make_unique<frm_Regeln>(
              p_.info,
              [this] {
                  return QString::fromStdString(p_.regeltext(translated(p_.regeln).toStdString()));
              },
              this);
      }) {
    setObjectName(p.name);
    setWindowTitle(p.titel);
    menue_anlegen();
    setClientSize(p.breite, p.hoehe);
    setBackground(p.hintergrund);
}

Tischfenster::~Tischfenster() = default;

void Tischfenster::menue_anlegen() {
    QHash<QString, QMenu*> menues;
    for (const MenuEntry& b : p_.menue) {
        const QString caption = entryCaption(b, true);
        if (b.command == Command::submenu) {
            QMenu* m = addMenu(b.name, caption);
            menues.insert(b.name, m);
            befehle_.insert(b.name, m->menuAction());
            continue;
        }
        const Command k = b.command;
        QAction* a = addCommand(b.menu ? menues.value(b.menu) : nullptr, b.name, caption,
                                [this, k] { kommando(k); });
        setEntryShortcut(a, b);
        befehle_.insert(b.name, a);
    }
    connect(befehl(p_.erwartung_befehl), &QAction::triggered, this,
            [this] { erwart_.get().showBeside(); });
    connect(befehl(p_.werbung_befehl), &QAction::triggered, this,
            [this] { werbung_.get().showBeside(); });
}

void Tischfenster::kommando(Command k) {
    switch (k) {
        case Command::newGame:
            neues_spiel();
            break;
        case Command::quit:
            endProgram();
            break;
        case Command::rules:
            regeln_fenster_.get().showBeside();
            break;
        case Command::dice:
            brk_.get().showBeside();
            break;
        case Command::language:
            sprache_wechseln();
            break;
        // A table has neither statistics nor money window; its own entries the game connects.
        case Command::statistics:
        case Command::money:
        case Command::submenu:
        case Command::own:
            break;
    }
}

FlatButton* Tischfenster::feld_anlegen(int nr, const QString& name, const QString& text,
                                       double links, double oben, double breite, double hoehe) {
    FlatButton* k = makeFlatButton(client(), name, text, links, oben, breite, hoehe);
    connect(k, &QPushButton::clicked, this, [this, nr] { setzen(nr); });
    connect(k, &FlatButton::rightPressed, this, [this, nr] { reduzieren(nr); });
    felder_[static_cast<std::size_t>(nr)] = k;
    return k;
}

void Tischfenster::geld_anlegen() {
    geld_ = std::make_unique<Geldanzeige>(client(), p_.bild.geld);
}

void Tischfenster::liste_anlegen() {
    liste_ = std::make_unique<Wurflistenanzeige>(client(), p_.bild.liste);
}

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
    neues_spiel_anzeigen();
    // At start Enter throws; it must not lay a chip on the first field unasked.
    cmd_Wuerfeln_->setFocus();
}

void Tischfenster::sprache_wechseln() {
    // A throw being played writes the top label and the fields itself.
    if (busy_.active()) return;
    setLanguage(switchTarget());
    for (const MenuEntry& b : p_.menue)
        if (QAction* a = befehl(b.name); a && !b.caption.leer()) a->setText(entryCaption(b, false));
    geld_->texte_setzen();
    liste_->texte_setzen();
    texte_setzen();
    // The message stands as it stood, in the new language.
    lbl_oben_->setText(meldung(oben_));
    for (int nr = 0; nr < static_cast<int>(felder_.size()); ++nr) feld_zeigen(nr);
    for (Form* f : {erwart_.ifExists(), werbung_.ifExists(), static_cast<Form*>(brk_.ifExists()),
                    static_cast<Form*>(regeln_fenster_.ifExists())})
        if (f) f->sprache_anwenden();
}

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
    if (busy_.active()) return;
    tisch_.neues_Spiel();
    neues_spiel_anzeigen();
}

void Tischfenster::wurf_fokus() {
    if (p_.fokus_zum_wurf) cmd_Wuerfeln_->setFocus();
}

void Tischfenster::einsaetze_loeschen() {
    if (busy_.active()) return;
    tisch_.Einsaetze_loeschen();
    einsaetze_loeschen_anzeigen();
    wurf_fokus();
}

void Tischfenster::setzen(int nr) {
    if (busy_.active()) return;
    const std::int16_t vorher = tisch_.Feldeinsatz(nr);
    if (tisch_.setzen(nr) != vorher) {
        feld_zeigen(nr);
        geld_->zeigen(Geldanzeige::Einsatz, tisch_.Einsatz);
    }
    wurf_fokus();
}

void Tischfenster::reduzieren(int nr) {
    if (busy_.active()) return;
    if (tisch_.Feldeinsatz(nr) == 0) return;
    const std::int16_t rest = tisch_.reduzieren(nr);
    feld_zeigen(nr);
    geld_->zeigen(Geldanzeige::Einsatz, tisch_.Einsatz);
    if (rest == 0) wurf_fokus();
}

void Tischfenster::wuerfeln() {
    if (busy_.active()) return;
    vor_dem_wurf();
    auto hold = busy_.hold();
    const Auswertung& a = tisch_.wuerfeln();
    if (a.ergebnis == Ergebnis::zu_hoch) {
        oben_ = a.ergebnis;
        lbl_oben_->setText(meldung(a.ergebnis));
        return;
    }
    oben_ = Ergebnis::weiter;
    animation_->abspielen(
        a, [this](int nr) -> QPushButton* { return feld(nr); },
        [this](int nr) { return p_.endfarbe(nr); });
    geld_->zeigen(Geldanzeige::Gewinn, a.Gewinn);
    geld_->zeigen(Geldanzeige::Kredit, a.Kredit);
    switch (a.ergebnis) {
        case Ergebnis::gesprengt:
            oben_ = a.ergebnis;
            lbl_oben_->setText(meldung(a.ergebnis));
            neues_spiel_anzeigen();
            break;
        case Ergebnis::verspielt:
            oben_ = a.ergebnis;
            lbl_oben_->setText(meldung(a.ergebnis));
            break;
        case Ergebnis::weiter:
            lbl_scala_->setText(p_.skalatext);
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
    for (Form* f :
         {erwart_.ifExists(), werbung_.ifExists(), static_cast<Form*>(regeln_fenster_.ifExists()),
          static_cast<Form*>(brk_.ifExists())})
        if (f) f->hide();
}

void Tischfenster::closeEvent(QCloseEvent* event) {
    // The table is the program: closing it ends the run, as the exit command does; a plain
    // hide would leave it running with no window.
    event->accept();
    endProgram();
}

}  // namespace kit
