#include "monkey.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>

#include "statistik_format.h"

namespace {

// More top-level widgets than any program makes (windows, menus, a context menu): beyond
// this, something makes a new window each time instead of showing the one it has.
constexpr int meiste_fenster = 40;
// Events after closing the main window before it counts as refused.
constexpr int schritte_nach_schliessen = 200;
// Real time the program may take to end once its last window is gone.
constexpr int ende_ms = 3000;

QtMessageHandler qt_meldungen = nullptr;

// The offscreen platform says on every popup that it cannot raise windows or grab the
// keyboard; thousands of those would bury what matters.
void meldung(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    if (qt_meldungen) qt_meldungen(art, ort, text);
}

std::vector<MonkeyEntry>& registry() {
    static std::vector<MonkeyEntry> r;
    return r;
}

bool istFenster(const QWidget* w) {
    const Qt::WindowType t = w->windowType();
    return t != Qt::Popup && t != Qt::ToolTip && t != Qt::Desktop;
}

std::string beschreibung(const QWidget* w) {
    std::string s = w->metaObject()->className();
    if (!w->objectName().isEmpty()) s += " " + w->objectName().toStdString();
    return s;
}

QPoint in(std::mt19937& rng, const QRect& r) {
    std::uniform_int_distribution<int> x(r.left(), std::max(r.left(), r.right()));
    std::uniform_int_distribution<int> y(r.top(), std::max(r.top(), r.bottom()));
    return {x(rng), y(rng)};
}

struct Taste {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* name;
    QString text;  // what the key types
};

std::vector<Taste> tasten() {
    std::vector<Taste> t;
    static const char* const ziffern[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const char* const buchstaben[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                             "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                             "s", "t", "u", "v", "w", "x", "y", "z"};
    static const char* const alt[] = {"Alt+a", "Alt+b", "Alt+c", "Alt+d", "Alt+e", "Alt+f", "Alt+g",
                                      "Alt+h", "Alt+i", "Alt+j", "Alt+k", "Alt+l", "Alt+m", "Alt+n",
                                      "Alt+o", "Alt+p", "Alt+q", "Alt+r", "Alt+s", "Alt+t", "Alt+u",
                                      "Alt+v", "Alt+w", "Alt+x", "Alt+y", "Alt+z"};
    for (int i = 0; i < 10; ++i) {
        t.push_back({Qt::Key(Qt::Key_0 + i), Qt::NoModifier, ziffern[i], ziffern[i]});
    }
    for (int i = 0; i < 26; ++i) {
        t.push_back({Qt::Key(Qt::Key_A + i), Qt::NoModifier, buchstaben[i], buchstaben[i]});
        t.push_back({Qt::Key(Qt::Key_A + i), Qt::AltModifier, alt[i], buchstaben[i]});
    }
    const Taste weitere[] = {
        {Qt::Key_Return, Qt::NoModifier, "Enter", "\r"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape", "\x1b"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab", "\t"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab", ""},
        {Qt::Key_Space, Qt::NoModifier, "space", " "},
        {Qt::Key_Up, Qt::NoModifier, "Up", ""},
        {Qt::Key_Down, Qt::NoModifier, "Down", ""},
        {Qt::Key_Left, Qt::NoModifier, "Left", ""},
        {Qt::Key_Right, Qt::NoModifier, "Right", ""},
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace", "\b"},
    };
    // Enter, Escape, Tab, space and the arrows come as often as all digits together.
    for (int i = 0; i < 4; ++i) t.insert(t.end(), std::begin(weitere), std::end(weitere));
    // The shortcuts: a new game, the rules and the exit, once each.
    t.push_back({Qt::Key_N, Qt::ControlModifier, "Ctrl+N", "\x0e"});
    t.push_back({Qt::Key_F1, Qt::NoModifier, "F1", ""});
    t.push_back({Qt::Key_Q, Qt::ControlModifier, "Ctrl+Q", "\x11"});
    return t;
}

class Monkey final : public QObject {
  public:
    Monkey(const MonkeyEntry& entry, std::uint32_t seed, std::uint64_t events)
        : entry_(entry), events_(events), rng_(seed), random_(seed), tasten_(tasten()) {
        qApp->installEventFilter(this);
        watchdog_.setSingleShot(true);
        watchdog_.setInterval(ende_ms);
        connect(&watchdog_, &QTimer::timeout, this, [this] {
            report_.fail("the program kept running with no window after " +
                         std::to_string(ende_ms) + " ms");
            QCoreApplication::exit(1);
        });
    }

    MonkeyResult run() {
        for (;;) {
            starten();
            if (report_.failed()) break;
            weiter();
            QCoreApplication::exec();  // ends when the program ends
            watchdog_.stop();
            ++generation_;  // steps still queued belong to the program that ended
            geendet();
            if (report_.failed() || schliessen_gesendet_) break;
            ++result_.exitCommands;  // it ended itself; a player starts it again
        }
        result_.failures = report_.failures();
        std::string verlauf;
        for (const std::string& e : verlauf_) verlauf += "  " + e + "\n";
        result_.lastEvents = verlauf;
        return std::move(result_);
    }

  protected:
    // Tooltips come after a rest of the mouse in real time, and would make a replay differ.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }

  private:
    void starten() {
        ++result_.starts;
        program_ = entry_.factory();
        MonkeyContext c{random_, clock_, verzeichnis_.path()};
        QWidget* haupt = program_->start(c);
        haupt_ = haupt;
        haupt->show();
        if (!QTest::qWaitForWindowExposed(haupt)) report_.fail("the main window never showed");
    }

    void geendet() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && istFenster(w)) {
                report_.fail("the program ended with " + beschreibung(w) + " still shown");
                break;
            }
        }
        program_->ended(report_);
        program_->stop();
        program_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void weiter() {
        QTimer::singleShot(0, this, [this, g = generation_] {
            if (g == generation_) schritt();
        });
    }

    void notieren(std::string ereignis) {
        verlauf_.push_back("#" + std::to_string(result_.events) + " " + std::move(ereignis));
        if (spur_) std::fprintf(stderr, "%s\n", verlauf_.back().c_str());
        if (verlauf_.size() > 16) verlauf_.pop_front();
    }

    void schritt() {
        if (!haupt_ || !haupt_->isVisible()) {
            // The program is ending: its loop returns once the handler that ended it has.
            if (!watchdog_.isActive()) watchdog_.start();
            return;
        }
        report_.settled = tiefe_ == 0;
        program_->check(report_);
        allgemein_pruefen();
        report_.presses = 1;
        // Scheduled before the event: the event may open a modal window or wait, and that
        // loop must go on receiving events.
        weiter();
        if (report_.failed() || result_.events >= events_) {
            beenden();
            return;
        }
        ++result_.events;
        ++tiefe_;
        ereignis();
        --tiefe_;
    }

    // Closes what is open the way a player would, the main window last.
    void beenden() {
        if (QWidget* p = QApplication::activePopupWidget()) {
            notieren("close " + beschreibung(p));
            p->close();
            return;
        }
        if (QWidget* m = QApplication::activeModalWidget(); m && m != haupt_) {
            notieren("close " + beschreibung(m));
            schliessen(m);
            return;
        }
        if (!schliessen_gesendet_) {
            schliessen_gesendet_ = true;
            notieren("close the main window");
            schliessen(haupt_);
            return;
        }
        if (++nach_schliessen_ == schritte_nach_schliessen && !report_.failed()) {
            report_.fail("closing the main window did not end the program");
            QCoreApplication::exit(1);
        }
    }

    // As the window system's close button: QWindow::close() goes through the platform, so a
    // window blocked by a modal one refuses it as it would for a player.
    static void schliessen(QWidget* w) {
        if (QWindow* h = w->windowHandle()) h->close();
    }

    void allgemein_pruefen() {
        const QWidgetList alle = QApplication::topLevelWidgets();
        if (alle.size() > meiste_fenster) {
            QMap<QString, int> arten;
            for (QWidget* w : alle) ++arten[QString::fromStdString(beschreibung(w))];
            std::string s;
            for (auto it = arten.begin(); it != arten.end(); ++it)
                s += " " + it.key().toStdString() + " x" + std::to_string(it.value());
            report_.fail(std::to_string(alle.size()) + " top-level widgets pile up:" + s);
        }
        QMap<QString, int> sichtbar;
        for (QWidget* w : alle) {
            if (!w->isVisible() || !istFenster(w)) continue;
            const QString art = QString::fromStdString(beschreibung(w));
            if (++sichtbar[art] == 2) report_.fail("two windows " + art.toStdString() + " shown");
        }
    }

    QWidget* zielfenster() {
        if (QWidget* p = QApplication::activePopupWidget()) return p;
        if (QWidget* m = QApplication::activeModalWidget()) return m;
        std::vector<QWidget*> offen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && istFenster(w)) offen.push_back(w);
        if (offen.empty()) return haupt_;
        // Sorted, so the choice does not depend on where Qt keeps its widgets.
        std::sort(offen.begin(), offen.end(),
                  [](QWidget* a, QWidget* b) { return beschreibung(a) < beschreibung(b); });
        return offen[std::uniform_int_distribution<std::size_t>(0, offen.size() - 1)(rng_)];
    }

    QPoint zielpunkt(QWidget* fenster, std::string& wo) {
        std::vector<QWidget*> teile;
        for (QWidget* k : fenster->findChildren<QWidget*>())
            if (k->isVisible() && !k->isWindow() && k->width() > 0 && k->height() > 0)
                teile.push_back(k);
        if (!teile.empty() && std::uniform_int_distribution<int>(0, 3)(rng_) != 0) {
            QWidget* k =
                teile[std::uniform_int_distribution<std::size_t>(0, teile.size() - 1)(rng_)];
            const QPoint p = k->mapTo(fenster, in(rng_, k->rect()));
            wo = beschreibung(k);
            return p;
        }
        wo = "the window";
        return in(rng_, fenster->rect());
    }

    // Input as the window system delivers it, one event at a time: QTest's functions let
    // events run after each, and the monkey's next step would then run inside the last.
    void klicken(QWindow* fenster, Qt::MouseButton knopf, QPoint p, bool doppelt) {
        const QPointer<QWindow> w(fenster);
        const QPointF global = fenster->mapToGlobal(QPointF(p));
        const auto senden = [&](QEvent::Type art, Qt::MouseButtons gedrueckt) {
            if (w) qt_handleMouseEvent(w, QPointF(p), global, gedrueckt, knopf, art, {}, zeit_);
        };
        for (int mal = doppelt ? 2 : 1; mal > 0; --mal) {
            zeit_ += 10;
            senden(QEvent::MouseButtonPress, knopf);
            senden(QEvent::MouseButtonRelease, {});
        }
        zeit_ += 1000;  // the next click is a click of its own, not the second of a double
    }

    static void druecken(QWindow* fenster, const Taste& t) {
        const QPointer<QWindow> w(fenster);
        const auto senden = [&](QEvent::Type art, int taste, Qt::KeyboardModifiers mods,
                                const QString& text) {
            if (w) qt_handleKeyEvent(w, art, taste, mods, text);
        };
        const int mod = t.mods & Qt::AltModifier       ? Qt::Key_Alt
                        : t.mods & Qt::ShiftModifier   ? Qt::Key_Shift
                        : t.mods & Qt::ControlModifier ? Qt::Key_Control
                                                       : 0;
        if (mod) senden(QEvent::KeyPress, mod, {}, {});
        senden(QEvent::KeyPress, t.key, t.mods, t.text);
        senden(QEvent::KeyRelease, t.key, t.mods, t.text);
        if (mod) senden(QEvent::KeyRelease, mod, t.mods, {});
    }

    void ereignis() {
        QWidget* fenster = zielfenster();
        QWindow* h = fenster->windowHandle();
        if (!h) return;
        const int art = std::uniform_int_distribution<int>(0, 99)(rng_);
        const std::string name = beschreibung(fenster) + ": ";
        if (art < 57) {
            std::string wo;
            const QPoint p = zielpunkt(fenster, wo);
            const std::string stelle =
                wo + " at " + std::to_string(p.x()) + "," + std::to_string(p.y());
            if (art < 40) {
                notieren(name + "left click on " + stelle);
                klicken(h, Qt::LeftButton, p, false);
            } else if (art < 50) {
                notieren(name + "right click on " + stelle);
                klicken(h, Qt::RightButton, p, false);
            } else {
                notieren(name + "double click on " + stelle);
                report_.presses = 2;
                klicken(h, Qt::LeftButton, p, true);
            }
            return;
        }
        if (art < 88 || !menuebefehl(fenster, name)) {
            const Taste& t =
                tasten_[std::uniform_int_distribution<std::size_t>(0, tasten_.size() - 1)(rng_)];
            notieren(name + "key " + t.name);
            druecken(h, t);
        }
    }

    bool menuebefehl(QWidget* fenster, const std::string& name) {
        std::vector<QAction*> befehle;
        std::function<void(const QList<QAction*>&)> sammeln = [&](const QList<QAction*>& liste) {
            for (QAction* a : liste) {
                if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
                if (a->menu()) {
                    sammeln(a->menu()->actions());
                } else {
                    befehle.push_back(a);
                }
            }
        };
        for (QMenuBar* leiste : fenster->findChildren<QMenuBar*>()) sammeln(leiste->actions());
        // A command that ended the program before comes seldom, so that a run plays long.
        if (std::uniform_int_distribution<int>(0, 9)(rng_) != 0) {
            std::erase_if(befehle,
                          [this](QAction* a) { return beendende_befehle_.contains(a->text()); });
        }
        if (befehle.empty()) return false;
        QAction* a =
            befehle[std::uniform_int_distribution<std::size_t>(0, befehle.size() - 1)(rng_)];
        const QString text = a->text();
        notieren(name + "menu " + text.toStdString());
        a->trigger();
        if (!haupt_ || !haupt_->isVisible()) beendende_befehle_.insert(text);
        return true;
    }

    const MonkeyEntry& entry_;
    std::uint64_t events_;
    std::mt19937 rng_;
    CountingRandom random_;
    kit::FakeClock clock_;
    QTemporaryDir verzeichnis_;
    std::vector<Taste> tasten_;
    std::unique_ptr<MonkeyProgram> program_;
    QPointer<QWidget> haupt_;
    MonkeyReport report_;
    MonkeyResult result_;
    std::deque<std::string> verlauf_;
    QTimer watchdog_;
    bool schliessen_gesendet_ = false;
    int nach_schliessen_ = 0;
    int generation_ = 0;
    int tiefe_ = 0;  // events whose handlers are running, this step's among them
    const bool spur_ = std::getenv("MONKEY_TRACE") != nullptr;  // every event to stderr
    QSet<QString> beendende_befehle_;                           // commands that ended the program
    int zeit_ = 1000;                                           // the input's timestamps, in ms
};

}  // namespace

float CountingRandom::Zufallszahl() {
    ++draws_;
    // splitmix64: the top 24 bits make a float in [0, 1).
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * 0x1p-24f;
}

void MonkeyReport::fail(const std::string& why) {
    failures_.push_back(why);
}

MonkeyRegistration::MonkeyRegistration(const char* name, MonkeyFactory factory) {
    registry().push_back({name, std::move(factory)});
}

const std::vector<MonkeyEntry>& monkeyPrograms() {
    return registry();
}

MonkeyResult runMonkey(const MonkeyEntry& program, std::uint32_t seed, std::uint64_t events) {
    qt_meldungen = qInstallMessageHandler(meldung);
    MonkeyResult r = Monkey(program, seed, events).run();
    qInstallMessageHandler(qt_meldungen);
    return r;
}

void expectSoundFile(MonkeyReport& report, const kit::Statistiklayout& programm,
                     const QString& directory, const kit::Spielstand& expected, FileCheck check) {
    const auto name = programm.datei;
    QFile f(directory + "/" +
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    if (!f.open(QIODevice::ReadOnly)) {
        report.fail("the statistics file cannot be read");
        return;
    }
    const QByteArray bytes = f.readAll();
    const std::string text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    kit::Spielstand gelesen;
    const auto& felder = programm.felder;
    if (kit::statistik_lesen(text, gelesen, programm) != static_cast<int>(felder.size()) ||
        kit::statistik_text(gelesen, programm) != text) {
        report.fail("the statistics file is not in the exact format: " + text);
        return;
    }
    for (const kit::Statistikfeld feld : felder) {
        const bool zaehler = feld == &kit::Spielstand::gewonnene_partien ||
                             feld == &kit::Spielstand::verlorene_partien ||
                             feld == &kit::Spielstand::remis_partien ||
                             feld == &kit::Spielstand::ausgleich_partien;
        if (check == FileCheck::counters && !zaehler) continue;
        if (gelesen.*feld != expected.*feld) {
            std::ostringstream s;
            s << "the statistics file holds " << gelesen.*feld << " where the game had "
              << expected.*feld << ": " << text;
            report.fail(s.str());
        }
    }
}
