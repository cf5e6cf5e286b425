#include "program.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <memory>
#include <optional>

#include "canvas.h"
#include "version.h"

namespace kit {

namespace {

// A surface that draws every line `mal` times as wide, for a picture drawn `mal` times as
// large and then averaged down: its lines keep their width at the size it is shown.
class BreiteStriche final : public Surface {
  public:
    BreiteStriche(Surface& s, int mal) : s_(s), mal_(mal) {}
    void setScale(double l, double t, double r, double b) override { s_.setScale(l, t, r, b); }
    void clear() override { s_.clear(); }
    void setBackground(Rgb c) override { s_.setBackground(c); }
    Rgb background() const override { return s_.background(); }
    void line(double x1, double y1, double x2, double y2, Rgb c, int w) override {
        s_.line(x1, y1, x2, y2, c, w * mal_);
    }
    void rectangle(double x1, double y1, double x2, double y2, Rgb c, int w,
                   std::optional<Rgb> fill) override {
        s_.rectangle(x1, y1, x2, y2, c, w * mal_, fill);
    }
    void fillBox(double x1, double y1, double x2, double y2, Rgb c) override {
        s_.fillBox(x1, y1, x2, y2, c);
    }
    void circle(double cx, double cy, double r, Rgb c, int w, std::optional<Rgb> fill) override {
        s_.circle(cx, cy, r, c, w * mal_, fill);
    }
    void arc(double cx, double cy, double r, double a, double b, Rgb c, int w) override {
        s_.arc(cx, cy, r, a, b, c, w * mal_);
    }
    void setFont(double size, bool bold) override { s_.setFont(size * mal_, bold); }
    void setTextColour(Rgb c) override { s_.setTextColour(c); }
    void setPrintPosition(double x, double y) override { s_.setPrintPosition(x, y); }
    double printX() const override { return s_.printX(); }
    double printY() const override { return s_.printY(); }
    void print(std::string_view text, bool lineEnd) override { s_.print(text, lineEnd); }
    double textWidth(std::string_view text) const override { return s_.textWidth(text); }
    double textHeight() const override { return s_.textHeight(); }

  private:
    Surface& s_;
    int mal_;
};

constexpr int windowIconSizes[] = {16, 22, 24, 32, 64};

QIcon drawnIcon(const Symbolbild& b) {
    QIcon icon;
    for (int size : windowIconSizes) icon.addPixmap(QPixmap::fromImage(iconImage(b, size)));
    return icon;
}

// The window icon, drawn the first time someone asks for it: on X the window manager is
// given every size as the window is made, elsewhere (offscreen) nobody asks, and drawing the
// large sizes smooth costs a start-up a millisecond. Every answer is that of the icon drawn
// at all sizes at once.
class LazyIconEngine final : public QIconEngine {
  public:
    explicit LazyIconEngine(const Symbolbild& b) : bild_(b) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return size.isEmpty() ? QSize() : pixmap(size, mode, state).size();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // QIcon asks for a logical size times the scale; above a scale of 1 the division
        // rounds back to that logical size, and the drawn icon is asked the same.
        if (!(scale > 1)) return pixmap(size, mode, state);
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("kit.window"); }
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

  private:
    QIcon& icon() {
        if (!*icon_) *icon_ = drawnIcon(bild_);
        return **icon_;
    }

    Symbolbild bild_;
    // Shared by the copies Qt makes, so the icon is drawn once.
    std::shared_ptr<std::optional<QIcon>> icon_ = std::make_shared<std::optional<QIcon>>();
};

}  // namespace

const char* version() {
    return BRENK_VERSION;
}

QImage iconImage(const Symbolbild& b, int pixels) {
    Canvas c;
    if (symbolGerastert(pixels)) {
        c.resize(pixels, pixels);
        symbol_zeichnen(c, b, pixels);
        return c.image().copy();
    }
    // Larger icons are drawn four times over and averaged down, so that the pips' circles
    // have smooth edges as the scalable picture has; the games' own drawing stays crisp.
    constexpr int mal = 4;
    c.resize(pixels * mal, pixels * mal);
    BreiteStriche breit(c, mal);
    symbol_zeichnen(breit, b, pixels * mal);
    return c.image().scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void registerProgram(QApplication& app, const Programmkennung& id) {
    QApplication::setOrganizationName(QStringLiteral("Brenk-Spiele"));
    QApplication::setOrganizationDomain(QStringLiteral("brenkgames.org"));
    QApplication::setApplicationName(QString::fromUtf8(id.name));
    // No setApplicationDisplayName: Qt would append it to every window title on X11 and
    // Wayland ("Kastun - Win — Kastun"), and the games' titles are their own. The display
    // name still reads as the application name.
    QApplication::setApplicationVersion(QString::fromUtf8(version()));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(id.id));
    app.setWindowIcon(QIcon(new LazyIconEngine(id.symbol)));
}

}  // namespace kit
