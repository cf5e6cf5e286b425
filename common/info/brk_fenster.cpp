#include <QAction>
#include <QCloseEvent>
#include <QStringList>

#include "canvas.h"
#include "command_menu.h"
#include "common/toolkit/qt_language.h"
#include "info_fenster.h"
#include "units.h"

namespace kit {

namespace {

constexpr const char* BRK_Titel = QT_TRANSLATE_NOOP("brenk", "Brenk'sche Würfel");

Textzeilen zeilen_in(const QString& sprache, const Katalogtext& kopf) {
    return wuerfeltext_zeilen(translatedIn(sprache, kopf).toStdString(),
                              translatedIn(sprache, Wuerfelrumpf).toStdString());
}

// The text in the language shown, at the size at which the German and the language of the
// switch fit too, so a switch keeps the size.
void drucken(Form& fenster, const Katalogtext& kopf) {
    Canvas& c = fenster.canvas();
    const Textzeilen zeilen = zeilen_in(language(), kopf);
    const Textzeilen andere[] = {zeilen_in(QStringLiteral("de"), kopf),
                                 zeilen_in(switchTarget(), kopf)};
    wuerfeltext_drucken(c, zeilen, andere, units(c.width()), units(c.height()),
                        fenster.font().pointSizeF());
    // What is printed is what a screen reader reads of the window.
    QStringList text;
    for (const std::string& z : zeilen)
        if (!z.empty()) text.append(QString::fromStdString(z).simplified());
    fenster.setAccessibleDescription(text.join(QLatin1Char(' ')));
}

}  // namespace

frm_BRK::frm_BRK(QWidget* owner) : Form(owner) {
    setObjectName("frm_BRK");
    setOuterSize(6555, 5550);
    Canvas& c = canvas();
    c.setTextColour(fromQColor(palette().color(QPalette::WindowText)));
    connect(&c, &Canvas::paintRequested, this, &frm_BRK::malen);
    sprache_anwenden();
}

void frm_BRK::sprache_anwenden() {
    setWindowTitle(translated(BRK_Titel));
    if (isVisible()) malen();
}

void frm_BRK::malen() {
    drucken(*this, Wuerfelkopf_BRK);
}

frm_brk::frm_brk(const Brkform& v, std::function<void()> sprachbefehl, QWidget* owner)
    : Form(owner), form_(v), sprachbefehl_(std::move(sprachbefehl)) {
    setObjectName("frm_brk");
    // Its own two entries, made as every menu of the programs is; each goes through the
    // program's language command, so the whole program follows.
    const MenuEntry sprachen[] = {{v.deutsch_name, v.deutsch_text},
                                  {v.englisch_name, v.englisch_text}};
    const auto befehle = buildMenu(*this, sprachen, [this, &v](const MenuEntry& e) {
        const bool deutsch = std::string_view(e.name) == v.deutsch_name;
        if (deutsch != languageIsGerman() && sprachbefehl_) sprachbefehl_();
    });
    deutsch_ = befehle.value(QString::fromUtf8(v.deutsch_name));
    englisch_ = befehle.value(QString::fromUtf8(v.englisch_name));
    sprache_anwenden();
    // The menu bar is part of the designed outer size, so it must exist before the size is set.
    setOuterSize(v.breite, v.hoehe);
    setBackground(v.hintergrund);
    connect(&canvas(), &Canvas::paintRequested, this, &frm_brk::malen);
}

void frm_brk::sprache_anwenden() {
    setWindowTitle(translated(form_.titel));
    deutsch_->setText(translated(form_.deutsch_text));
    englisch_->setText(translated(form_.englisch_text));
    if (isVisible()) malen();
}

void frm_brk::malen() {
    drucken(*this, Wuerfelkopf_brk);
}

}  // namespace kit
