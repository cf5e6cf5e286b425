#include "controls.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "common/toolkit/key_bindings.h"
#include "units.h"

namespace kit {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, double left,
                        double top, double width, double height) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    setAccessibleCaption(b, caption);
    b->setGeometry(unitRect(left, top, width, height));
    return b;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, double left,
                  double top, double width, double height) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(unitRect(left, top, width, height));
    return l;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, double left, double top, double width,
                       double height) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setGeometry(unitRect(left, top, width, height));
    return t;
}

namespace {

class EnterClicks : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(event);
        if (!takesKey(EnterKeys, k->key())) return false;
        if (!k->isAutoRepeat()) static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

}  // namespace

void clickOnEnter(QPushButton* button) {
    // The button owns its filter. The cast in the filter relies on it being installed on push
    // buttons only.
    button->installEventFilter(new EnterClicks(button));
}

void setAccessibleCaption(QWidget* w, const QString& caption) {
    QString name;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the ampersand and keeps the character after it, so "A && &B" becomes "A & B"; a
        // lone ampersand at the end is dropped.
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
        name += caption[i];
    }
    w->setAccessibleName(name);
}

void setFontSize(QWidget* w, double pointSize, bool bold) {
    QFont f = w->font();
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    w->setFont(f);
}

namespace {

// A control's background filled in its colour before the control paints, as Qt's own fill
// would, while Qt sees the control as transparent: Qt cuts every opaque child out of the
// area it paints under it, and with a hundred coloured controls on a table each paint of
// the window works through (and holds, for every sibling) a region of hundreds of pieces.
class BackgroundFill : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(watched);
            QPainter p(w);
            p.fillRect(static_cast<QPaintEvent*>(event)->rect(),
                       w->palette().brush(w->backgroundRole()));
        }
        return false;
    }
};

void fillBackground(QWidget* w) {
    static QPointer<BackgroundFill> fill;
    if (!fill) fill = new BackgroundFill(QCoreApplication::instance());
    w->installEventFilter(fill);
}

}  // namespace

void setColours(QWidget* w, std::optional<Rgb> background, std::optional<Rgb> text) {
    QPalette pal = w->palette();
    if (background) {
        const QColor c = qcolor(*background);
        pal.setColor(QPalette::Window, c);
        pal.setColor(QPalette::Button, c);
        pal.setColor(QPalette::Base, c);
        // A flat button paints the whole of its face itself.
        if (!w->inherits("kit::FlatButton")) fillBackground(w);
    }
    if (text) {
        const QColor c = qcolor(*text);
        pal.setColor(QPalette::WindowText, c);
        pal.setColor(QPalette::ButtonText, c);
        pal.setColor(QPalette::Text, c);
    }
    w->setPalette(pal);
}

namespace {

bool fits(const QLabel* l) {
    // The minimum width catches a single word too long to be broken, which the height check alone
    // would miss.
    if (l->wordWrap())
        return l->minimumSizeHint().width() <= l->width() &&
               l->heightForWidth(l->width()) <= l->height();
    return QFontMetricsF(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width();
}

constexpr const char* designed = designedSizeProperty;

double designedSize(const QLabel* l) {
    const QVariant size = l->property(designed);
    return size.isValid() ? size.toDouble() : l->font().pointSizeF();
}

}  // namespace

void fitText(QLabel* label, double smallest) {
    QFont font = label->font();
    const QVariant size = label->property(designed);
    // Going back to the designed size lets a label grow again once its text is shorter.
    if (size.isValid())
        font.setPointSizeF(size.toDouble());
    else
        label->setProperty(designed, font.pointSizeF());
    label->setFont(font);
    if (fits(label)) return;
    double pt = font.pointSizeF();
    if (!label->wordWrap()) {
        // Widths grow about in proportion to the point size, so one guess lands close and
        // few sizes are loaded (each costs a font lookup).
        const double wide = QFontMetricsF(font).horizontalAdvance(label->text());
        // Rounded down to a quarter point: 9 pt with 100 pixels of room for 130 of text gives
        // 6.92, so 6.75.
        pt = std::max(smallest, std::floor(pt * label->contentsRect().width() / wide * 4) / 4);
        font.setPointSizeF(pt);
        label->setFont(font);
    }
    // Corrects the guess, and does all the shrinking for wrapped labels. It stops at the smallest
    // size even if the text still does not fit.
    while (pt > smallest && !fits(label)) {
        pt = std::max(smallest, pt - 0.25);
        font.setPointSizeF(pt);
        label->setFont(font);
    }
}

void fitGroup(std::span<QLabel* const> labels, double smallest) {
    if (labels.empty()) return;
    // Each label's own fit, as a share of its designed size; the tightest sets the share of
    // every label, so a group's titles keep their place above its body text.
    double share = 1;
    for (QLabel* l : labels) {
        fitText(l, smallest);
        // If labels designed at 12 and 8 pt fit at 12 and 6, the share is 0.75 and they end at 9
        // and 6.
        share = std::min(share, l->font().pointSizeF() / designedSize(l));
    }
    const auto group = static_cast<qulonglong>(reinterpret_cast<quintptr>(labels.front()));
    for (QLabel* l : labels) {
        l->setProperty(textGroupProperty, group);
        // The tiny addition keeps a product that lands just under a whole quarter point from
        // losing a full step.
        const double pt = std::max(smallest, std::floor(designedSize(l) * share * 4 + 1e-6) / 4);
        if (l->font().pointSizeF() == pt) continue;
        QFont f = l->font();
        f.setPointSizeF(pt);
        l->setFont(f);
    }
}

}  // namespace kit
