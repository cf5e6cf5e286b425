#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <algorithm>

#include "common/toolkit/qt_language.h"
#include "info_fenster.h"
#include "program.h"
#include "units.h"

namespace kit {

namespace {

constexpr double box_rand = 120;
constexpr const char* Titel = QT_TRANSLATE_NOOP("brenk", "Regeln");

// Lets the four arrow keys through to the box and swallows every other key and all typed
// text, so the rules can be read and scrolled but never changed.
class NurPfeiltasten : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
                case Qt::Key_Left:
                case Qt::Key_Up:
                case Qt::Key_Right:
                case Qt::Key_Down:
                case Qt::Key_Escape:  // closes the window
                    return false;
                default:
                    return true;
            }
        }
        if (event->type() == QEvent::InputMethod) return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

frm_Regeln::frm_Regeln(const Infobeschreibung& info, Regeltext regeltext, QWidget* owner)
    : Form(owner), regeltext_(std::move(regeltext)), txt_Regeln_(new QPlainTextEdit(client())) {
    const Infobeschreibung& v = info;
    setObjectName("frm_Regeln");
    setOuterSize(v.regeln_breite, v.regeln_hoehe);

    // The designed box reaches past the client area at the right and bottom, which would
    // hide the scroll bar's lower arrow and the last lines; it is kept inside, with the
    // same margin as at the top left.
    const double frei_breite = units(client()->width()) - 2 * box_rand;
    const double frei_hoehe = units(client()->height()) - 2 * box_rand;
    txt_Regeln_->setObjectName("txt_Regeln");
    txt_Regeln_->setGeometry(unitRect(box_rand, box_rand, std::min(v.box_breite, frei_breite),
                                      std::min(v.box_hoehe, frei_hoehe)));
    txt_Regeln_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt_Regeln_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txt_Regeln_->setReadOnly(true);
    if (v.nur_pfeiltasten) {
        // A caret the arrow keys move, as in an editable box; nothing else gets through.
        txt_Regeln_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
        txt_Regeln_->installEventFilter(new NurPfeiltasten(txt_Regeln_));
    }
    sprache_anwenden();
}

void frm_Regeln::sprache_anwenden() {
    const QString titel = translated(Titel);
    setWindowTitle(titel);
    txt_Regeln_->setAccessibleName(titel);
    if (isVisible()) malen();
}

void frm_Regeln::malen() {
    if (!regeltext_) return;
    // The box separates lines by LF alone; a CR left in would start an empty line.
    QString text = regeltext_();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    // The rules end with the version, where a player looks for who made the game.
    text += QStringLiteral("\n\n") + translated(QT_TRANSLATE_NOOP("brenk", "Version")) +
            QLatin1Char(' ') + QString::fromUtf8(kit::version());
    if (text != txt_Regeln_->toPlainText()) txt_Regeln_->setPlainText(text);
}

void frm_Regeln::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    malen();
}

}  // namespace kit
