#include "frm_Varnelle.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPainter>

#include "canvas.h"
#include "controls.h"
#include "end_program.h"
#include "frm_Erwart.h"
#include "frm_Werbung.h"
#include "info_fenster.h"
#include "kuerzel.h"
#include "tischfenster.h"
#include "units.h"
#include "varnelle_beschreibung.h"
#include "varnelle_farben.h"
#include "varnelle_regeltext.h"
#include "varnelle_tischbild.h"

namespace varnelle {

using namespace kit;

namespace {

constexpr Rgb Schwarz = rgb(0, 0, 0);
constexpr Rgb Gruen = rgb(0, 255, 0);
constexpr Rgb Gelb = rgb(255, 255, 0);
const QString Skalatext = QStringLiteral("  1 2 3 4 5 6 7 8 9");

// A label on the table: opaque, so that its repaints never reach the drawing layer below.
QLabel* tischlabel(QWidget* client, const QString& name, const QString& text, double left,
                   double top, double width, double height, Rgb schrift, double punkte, bool fett,
                   Qt::Alignment ausrichtung) {
    QLabel* l = makeTischlabel(client, name, text, left, top, width, height, Fensterfarbe, schrift);
    setFontSize(l, punkte, fett);
    l->setAlignment(ausrichtung);
    return l;
}

}  // namespace

frm_Varnelle::frm_Varnelle(RandomSource& zufall, Clock& uhr, QWidget* owner)
    : Form(owner),
      tisch_(regeln_, zufall),
      geld_(client(), Varnelle_Geld),
      liste_(client(), Varnelle_Liste),
      diagramm_(Varnelle_Diagramm),
      erwart_([this] { return std::make_unique<frm_Erwart>(this); }),
      werbung_([this] { return std::make_unique<frm_Werbung>(this); }),
      regeln_fenster_([this] { return std::make_unique<frm_Regeln>(info, Regeltext, this); }),
      brk_([this] { return std::make_unique<frm_brk>(*info.brk, this); }) {
    setObjectName("frm_Varnelle");
    setWindowTitle("Varnelle");
    setClientSize(9480, 7365);
    setBackground(Fensterfarbe);
    menue_anlegen();

    Canvas& bild = canvas();
    bild.fillBox(2040, 360, 2040 + 5415 - unitsPerPixel, 360 + 5415 - unitsPerPixel, Schwarz);

    for (int i = 0; i < VarnelleRegeln::Feldanzahl; ++i) {
        const int c = VarnelleRegeln::spalte(i), r = VarnelleRegeln::reihe(i);
        FlatButton* b = makeFlatButton(client(), QStringLiteral("cmd_Feld(%1)").arg(i), QString(),
                                       Feld_links(c), Feld_oben(r), Feldgroesse, Feldgroesse);
        const Rgb farbe = Feldfarbe(i);
        setButtonColour(b, farbe);
        // Captions stay readable on the dark fields.
        setColours(b, std::nullopt, farbe == Rot || farbe == Blau ? rgb(255, 255, 255) : Schwarz);
        setFontSize(b, 8.25, true);
        // The caption shows the stake; the name is the field's pair of numbers.
        b->setAccessibleName(QStringLiteral("%1-%2").arg(c).arg(r));
        connect(b, &QPushButton::clicked, this, [this, i] { chip_setzen(i); });
        connect(b, &FlatButton::rightPressed, this, [this, i] { chip_zuruecknehmen(i); });
        cmd_Feld_[static_cast<size_t>(i)] = b;
    }
    for (int k = 0; k < 9; ++k) {
        const QString zahl = QString::number(k + 1);
        tischlabel(client(), QStringLiteral("lbl_Reihe(%1)").arg(k), zahl, 1680, 5280 - 600 * k,
                   255, 375, Gruen, 13.5, true, Qt::AlignRight | Qt::AlignVCenter);
        tischlabel(client(), QStringLiteral("lbl_Spalte(%1)").arg(k), zahl, 2160 + 600 * k, 5760,
                   255, 375, Gruen, 13.5, true, Qt::AlignRight | Qt::AlignVCenter);
    }

    lbl_oben_ = tischlabel(client(), "lbl_oben", QString(), 7800, 360, 1335, 495, Rot, 7, true,
                           Qt::AlignCenter);
    lbl_oben_->setWordWrap(true);

    cmd_Wuerfeln_ =
        makeFlatButton(client(), "cmd_Wuerfeln", QStringLiteral("Würfeln"), 7800, 5880, 1335, 615);
    QFont f = cmd_Wuerfeln_->font();
    f.setPointSizeF(12);
    f.setBold(true);
    f.setItalic(true);
    cmd_Wuerfeln_->setFont(f);
    connect(cmd_Wuerfeln_, &QPushButton::clicked, this, [this] { wuerfeln(); });

    cmd_Loesch_ =
        makeFlatButton(client(), "cmd_Loesch", QStringLiteral("Löschen"), 7800, 6720, 1335, 375);
    setButtonColour(cmd_Loesch_, Gruen);
    connect(cmd_Loesch_, &QPushButton::clicked, this, [this] { einsaetze_loeschen(); });

    for (int k = 0; k < 3; ++k)
        lbl_w_[static_cast<size_t>(k)] =
            tischlabel(client(), QStringLiteral("lbl_w%1").arg(k + 1), QString(), 240 + 480 * k,
                       6120, 375, 375, Schwarz, 13.5, true, Qt::AlignCenter);

    lbl_scala_ = tischlabel(client(), "lbl_scala", Skalatext, 240, 5640, 1335, 255, Gelb, 8.25,
                            false, Qt::AlignLeft | Qt::AlignVCenter);
    skala_ausrichten(lbl_scala_, 240, diagramm_, 2, 2);
    lbl_scala_->clear();

    animation_ = std::make_unique<Wurfanimation>(
        bild, lbl_w_, lbl_oben_, Wurfanimation::Parameter{Varnelle_Wuerfel, "Varnelle"}, uhr);

    connect(&bild, &Canvas::paintRequested, this, [this] { neu_zeichnen(); });
    connect(&bild, &Canvas::clicked, this, [this] { seitenfenster_verbergen(); });

    centreOnScreen();
    neues_spiel();
    // At start Enter throws; it must not lay a chip on the first field unasked.
    cmd_Wuerfeln_->setFocus();
}

frm_Varnelle::~frm_Varnelle() = default;

void frm_Varnelle::menue_anlegen() {
    QMenu* spiel = addMenu("mnu_Spiel", "&Spiel");
    kuerzel_setzen(addCommand(spiel, "mnu_neu", "&neu",
                              [this] {
                                  if (busy_.active()) return;
                                  neues_spiel();
                              }),
                   Standardkuerzel::neu);
    kuerzel_setzen(addCommand(spiel, "mnu_beenden", "&beenden", [] { kit::endProgram(); }),
                   Standardkuerzel::beenden);
    kuerzel_setzen(addCommand(nullptr, "mnu_Regeln", "&Regeln",
                              [this] { regeln_fenster_.get().showBeside(); }),
                   Standardkuerzel::regeln);
    addCommand(nullptr, "mnu_BrenkWuerfel", QStringLiteral("&Brenk'sche Würfel"),
               [this] { brk_.get().showBeside(); });
    addCommand(nullptr, "mnu_Erwartungswerte", "&Erwartungswerte",
               [this] { erwart_.get().showBeside(); });
    addCommand(nullptr, "mnu_Werbung", "&Varnelle", [this] { werbung_.get().showBeside(); });
}

Form* frm_Varnelle::Erwartung() const {
    return erwart_.ifExists();
}
Form* frm_Varnelle::Werbung() const {
    return werbung_.ifExists();
}
Form* frm_Varnelle::Regelfenster() const {
    return regeln_fenster_.ifExists();
}
Form* frm_Varnelle::Brkfenster() const {
    return brk_.ifExists();
}

void frm_Varnelle::closeEvent(QCloseEvent* event) {
    // The table is the program: closing it ends the run.
    event->accept();
    kit::endProgram();
}

void frm_Varnelle::neu_zeichnen() {
    tisch_malen(lbl_oben_, canvas(), Varnelle_Emblem);
}

void frm_Varnelle::seitenfenster_verbergen() {
    kit::seitenfenster_verbergen(erwart_, werbung_, regeln_fenster_, brk_);
}

void frm_Varnelle::feld_beschriften(int feld) {
    const int einsatz = tisch_.Feldeinsatz(feld);
    QPushButton* b = cmd_Feld_[static_cast<size_t>(feld)];
    b->setText(einsatz > 0 ? QString::number(einsatz) : QString());
    einsatz_beschreiben(b, einsatz);
}

void frm_Varnelle::neues_spiel() {
    tisch_.neues_Spiel();
    neues_spiel_anzeigen();
}

void frm_Varnelle::neues_spiel_anzeigen() {
    for (int i = 0; i < VarnelleRegeln::Feldanzahl; ++i) feld_beschriften(i);
    geld_.zeigen(Geldanzeige::Einsatz, tisch_.Einsatz);
    geld_.zeigen(Geldanzeige::Kredit, tisch_.Kredit);
    geld_.leeren(Geldanzeige::Gewinn);
    liste_.leeren();
    diagramm_.zuruecksetzen(canvas());
    emblem_ausbessern();
}

void frm_Varnelle::emblem_ausbessern() {
    // The wipes of the chart's bars reach up into the emblem; it is drawn again over the gaps.
    const Emblemplatz& e = Varnelle_Emblem;
    emblem_zeichnen(canvas(), e.variante, e.x, e.y, e.groesse, e.farbe);
}

void frm_Varnelle::chip_setzen(int feld) {
    if (busy_.active()) return;
    const int vorher = tisch_.Feldeinsatz(feld);
    if (tisch_.setzen(feld) != vorher) {
        geld_.zeigen(Geldanzeige::Einsatz, tisch_.Einsatz);
        feld_beschriften(feld);
    }
    cmd_Wuerfeln_->setFocus();
}

void frm_Varnelle::chip_zuruecknehmen(int feld) {
    if (busy_.active()) return;
    if (tisch_.Feldeinsatz(feld) == 0) return;
    const int rest = tisch_.reduzieren(feld);
    geld_.zeigen(Geldanzeige::Einsatz, tisch_.Einsatz);
    feld_beschriften(feld);
    if (rest == 0) cmd_Wuerfeln_->setFocus();
}

void frm_Varnelle::einsaetze_loeschen() {
    if (busy_.active()) return;
    tisch_.Einsaetze_loeschen();
    for (int i = 0; i < VarnelleRegeln::Feldanzahl; ++i) feld_beschriften(i);
    geld_.zeigen(Geldanzeige::Einsatz, tisch_.Einsatz);
    cmd_Wuerfeln_->setFocus();
}

void frm_Varnelle::wuerfeln() {
    if (busy_.active()) return;
    auto hold = busy_.hold();
    wurf_ausspielen(
        tisch_, *animation_, geld_, lbl_oben_,
        {[this](int feld) -> QPushButton* { return cmd_Feld_[static_cast<size_t>(feld)]; },
         Feldfarbe, [this] { neues_spiel_anzeigen(); },
         [this](const Auswertung& a) {
             gezaehlten_wurf_zeigen(canvas(), lbl_scala_, Skalatext, diagramm_, liste_,
                                    tisch_.Spiel_Nr, a.wurf);
             emblem_ausbessern();
         }});
}

}  // namespace varnelle
