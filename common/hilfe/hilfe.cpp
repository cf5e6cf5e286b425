/*
 * Gives a game's window its help menu and the two windows behind it. The constructor looks at the
 * window's menu bar and shortcuts once to choose free keys, so it has to run after those are set
 * up. A menu command passes through befehl(), which lets the game wrap it, and then shows the
 * window, built at its first use. The keys window gets its rows from tastengruppen(), which reads
 * the window's actions anew at each call.
 */
#include "hilfe.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"

namespace kit {

namespace {

// Looks through the actions at every depth below the window, and compares only each action's
// primary shortcut.
bool hat_taste(const QWidget& fenster, const QKeySequence& taste) {
    for (const QAction* a : fenster.findChildren<QAction*>())
        if (a->shortcut() == taste) return true;
    return false;
}

}  // namespace

QChar hilfebuchstabe(std::span<const MenuEntry> menue, const QStringList& weitere) {
    QString belegt;
    // mnemonic() turns "&Spiel" into Alt+S; key() drops the Alt, so "S" is stored. A caption
    // without an ampersand adds nothing.
    const auto merken = [&belegt](std::string_view caption) {
        const QKeySequence m = QKeySequence::mnemonic(qtext(caption));
        if (!m.isEmpty()) belegt += QKeySequence(m[0].key()).toString().toUpper();
    };
    // The captions in German and in each language a switch can show.
    QStringList sprachen{QStringLiteral("en")};
    if (!sprachen.contains(startLanguage())) sprachen << startLanguage();
    for (const MenuEntry& e : menue) {
        // Only captions on the bar itself compete for Alt with a letter; entries that name a menu
        // are left out.
        if (e.menu) continue;
        merken(e.caption.deutsch);
        merken(e.start);
        // The language entry names the other language: "&englisch" in German.
        const Katalogtext anders =
            e.command == Command::language ? Katalogtext{"&deutsch", e.caption.zusatz} : e.caption;
        for (const QString& s : sprachen) merken(translatedIn(s, anders).toStdString());
    }
    // Covers captions that are on the bar but not in the game's table.
    for (const QString& w : weitere) merken(w.toStdString());
    for (QChar c : QStringLiteral("HILFEPABCDGJKMNOQRSTUVWXYZ"))
        if (!belegt.contains(c)) return c;
    return {};
}

Hilfe::Hilfe(Form& fenster, Hilfeangaben angaben)
    : QObject(&fenster),
      fenster_(fenster),
      angaben_(std::move(angaben)),
      tastatur_([this] {
          return std::make_unique<frm_Tastatur>([this] { return tastengruppen(); },
                                                [this] { return ueber_text(); },
                                                [this] { ueber_zeigen(); }, &fenster_);
      }),
      ueber_([this] {
          return std::make_unique<frm_Ueber>(
              Ueberangaben{angaben_.kennung, angaben_.wuerfelbefehl, angaben_.statistik},
              &fenster_);
      }) {
    // F1 stays the rules' where the game has them.
    const QKeySequence f1(Qt::Key_F1);
    // Must be asked before tastatur_befehl_ gets its shortcut, or the search would find this
    // object's own F1. The choice is made once and not repeated later.
    const QKeySequence tasten = hat_taste(fenster_, f1) ? QKeySequence(Qt::SHIFT | Qt::Key_F1) : f1;

    QMenuBar* leiste = fenster_.findChild<QMenuBar*>();
    if (leiste) {
        menue_ = fenster_.addMenu(QStringLiteral("mnu_Hilfe"), translated(Hilfemenue));
        QStringList auf_der_leiste;
        // The new "?" menu is already on the bar here, but its caption has no ampersand and so
        // takes no letter.
        for (const QAction* a : leiste->actions()) auf_der_leiste << a->text();
        const QChar buchstabe = hilfebuchstabe(angaben_.menue, auf_der_leiste);
        // Qt's key codes for A to Z equal the Unicode values of the capitals, so the letter
        // converts directly: H gives Alt+H.
        zugang_ = QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(buchstabe.unicode())));
        // The caption "?" has no letter of its own; Alt with the chosen one opens it.
        auto* oeffnen = new QAction(&fenster_);
        oeffnen->setObjectName(QStringLiteral("kuerzel_Hilfe"));
        oeffnen->setShortcut(zugang_);
        oeffnen->setShortcutContext(Qt::WindowShortcut);
        // The same property goes on two actions for two readers: kuerzelzeilen() skips this opener
        // because of it, and menuezeilen() takes the key from the menu's own action.
        oeffnen->setProperty(zugangsProperty, zugang_);
        menue_->menuAction()->setProperty(zugangsProperty, zugang_);
        connect(oeffnen, &QAction::triggered, this,
                [this, leiste] { leiste->setActiveAction(menue_->menuAction()); });
        // A shortcut works only once its action belongs to a widget, and this one is in no menu.
        fenster_.addAction(oeffnen);
    } else {
        // No menu bar: the window's context menu holds the commands.
        menue_ = new QMenu(&fenster_);
        menue_->setObjectName(QStringLiteral("mnu_Hilfe"));
        fenster_.setContextMenuPolicy(Qt::CustomContextMenu);
        connect(&fenster_, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& p) { menue_->popup(fenster_.mapToGlobal(p)); });
    }
    // Both commands are made without a caption; sprache_anwenden() at the end of the constructor
    // fills them in.
    tastatur_befehl_ = fenster_.addCommand(menue_, QStringLiteral("mnu_Tastatur"), QString(),
                                           [this] { befehl([this] { tastatur_zeigen(); }); });
    tastatur_befehl_->setShortcut(tasten);
    tastatur_befehl_->setShortcutContext(Qt::WindowShortcut);
    // Without a menu bar the entry sits in no menu that is shown: the window carries its key.
    if (!leiste) fenster_.addAction(tastatur_befehl_);
    ueber_befehl_ = fenster_.addCommand(menue_, QStringLiteral("mnu_Ueber"), QString(),
                                        [this] { befehl([this] { ueber_zeigen(); }); });
    sprache_anwenden();
}

Hilfe::~Hilfe() = default;

// The ampersand stays in, since this is a caption for the menu entry and for the keys window's
// button.
QString Hilfe::ueber_text() const {
    return translated(Ueberbefehl).arg(qtext(angaben_.kennung.name));
}

// Runs `was` through the game's wrapper if there is one, otherwise directly.
void Hilfe::befehl(const std::function<void()>& was) {
    if (angaben_.ausfuehren)
        angaben_.ausfuehren(was);
    else
        was();
}

void Hilfe::sprache_anwenden() {
    menue_->setTitle(translated(Hilfemenue));
    tastatur_befehl_->setText(translated(Tastaturbefehl));
    ueber_befehl_->setText(ueber_text());
    // ifExists() keeps a language switch from building a window nobody has opened.
    if (auto* f = tastatur_.ifExists()) f->sprache_anwenden();
    if (auto* f = ueber_.ifExists()) f->sprache_anwenden();
}

// The order here is the order of the groups: menu bar if there is one, shortcuts, the game's own
// keys, then those common to every window. The titles are translated at the call, so the result
// holds for the language shown then.
std::vector<Tastengruppe> Hilfe::tastengruppen() const {
    std::vector<Tastengruppe> g;
    if (const QMenuBar* leiste = fenster_.findChild<QMenuBar*>())
        g.push_back({translated(Menuegruppe), menuezeilen(*leiste)});
    g.push_back({translated(Kuerzelgruppe), kuerzelzeilen(fenster_)});
    if (angaben_.eigene_tasten)
        for (Tastengruppe& e : angaben_.eigene_tasten()) g.push_back(std::move(e));
    g.push_back({translated(Fenstergruppe), fensterzeilen()});
    return g;
}

void Hilfe::tastatur_zeigen() {
    tastatur_.get().showModal();
}

// Reached from the menu through befehl(), and directly from the button in the keys window.
void Hilfe::ueber_zeigen() {
    ueber_.get().showModal();
}

}  // namespace kit
