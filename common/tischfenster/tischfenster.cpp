#include "tischfenster.h"

#include <QAction>

#include "canvas.h"
#include "common/toolkit/qtext.h"
#include "controls.h"

namespace kit {

QString meldung(Ergebnis e) {
    switch (e) {
        case Ergebnis::zu_hoch:
            return QStringLiteral("Einsatz zu hoch");
        case Ergebnis::gesprengt:
            return QStringLiteral("Sie haben die Bank gesprengt!!!");
        case Ergebnis::verspielt:
            return QStringLiteral("Sie haben alles verspielt!");
        case Ergebnis::weiter:
            break;
    }
    return Aufforderung;
}

void tisch_malen(QLabel* oben, Surface& bild, const Emblemplatz& e) {
    oben->setText(Aufforderung);
    emblem_zeichnen(bild, e.variante, e.x, e.y, e.groesse, e.farbe);
}

Tischfenster::Tischfenster(const Tischparameter& p, const Tischregeln& regeln, RandomSource& zufall,
                           Clock& uhr, QWidget* owner)
    : Programmfenster(p.spiel, {}, owner),
      diagramm_(p.diagramm),
      p_(p),
      tisch_(regeln, zufall),
      uhr_(uhr),
      felder_(static_cast<std::size_t>(regeln.feldanzahl()), nullptr),
      erwart_([this] { return p_.erwartung(this); }),
      werbung_([this] { return p_.werbung(this); }),
      brk_([this] { return std::make_unique<frm_brk>(*p_.spiel.info->brk, this); }),
      regeln_fenster_([this] {
          return std::make_unique<frm_Regeln>(
              *p_.spiel.info, [this] { return QString::fromStdString(p_.regeltext()); }, this);
      }) {
    setObjectName(p.name);
    setWindowTitle(p.titel);
    menue_anlegen();
    setClientSize(p.breite, p.hoehe);
    setBackground(p.hintergrund);
}

Tischfenster::~Tischfenster() = default;

std::vector<Tastengruppe> Tischfenster::eigene_tasten(bool Tysk) {
    static constexpr Text Tisch{"Tisch", "table"};
    static constexpr KeyBinding Chips[] = {
        {FlatButtonClickKeys, {"auf einem Feld: setzen einen Chip", "on a field: lay a chip"}},
        {FlatButtonRightKeys,
         {"auf einem Feld: nehmen einen Chip zurück", "on a field: take a chip back"}}};
    return {{qtext(Tisch, Tysk), zeilen(Chips, Tysk)}};
}

void Tischfenster::menue_anlegen() {
    // The standard commands a table carries out: new game, exit, rules and dice; of its own
    // entries the kit connects those of the two side windows, the game any other.
    menue_bauen(p_.menue);
    connect(befehl(p_.erwartung_befehl), &QAction::triggered, this,
            [this] { erwart_.get().showBeside(); });
    connect(befehl(p_.werbung_befehl), &QAction::triggered, this,
            [this] { werbung_.get().showBeside(); });
}

void Tischfenster::regeln_zeigen() {
    regeln_fenster_.get().showBeside();
}

void Tischfenster::wuerfel_zeigen() {
    brk_.get().showBeside();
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
    connect(&canvas(), &Canvas::paintRequested, this,
            [this] { tisch_malen(lbl_oben_, canvas(), p_.bild.emblem); });
    connect(&canvas(), &Canvas::clicked, this, [this] { seitenfenster_verbergen(); });

    centreOnScreen();
    neues_spiel_anzeigen();
    // At start Enter throws; it must not lay a chip on the first field unasked.
    cmd_Wuerfeln_->setFocus();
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
    // Under the busy guard: a close meanwhile is carried out once the throw has settled.
    ausfuehren([this] { wurf_ausspielen(); });
}

void Tischfenster::wurf_ausspielen() {
    const Auswertung& a = tisch_.wuerfeln();
    if (a.ergebnis == Ergebnis::zu_hoch) {
        lbl_oben_->setText(meldung(a.ergebnis));
        return;
    }
    animation_->abspielen(
        a, [this](int nr) -> QPushButton* { return feld(nr); },
        [this](int nr) { return p_.endfarbe(nr); });
    geld_->zeigen(Geldanzeige::Gewinn, a.Gewinn);
    geld_->zeigen(Geldanzeige::Kredit, a.Kredit);
    switch (a.ergebnis) {
        case Ergebnis::gesprengt:
            lbl_oben_->setText(meldung(a.ergebnis));
            neues_spiel_anzeigen();
            break;
        case Ergebnis::verspielt:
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

}  // namespace kit
