/*
 * Lays out the About dialog once, in the constructor, and writes its translated texts separately
 * in sprache_anwenden(). That method runs at the end of construction, before each show and at a
 * language switch, so the labels, the statistics folder and the accessible texts are refreshed
 * together. The accessible description is read back from the labels through text(), which is why
 * the labels have to be filled first. Closing by cmd_OK only hides the window, and the same object
 * is shown again later.
 */
#include "frm_Ueber.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <cstring>

#include "common/toolkit/controls.h"
#include "common/toolkit/program.h"
#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"
#include "common/toolkit/units.h"
#include "dialogrolle.h"
#include "hilfe_daten.h"
#include "tastenliste.h"

namespace kit {

namespace {

constexpr Katalogtext Titel = QT_TRANSLATE_NOOP("brenk", "Über %1");
constexpr Katalogtext Version = QT_TRANSLATE_NOOP("brenk", "Version %1");
constexpr Katalogtext Symbol = QT_TRANSLATE_NOOP("brenk", "Symbol von %1");
constexpr Katalogtext Lizenz =
    QT_TRANSLATE_NOOP("brenk", "Lizenz: %1, wie in der Datei LICENSE. %2");
constexpr Katalogtext Statistik = QT_TRANSLATE_NOOP("brenk", "Statistik: %1");
constexpr Katalogtext Vorlaeufig = QT_TRANSLATE_NOOP(
    "brenk", "Statistik nur für diesen Lauf, in einem privaten temporären Ordner: %1");
constexpr Katalogtext Keine = QT_TRANSLATE_NOOP("brenk", "keine Statistik");
// %1 stands twice here; a single arg() call fills both places with the same menu caption.
constexpr Katalogtext Wuerfel =
    QT_TRANSLATE_NOOP("brenk", "Die Geschichte der Würfel erzählt das Fenster „%1“ (Menü „%1“).");
constexpr Katalogtext Wuerfel_anderswo = QT_TRANSLATE_NOOP(
    "brenk",
    "Die Geschichte der Würfel erzählt das Fenster „Brenk'sche Würfel“ der Brettspiele und "
    "Tische dieser Sammlung.");

// Makes one text row of the column right of the icon: the rows share left edge and width and
// differ only in top and height. The text is left empty for sprache_anwenden(), and can be
// selected with the mouse, for instance to copy the path.
QLabel* zeile(QWidget* c, const char* name, double oben, double hoehe) {
    QLabel* l = makeLabel(c, QString::fromLatin1(name), QString(), 1080, oben, 6180, hoehe);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// A long path breaks after its slashes rather than running off the window.
QString umbrechbar(QString pfad) {
    // A zero-width space after each slash gives word wrap a place to break without showing
    // anything. These characters are not part of the path, so text() takes them out again.
    return pfad.replace(QLatin1Char('/'), QStringLiteral("/\u200b"));
}

}  // namespace

// Compares the ids by content, not by pointer. An id without an entry in the table gives a default
// Katalogtext.
Katalogtext spielkommentar(const Programmkennung& kennung) {
    for (const Spielkommentar& k : Spielkommentare)
        if (std::strcmp(k.id, kennung.id) == 0) return k.kommentar;
    return {};
}

// `angaben` is moved in, but its kennung stays a reference, so the Programmkennung must outlive
// the window. The text column and cmd_OK end at the same right edge: 1080 + 6180 = 5640 + 1620 =
// 7260.
frm_Ueber::frm_Ueber(Ueberangaben angaben, QWidget* owner)
    : Form(owner), angaben_(std::move(angaben)) {
    setObjectName(QStringLiteral("frm_Ueber"));
    als_dialog(*this);
    setClientSize(7500, 3900);
    QWidget* c = client();
    auto* symbol = new QLabel(c);
    symbol->setObjectName(QStringLiteral("img_Symbol"));
    symbol->setGeometry(unitRect(240, 240, 720, 720));
    const int seite = px(720);
    symbol->setPixmap(QPixmap::fromImage(iconImage(angaben_.kennung.symbol, seite)));
    lbl_Name_ = makeLabel(c, QStringLiteral("lbl_Name"), qtext(angaben_.kennung.name), 1080, 240,
                          6180, 420);
    setFontSize(lbl_Name_, 14, true);
    lbl_Version_ = zeile(c, "lbl_Version", 690, 270);
    lbl_Kommentar_ = zeile(c, "lbl_Kommentar", 1020, 540);
    lbl_Lizenz_ = zeile(c, "lbl_Lizenz", 1620, 540);
    lbl_Statistik_ = zeile(c, "lbl_Statistik", 2220, 540);
    lbl_Wuerfel_ = zeile(c, "lbl_Wuerfel", 2820, 540);
    cmd_OK_ = makeButton(c, QStringLiteral("cmd_OK"), QString(), 5640, 3360, 1620, 420);
    clickOnEnter(cmd_OK_);
    connect(cmd_OK_, &QPushButton::clicked, this, &QWidget::hide);
    // Needs every label and the button to exist, so it comes last.
    sprache_anwenden();
}

void frm_Ueber::sprache_anwenden() {
    const QString name = qtext(angaben_.kennung.name);
    setWindowTitle(translated(Titel).arg(name));
    // The icon's label has no member of its own and is found by its object name.
    if (auto* symbol = findChild<QLabel*>(QStringLiteral("img_Symbol")))
        symbol->setAccessibleName(translated(Symbol).arg(name));
    lbl_Version_->setText(translated(Version).arg(qtext(version())));
    lbl_Kommentar_->setText(translated(spielkommentar(angaben_.kennung)));
    lbl_Lizenz_->setText(translated(Lizenz).arg(qtext(Lizenzname), qtext(Copyright)));
    // An empty std::function would throw when called; without one the default Statistikort has an
    // empty folder, which reads as "keine Statistik" below.
    const Statistikort ort = angaben_.statistik ? angaben_.statistik() : Statistikort{};
    lbl_Statistik_->setText(
        ort.ordner.isEmpty()
            ? translated(Keine)
            : translated(ort.vorlaeufig ? Vorlaeufig : Statistik).arg(umbrechbar(ort.ordner)));
    // Keeps the folder as it was given, without the break characters the label's text has.
    lbl_Statistik_->setProperty("ordner", ort.ordner);
    if (angaben_.wuerfelbefehl)
        lbl_Wuerfel_->setText(
            translated(Wuerfel).arg(ohne_zugang(translated(*angaben_.wuerfelbefehl))));
    else
        lbl_Wuerfel_->setText(translated(Wuerfel_anderswo));
    cmd_OK_->setText(translated(QT_TRANSLATE_NOOP("brenk", "OK")));
    setAccessibleCaption(cmd_OK_, cmd_OK_->text());
    for (QLabel* l : {lbl_Version_, lbl_Kommentar_, lbl_Lizenz_, lbl_Statistik_, lbl_Wuerfel_})
        fitText(l);
    // What a screen reader reads when the dialog opens: the whole window.
    setAccessibleName(windowTitle());
    // Has to follow all the setText() calls above, because text() reads the labels.
    setAccessibleDescription(text());
}

// Joins the name and the five rows with line breaks. remove() works on the copy that l->text()
// returns, so the labels keep their break points.
QString frm_Ueber::text() const {
    QStringList zeilen{lbl_Name_->text()};
    for (const QLabel* l :
         {lbl_Version_, lbl_Kommentar_, lbl_Lizenz_, lbl_Statistik_, lbl_Wuerfel_})
        zeilen << l->text().remove(QChar(0x200b));
    return zeilen.join(QLatin1Char('\n'));
}

void frm_Ueber::showEvent(QShowEvent* event) {
    // The folder as this run has it now, and the language shown.
    sprache_anwenden();
    Form::showEvent(event);
    // The window is reused, so the focus may have been left elsewhere when it was last hidden.
    cmd_OK_->setFocus();
}

void frm_Ueber::keyPressEvent(QKeyEvent* event) {
    if (!dialogtaste_schliesst(*this, event)) Form::keyPressEvent(event);
}

}  // namespace kit
