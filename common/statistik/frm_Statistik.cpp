/*
 * Builds the statistics window from a layout and keeps its labels and chart in step with the
 * game's counters. The constructor makes the controls; after that, showing, uncovering and
 * clearing all go through aktualisieren, which reads the counters anew instead of keeping a copy.
 * Layout and counters are held by reference, so both must outlive the window.
 */
#include "frm_Statistik.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <array>
#include <optional>

#include "canvas.h"
#include "common/toolkit/qt_language.h"
#include "controls.h"
#include "statistik_datei.h"
#include "statistik_diagramm.h"
#include "statistik_format.h"
#include "units.h"

namespace kit {

namespace {

constexpr Rgb bildfarbe = rgb(128, 255, 255);

QLabel* beschriftung_setzen(QWidget* eltern, const Statistikbeschriftung& b) {
    QLabel* l =
        makeLabel(eltern, b.name, QString::fromUtf8(b.text), b.links, b.oben, b.breite, b.hoehe);
    l->setAlignment((b.rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    // Without a size or colours in the layout, the label keeps the look makeLabel gave it.
    if (b.punkt > 0) setFontSize(l, b.punkt, b.fett);
    if (b.farbe || b.hintergrund) setColours(l, b.hintergrund, b.farbe);
    return l;
}

QPushButton* knopf_setzen(QWidget* eltern, const Statistikknopf& k) {
    QPushButton* b =
        makeButton(eltern, k.name, QString::fromUtf8(k.text), k.links, k.oben, k.breite, k.hoehe);
    if (k.fett) setFontSize(b, 9.75, true);
    return b;
}

}  // namespace

frm_Statistik::frm_Statistik(const Statistiklayout& layout, Spielstand& stand, QString verzeichnis,
                             QWidget* hauptfenster)
    : Form(hauptfenster), layout_(layout), stand_(stand), verzeichnis_(std::move(verzeichnis)) {
    const Statistikfenster& v = layout.fenster;
    setObjectName("frm_Statistik");
    setWindowTitle(QStringLiteral("Statistik"));
    setClientSize(v.breite, v.hoehe);

    // The captions are one group and the counts another: where one needs a smaller font,
    // its whole column gets it.
    for (const Statistikbeschriftung& b : v.titel)
        titel_.push_back(beschriftung_setzen(client(), b));
    fitGroup(titel_);
    for (const Statistikbeschriftung& b : v.zahlen)
        lbl_Anzahl_.push_back(beschriftung_setzen(client(), b));
    if (v.linie) {
        auto* linie = new QWidget(client());
        linie->setObjectName("Line1");
        // The length is the distance between the ends, converted from layout units; the thickness
        // is one pixel at any scale.
        linie->setGeometry(px(v.linie->x1), px(v.linie->y), px(v.linie->x2 - v.linie->x1), 1);
        setColours(linie, Schwarz);
    }
    QPushButton* ok = knopf_setzen(client(), v.ok);
    QPushButton* loeschen = knopf_setzen(client(), v.loeschen);
    // The window is only hidden, so its controls stay and the next show fills them again.
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    connect(loeschen, &QPushButton::clicked, this, &frm_Statistik::loeschen_Click);

    Bild_ = new Canvas(client());
    Bild_->setObjectName("Bild");
    Bild_->setGeometry(unitRect(v.bild_links, v.bild_oben, v.bild_breite, v.bild_hoehe));
    Bild_->setBackground(bildfarbe);
    Bild_->setFont(8.25);
    // An uncovering paints the counts too, so they never disagree with the chart.
    connect(Bild_, &Canvas::paintRequested, this, &frm_Statistik::aktualisieren);

    // Runs after the controls are made, because it looks up the buttons by object name.
    if (!languageIsGerman()) sprache_anwenden();
    if (hauptfenster) platzieren(*hauptfenster);
}

void frm_Statistik::platzieren(const QWidget& hauptfenster) {
    const QRect haupt = hauptfenster.frameGeometry();
    double links = units(haupt.x()) + layout_.versatz_x;
    double oben = units(haupt.y()) + layout_.versatz_y;
    // Keep the title bar reachable when the main window stands near the screen's edge.
    if (const QScreen* screen =
            hauptfenster.screen() ? hauptfenster.screen() : QGuiApplication::primaryScreen()) {
        const QRect frei = screen->availableGeometry();
        // std::clamp needs an upper bound not below the lower one, which std::max ensures. With a
        // screen from 0 to 1919 and a window 2000 pixels wide, the upper bound would be -81; it
        // becomes 0 and the window starts at the left edge.
        links = std::clamp(links, units(frei.left()),
                           std::max(units(frei.left()), units(frei.right() - width())));
        oben = std::clamp(oben, units(frei.top()),
                          std::max(units(frei.top()), units(frei.bottom() - height())));
    }
    placeAt(links, oben);
}

void frm_Statistik::aktualisieren() {
    Beschriftung_malen();
    Bild_malen();
}

void frm_Statistik::showEvent(QShowEvent* event) {
    // Filled before the first paint, so the window never shows empty labels.
    aktualisieren();
    Form::showEvent(event);
}

void frm_Statistik::Beschriftung_malen() {
    const QString dezimal = QLocale().decimalPoint();
    const Statistiktexte texte = statistik_beschriften(stand_, layout_, dezimal.toStdString());
    // Stops at the shorter list, so a layout with fewer labels than texts, or the reverse, stays
    // within bounds.
    for (std::size_t i = 0; i < lbl_Anzahl_.size() && i < texte.lbl_Anzahl.size(); ++i) {
        lbl_Anzahl_[i]->setText(QString::fromStdString(texte.lbl_Anzahl[i]));
    }
    // New counts can be wider than the old ones, so the common font size is worked out after the
    // texts are set.
    fitGroup(lbl_Anzahl_);
    // With no value to report, no signal goes out and gemeldet_ keeps the last text.
    if (texte.gemeldet) {
        // Handed over at every paint that counts a game: the game may have written its own
        // value meanwhile.
        gemeldet_ = QString::fromStdString(*texte.gemeldet);
        emit wertGemeldet(gemeldet_);
    }
}

void frm_Statistik::Bild_malen() {
    statistik_diagramm_zeichnen(*Bild_, stand_, layout_);
}

void frm_Statistik::loeschen_Click() {
    Spielstand& s = stand_;
    // The layout lists the counters as member pointers, so only those it names are set to zero;
    // this comes before the save so that the file receives the zeros.
    for (const Statistikfeld feld : layout_.loeschen) s.*feld = 0;
    // A failed write leaves the old file as it was; there is nothing to tell the player.
    Statistik_speichern(s, layout_, verzeichnis_);
    aktualisieren();
}

void frm_Statistik::sprache_anwenden() {
    const Statistikfenster& v = layout_.fenster;
    setWindowTitle(translated(QT_TRANSLATE_NOOP("brenk", "Statistik")));
    for (std::size_t i = 0; i < titel_.size() && i < v.titel.size(); ++i)
        titel_[i]->setText(translated(v.titel[i].text));
    for (const Statistikknopf* k : {&v.ok, &v.loeschen}) {
        if (auto* b = findChild<QPushButton*>(k->name)) {
            b->setText(translated(k->text));
            setAccessibleCaption(b, b->text());
        }
    }
    // These entries come after the general captions and so override them: an empty name sets the
    // window title, another name the label or, failing that, the button so called. A name that
    // matches neither is passed over.
    for (const Sprachbeschriftung& p : layout_.sprache) {
        const QString text = translated(p.text);
        if (*p.name == '\0') {
            setWindowTitle(text);
        } else if (auto* l = findChild<QLabel*>(p.name)) {
            l->setText(text);
        } else if (auto* b = findChild<QPushButton*>(p.name)) {
            b->setText(text);
            setAccessibleCaption(b, text);
        }
    }
    // Translated captions differ in length, so the column is fitted again.
    fitGroup(titel_);
}

}  // namespace kit
