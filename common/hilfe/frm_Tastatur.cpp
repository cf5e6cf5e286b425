/*
 * Shows a window listing keys and their effects in groups, with buttons for OK and for a second
 * window. The content comes from two callbacks, tasten_ for the groups and ueber_text_ for a
 * button's caption. sprache_anwenden() asks both again and rebuilds the whole list; it runs at
 * construction, at each showing and on a language switch.
 */
#include "frm_Tastatur.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "common/toolkit/controls.h"
#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"
#include "common/toolkit/units.h"
#include "dialogrolle.h"

namespace kit {

namespace {

constexpr Katalogtext Titel = QT_TRANSLATE_NOOP("brenk", "Tastatur");
constexpr Katalogtext Spalten[] = {QT_TRANSLATE_NOOP("brenk", "Taste"),
                                   QT_TRANSLATE_NOOP("brenk", "Wirkung")};

constexpr const char* Okbefehl = QT_TRANSLATE_NOOP("brenk", "OK");

}  // namespace

frm_Tastatur::frm_Tastatur(Tastenquelle tasten, std::function<QString()> ueber_text,
                           std::function<void()> ueber, QWidget* owner)
    : Form(owner), tasten_(std::move(tasten)), ueber_text_(std::move(ueber_text)) {
    setObjectName(QStringLiteral("frm_Tastatur"));
    als_dialog(*this);
    setClientSize(9600, 6600);
    QWidget* c = client();
    tbl_Tasten_ = new QTreeWidget(c);
    tbl_Tasten_->setObjectName(QStringLiteral("tbl_Tasten"));
    tbl_Tasten_->setGeometry(unitRect(120, 120, 9360, 5700));
    tbl_Tasten_->setColumnCount(2);
    tbl_Tasten_->setRootIsDecorated(false);
    tbl_Tasten_->setItemsExpandable(false);
    tbl_Tasten_->setSelectionMode(QAbstractItemView::SingleSelection);
    tbl_Tasten_->header()->setStretchLastSection(true);
    tbl_Tasten_->setIndentation(px(180));
    // A row of many keys wraps rather than hide its last ones.
    tbl_Tasten_->setWordWrap(true);
    tbl_Tasten_->setUniformRowHeights(false);
    tbl_Tasten_->setColumnWidth(0, px(4500));
    // The About window is a key away from here too, also where no menu leads to it.
    cmd_Ueber_ = makeButton(c, QStringLiteral("cmd_Ueber"), QString(), 120, 5940, 2700, 495);
    clickOnEnter(cmd_Ueber_);
    // This window hides before the callback runs, so it is out of the way when the other one
    // opens.
    connect(cmd_Ueber_, &QPushButton::clicked, this, [this, u = std::move(ueber)] {
        hide();
        u();
    });
    cmd_OK_ = makeButton(c, QStringLiteral("cmd_OK"), translated(Okbefehl), 7860, 5940, 1620, 495);
    clickOnEnter(cmd_OK_);
    connect(cmd_OK_, &QPushButton::clicked, this, &QWidget::hide);
    // Must come last: it fills the table and both buttons, and it already calls tasten_ and
    // ueber_text_, which therefore have to work during construction.
    sprache_anwenden();
}

void frm_Tastatur::sprache_anwenden() {
    const QString titel = translated(Titel);
    setWindowTitle(titel);
    setAccessibleName(titel);
    tbl_Tasten_->setHeaderLabels(QStringList{translated(Spalten[0]), translated(Spalten[1])});
    cmd_OK_->setText(translated(Okbefehl));
    setAccessibleCaption(cmd_OK_, cmd_OK_->text());
    tbl_Tasten_->setAccessibleName(titel);
    const QString ueber = ueber_text_();
    cmd_Ueber_->setText(ueber);
    setAccessibleCaption(cmd_Ueber_, ueber);
    gruppen_ = tasten_();
    // Deletes the old rows and with them the current row, which is why showEvent picks one
    // afterwards.
    tbl_Tasten_->clear();
    for (const Tastengruppe& g : gruppen_) {
        auto* kopf = new QTreeWidgetItem(tbl_Tasten_, {g.titel});
        QFont fett = kopf->font(0);
        fett.setBold(true);
        kopf->setFont(0, fett);
        // Takes effect only on an item that is already in the tree, as kopf is through its
        // constructor.
        kopf->setFirstColumnSpanned(true);
        for (const Tastenzeile& z : g.zeilen)
            new QTreeWidgetItem(kopf, {tastennamen(z), z.wirkung});
    }
    // The user cannot unfold groups, so each rebuild has to open them or their rows would stay
    // hidden.
    tbl_Tasten_->expandAll();
}

void frm_Tastatur::showEvent(QShowEvent* event) {
    // The keys as they are now: an entry the game has disabled or renamed meanwhile.
    sprache_anwenden();
    Form::showEvent(event);
    tbl_Tasten_->setFocus();
    // An empty list has no first item, and then no row is made current.
    if (QTreeWidgetItem* erste = tbl_Tasten_->topLevelItem(0)) tbl_Tasten_->setCurrentItem(erste);
}

// For Enter and Escape the helper has already hidden the window and accepted the event; other keys
// go on to Form.
void frm_Tastatur::keyPressEvent(QKeyEvent* event) {
    if (!dialogtaste_schliesst(*this, event)) Form::keyPressEvent(event);
}

}  // namespace kit
