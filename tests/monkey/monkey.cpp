/*
 * Plays random input on one registered program and collects the broken rules it finds. runMonkey()
 * lets run() start the program and enter Qt's event loop, again and again while the program ends
 * by itself. Inside that loop a step checks the state left by the last event, queues its successor
 * and then plays one event. Since the successor is queued first, steps also run inside a modal
 * loop that an event opened, and depth_ tells the checks so. A failure in a check, or reaching the
 * event count, turns further steps into closing windows.
 */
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
constexpr int mostWindows = 40;
// Events after closing the main window before it counts as refused.
constexpr int stepsAfterClose = 200;
// Real time the program may take to end once its last window is gone.
constexpr int endMs = 3000;

// The handler that was active before the run, to which filterMessage() passes what it does not
// drop. It is a global because a Qt message handler is a plain function without a context of its
// own.
QtMessageHandler qtHandler = nullptr;

// The offscreen platform says on every popup that it cannot raise windows or grab the
// keyboard; thousands of those would bury what matters.
void filterMessage(QtMsgType kind, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    if (qtHandler) qtHandler(kind, context, text);
}

// A local static is built on first use. Registrations are static objects in other source files,
// and their order of construction across files is not fixed, so a plain global vector might not
// exist yet when the first one adds itself.
std::vector<MonkeyEntry>& registry() {
    static std::vector<MonkeyEntry> r;
    return r;
}

bool isRealWindow(const QWidget* w) {
    const Qt::WindowType t = w->windowType();
    return t != Qt::Popup && t != Qt::ToolTip && t != Qt::Desktop;
}

// Besides appearing in messages, this text is the identity of a window: checkCommon() counts
// windows by it and targetWindow() sorts by it. Two windows of one class with no object name
// therefore count as the same kind.
std::string describe(const QWidget* w) {
    std::string s = w->metaObject()->className();
    if (!w->objectName().isEmpty()) s += " " + w->objectName().toStdString();
    return s;
}

// QRect::right() is left + width - 1, so a width of 10 from 0 gives 0 to 9. For an empty rectangle
// right lies below left, and max() keeps the bounds valid for the distribution. The braces of the
// return make x the first draw; a replay depends on that order.
QPoint in(std::mt19937& rng, const QRect& r) {
    std::uniform_int_distribution<int> x(r.left(), std::max(r.left(), r.right()));
    std::uniform_int_distribution<int> y(r.top(), std::max(r.top(), r.bottom()));
    return {x(rng), y(rng)};
}

struct Keystroke {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* name;
    QString text;  // what the key types
};

// Repeats in this table are weights, as playEvent() picks an entry uniformly. There are 10 digits,
// 52 letter entries, 4 times 10 others and 3 shortcuts, 105 in all, so Enter has a chance of 4 in
// 105 and a digit 1 in 105. Adding or moving an entry changes what an existing seed plays.
std::vector<Keystroke> keystrokes() {
    std::vector<Keystroke> t;
    static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const char* const letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                          "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                          "s", "t", "u", "v", "w", "x", "y", "z"};
    static const char* const alt[] = {"Alt+a", "Alt+b", "Alt+c", "Alt+d", "Alt+e", "Alt+f", "Alt+g",
                                      "Alt+h", "Alt+i", "Alt+j", "Alt+k", "Alt+l", "Alt+m", "Alt+n",
                                      "Alt+o", "Alt+p", "Alt+q", "Alt+r", "Alt+s", "Alt+t", "Alt+u",
                                      "Alt+v", "Alt+w", "Alt+x", "Alt+y", "Alt+z"};
    // Qt numbers the digit keys and the letter keys consecutively, so adding the index to the
    // first one gives the key.
    for (int i = 0; i < 10; ++i) {
        t.push_back({Qt::Key(Qt::Key_0 + i), Qt::NoModifier, digits[i], digits[i]});
    }
    for (int i = 0; i < 26; ++i) {
        t.push_back({Qt::Key(Qt::Key_A + i), Qt::NoModifier, letters[i], letters[i]});
        t.push_back({Qt::Key(Qt::Key_A + i), Qt::AltModifier, alt[i], letters[i]});
    }
    const Keystroke others[] = {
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
    for (int i = 0; i < 4; ++i) t.insert(t.end(), std::begin(others), std::end(others));
    // The shortcuts: a new game, the rules and the exit, once each.
    t.push_back({Qt::Key_N, Qt::ControlModifier, "Ctrl+N", "\x0e"});
    t.push_back({Qt::Key_F1, Qt::NoModifier, "F1", ""});
    t.push_back({Qt::Key_Q, Qt::ControlModifier, "Ctrl+Q", "\x11"});
    return t;
}

// One object serves one run: closeSent_ is not reset and run() moves the result out. It needs a
// QApplication, on which it installs itself as event filter.
class Monkey final : public QObject {
  public:
    Monkey(const MonkeyEntry& entry, std::uint32_t seed, std::uint64_t events)
        : entry_(entry), events_(events), rng_(seed), random_(seed), keystrokes_(keystrokes()) {
        qApp->installEventFilter(this);
        watchdog_.setSingleShot(true);
        watchdog_.setInterval(endMs);
        connect(&watchdog_, &QTimer::timeout, this, [this] {
            report_.fail("the program kept running with no window after " + std::to_string(endMs) +
                         " ms");
            // The exit code is not looked at; this call just makes exec() in run() return. The
            // recorded failure is what ends the run.
            QCoreApplication::exit(1);
        });
    }

    // The event count, random source, clock and folder carry on across restarts, so `events`
    // limits the whole run and not one start. A program that ends before the monkey has asked its
    // main window to close is started again.
    MonkeyResult run() {
        for (;;) {
            startProgram();
            if (report_.failed()) break;
            scheduleStep();
            QCoreApplication::exec();  // ends when the program ends
            watchdog_.stop();
            ++generation_;  // steps still queued belong to the program that ended
            programEnded();
            if (report_.failed() || closeSent_) break;
            ++result_.exitCommands;  // it ended itself; a player starts it again
        }
        result_.failures = report_.failures();
        std::string history;
        for (const std::string& e : history_) history += "  " + e + "\n";
        result_.lastEvents = history;
        return std::move(result_);
    }

  protected:
    // Tooltips come after a rest of the mouse in real time, and would make a replay differ.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }

  private:
    void startProgram() {
        ++result_.starts;
        // A fresh program object per start keeps state of the previous one out of the checks. The
        // folder is the same one, so a later start finds the files an earlier one left.
        program_ = entry_.factory();
        MonkeyContext c{random_, clock_, directory_.path()};
        QWidget* mainWindow = program_->start(c);
        main_ = mainWindow;
        mainWindow->show();
        // Waiting here runs the event loop, but no step is queued yet, so no input arrives before
        // the window is up. On failure run() stops at once, without calling programEnded().
        if (!QTest::qWaitForWindowExposed(mainWindow)) report_.fail("the main window never showed");
    }

    void programEnded() {
        // Windows given to deleteLater() are deleted first, so that the search below does not take
        // them for windows left open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && isRealWindow(w)) {
                report_.fail("the program ended with " + describe(w) + " still shown");
                break;
            }
        }
        // This must come before stop(): the final check may still read the live window, as
        // CounterMonkey does for its counters, and stop() deletes it.
        program_->ended(report_);
        program_->stop();
        program_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void scheduleStep() {
        // The step remembers the generation it was queued in. One queued at generation 0 that
        // fires after a restart finds 1 and does nothing; otherwise the new program would be
        // driven by two chains of steps at once.
        QTimer::singleShot(0, this, [this, g = generation_] {
            if (g == generation_) step();
        });
    }

    void note(std::string what) {
        // Called before the event is sent, so with tracing on even an event that crashes the
        // program has been printed. step() raises the count first, which makes the first event #1;
        // closing actions repeat the number of the last event.
        history_.push_back("#" + std::to_string(result_.events) + " " + std::move(what));
        if (trace_) std::fprintf(stderr, "%s\n", history_.back().c_str());
        if (history_.size() > 16) history_.pop_front();
    }

    // The order matters: the checks judge the previous event, then its press count is reset, then
    // the next step is queued, and the new event comes last because it may not return for a long
    // time.
    void step() {
        // The main window is hidden or deleted, so no further step is queued and the chain ends
        // here. A step of an outer or inner loop may get here too, hence the test that keeps a
        // running watchdog from starting over.
        if (!main_ || !main_->isVisible()) {
            // The program is ending: its loop returns once the handler that ended it has.
            if (!watchdog_.isActive()) watchdog_.start();
            return;
        }
        // If a click opens a modal dialog, playEvent() is still on the stack with depth_ at 1, and
        // the steps run by the dialog's loop report an unsettled state. Once the dialog closes and
        // the handler returns, depth_ is 0 again.
        report_.settled = depth_ == 0;
        program_->check(report_);
        checkCommon();
        report_.presses = 1;
        // Scheduled before the event: the event may open a modal window or wait, and that
        // loop must go on receiving events.
        scheduleStep();
        if (report_.failed() || result_.events >= events_) {
            closeAll();
            return;
        }
        ++result_.events;
        ++depth_;
        playEvent();
        --depth_;
    }

    // Closes what is open the way a player would, the main window last.
    void closeAll() {
        // One window is closed per step, from the top down: a popup, then a modal window, then the
        // main window. The following step looks again at what is open.
        if (QWidget* p = QApplication::activePopupWidget()) {
            note("close " + describe(p));
            p->close();
            return;
        }
        // The main window may itself be modal; it is left to the branch below, which records that
        // closing was requested.
        if (QWidget* m = QApplication::activeModalWidget(); m && m != main_) {
            note("close " + describe(m));
            closeWindow(m);
            return;
        }
        if (!closeSent_) {
            closeSent_ = true;
            note("close the main window");
            closeWindow(main_);
            return;
        }
        if (++afterClose_ == stepsAfterClose && !report_.failed()) {
            report_.fail("closing the main window did not end the program");
            QCoreApplication::exit(1);
        }
    }

    // As the window system's close button: QWindow::close() goes through the platform, so a
    // window blocked by a modal one refuses it as it would for a player.
    static void closeWindow(QWidget* w) {
        if (QWindow* h = w->windowHandle()) h->close();
    }

    void checkCommon() {
        const QWidgetList all = QApplication::topLevelWidgets();
        // Hidden widgets count as well, since a program that makes a new window each time may
        // merely hide the old ones. The 41st widget is the first to fail, and the message lists
        // how many there are of each kind.
        if (all.size() > mostWindows) {
            QMap<QString, int> kinds;
            for (QWidget* w : all) ++kinds[QString::fromStdString(describe(w))];
            std::string s;
            for (auto it = kinds.begin(); it != kinds.end(); ++it)
                s += " " + it.key().toStdString() + " x" + std::to_string(it.value());
            report_.fail(std::to_string(all.size()) + " top-level widgets pile up:" + s);
        }
        QMap<QString, int> shown;
        for (QWidget* w : all) {
            if (!w->isVisible() || !isRealWindow(w)) continue;
            const QString kind = QString::fromStdString(describe(w));
            // Testing for exactly 2 reports a kind once per check, however many more of its
            // windows are shown.
            if (++shown[kind] == 2) report_.fail("two windows " + kind.toStdString() + " shown");
        }
    }

    // A popup takes the input before a modal window, and a modal window blocks the others, so the
    // choice follows that order. The random pick is left for when neither is open. Its sort has no
    // ties, because checkCommon() has just failed any two shown windows with the same description.
    QWidget* targetWindow() {
        if (QWidget* p = QApplication::activePopupWidget()) return p;
        if (QWidget* m = QApplication::activeModalWidget()) return m;
        std::vector<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && isRealWindow(w)) shown.push_back(w);
        if (shown.empty()) return main_;
        // Sorted, so the choice does not depend on where Qt keeps its widgets.
        std::sort(shown.begin(), shown.end(),
                  [](QWidget* a, QWidget* b) { return describe(a) < describe(b); });
        return shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(rng_)];
    }

    QPoint targetPoint(QWidget* window, std::string& where) {
        std::vector<QWidget*> parts;
        for (QWidget* k : window->findChildren<QWidget*>())
            if (k->isVisible() && !k->isWindow() && k->width() > 0 && k->height() > 0)
                parts.push_back(k);
        // Three times in four a visible child is the target, otherwise any point of the window,
        // which also reaches gaps between children. Without children no number is drawn for this
        // choice.
        if (!parts.empty() && std::uniform_int_distribution<int>(0, 3)(rng_) != 0) {
            QWidget* k =
                parts[std::uniform_int_distribution<std::size_t>(0, parts.size() - 1)(rng_)];
            // The event goes to the top-level window, so the point is converted to its
            // coordinates. What lies on top there gets the click, which need not be the child
            // chosen.
            const QPoint p = k->mapTo(window, in(rng_, k->rect()));
            where = describe(k);
            return p;
        }
        where = "the window";
        return in(rng_, window->rect());
    }

    // Input as the window system delivers it, one event at a time: QTest's functions let
    // events run after each, and the monkey's next step would then run inside the last.
    void click(QWindow* window, Qt::MouseButton button, QPoint p, bool twice) {
        // A press may make the program delete this window. The guarded pointer then turns null and
        // the remaining events are dropped.
        const QPointer<QWindow> w(window);
        const QPointF global = window->mapToGlobal(QPointF(p));
        const auto send = [&](QEvent::Type kind, Qt::MouseButtons held) {
            if (w) qt_handleMouseEvent(w, QPointF(p), global, held, button, kind, {}, time_);
        };
        // From time 1000, a double click presses at 1010 and 1020 and leaves 2020, so the next
        // click comes at 2030. The 10 ms gap makes Qt see a double click, the 1010 ms gap does
        // not.
        for (int n = twice ? 2 : 1; n > 0; --n) {
            time_ += 10;
            send(QEvent::MouseButtonPress, button);
            send(QEvent::MouseButtonRelease, {});
        }
        time_ += 1000;  // the next click is a click of its own, not the second of a double
    }

    static void press(QWindow* window, const Keystroke& t) {
        const QPointer<QWindow> w(window);
        const auto send = [&](QEvent::Type kind, int keyCode, Qt::KeyboardModifiers mods,
                              const QString& text) {
            if (w) qt_handleKeyEvent(w, kind, keyCode, mods, text);
        };
        // Table entries have at most one modifier, so the first match is enough. For Alt+a the
        // sequence is Alt down, A down, A up, Alt up; the press of Alt does not carry the modifier
        // yet, its release still does.
        const int modifierKey = t.mods & Qt::AltModifier       ? Qt::Key_Alt
                                : t.mods & Qt::ShiftModifier   ? Qt::Key_Shift
                                : t.mods & Qt::ControlModifier ? Qt::Key_Control
                                                               : 0;
        if (modifierKey) send(QEvent::KeyPress, modifierKey, {}, {});
        send(QEvent::KeyPress, t.key, t.mods, t.text);
        send(QEvent::KeyRelease, t.key, t.mods, t.text);
        if (modifierKey) send(QEvent::KeyRelease, modifierKey, t.mods, {});
    }

    void playEvent() {
        QWidget* window = targetWindow();
        QWindow* h = window->windowHandle();
        if (!h) return;
        // Out of 100: 40 left clicks, 10 right clicks, 7 double clicks, 31 keys and 12 menu
        // commands. A menu command that finds nothing to trigger becomes a key.
        const int kind = std::uniform_int_distribution<int>(0, 99)(rng_);
        const std::string name = describe(window) + ": ";
        if (kind < 57) {
            std::string where;
            const QPoint p = targetPoint(window, where);
            const std::string place =
                where + " at " + std::to_string(p.x()) + "," + std::to_string(p.y());
            if (kind < 40) {
                note(name + "left click on " + place);
                click(h, Qt::LeftButton, p, false);
            } else if (kind < 50) {
                note(name + "right click on " + place);
                click(h, Qt::RightButton, p, false);
            } else {
                note(name + "double click on " + place);
                // Set before the click, because a dialog opened by it runs steps, and so checks,
                // before click() returns.
                report_.presses = 2;
                click(h, Qt::LeftButton, p, true);
            }
            return;
        }
        if (kind < 88 || !menuCommand(window, name)) {
            const Keystroke& t = keystrokes_[std::uniform_int_distribution<std::size_t>(
                0, keystrokes_.size() - 1)(rng_)];
            note(name + "key " + t.name);
            press(h, t);
        }
    }

    // Returns false if nothing was triggered, for instance when the window has no menu bar, and
    // the caller plays a key instead.
    bool menuCommand(QWidget* window, const std::string& name) {
        std::vector<QAction*> commands;
        // Descends into submenus and gathers the commands at their ends. A hidden or disabled
        // submenu is skipped with everything below it. The std::function is there so that the
        // lambda can call itself.
        std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& list) {
            for (QAction* a : list) {
                if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
                if (a->menu()) {
                    collect(a->menu()->actions());
                } else {
                    commands.push_back(a);
                }
            }
        };
        for (QMenuBar* bar : window->findChildren<QMenuBar*>()) collect(bar->actions());
        // A command that ended the program before comes seldom, so that a run plays long.
        if (std::uniform_int_distribution<int>(0, 9)(rng_) != 0) {
            std::erase_if(commands,
                          [this](QAction* a) { return endingCommands_.contains(a->text()); });
        }
        if (commands.empty()) return false;
        QAction* a =
            commands[std::uniform_int_distribution<std::size_t>(0, commands.size() - 1)(rng_)];
        // Copied before the trigger, which may delete the action along with its window. The text
        // also still matches after a restart, when the actions are new objects.
        const QString text = a->text();
        note(name + "menu " + text.toStdString());
        a->trigger();
        if (!main_ || !main_->isVisible()) endingCommands_.insert(text);
        return true;
    }

    const MonkeyEntry& entry_;
    std::uint64_t events_;
    std::mt19937 rng_;
    // Declared before program_, as are the clock and the folder, and so destroyed after it. If a
    // start fails, the program is still alive when this object goes, and its window may refer to
    // them.
    CountingRandom random_;
    kit::FakeClock clock_;
    QTemporaryDir directory_;
    std::vector<Keystroke> keystrokes_;
    std::unique_ptr<MonkeyProgram> program_;
    QPointer<QWidget> main_;
    MonkeyReport report_;
    MonkeyResult result_;
    std::deque<std::string> history_;
    QTimer watchdog_;
    bool closeSent_ = false;
    int afterClose_ = 0;
    int generation_ = 0;
    int depth_ = 0;  // events whose handlers are running, this step's among them
    const bool trace_ = std::getenv("MONKEY_TRACE") != nullptr;  // every event to stderr
    QSet<QString> endingCommands_;                               // commands that ended the program
    int time_ = 1000;                                            // the input's timestamps, in ms
};

}  // namespace

float CountingRandom::Zufallszahl() {
    ++draws_;
    // splitmix64: the top 24 bits make a float in [0, 1).
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The shift leaves 24 bits, which a float holds exactly, so nothing rounds up to 1: the
    // largest value is 16777215 / 16777216.
    return static_cast<float>(z >> 40) * 0x1p-24f;
}

// Records the failure and returns, so a check goes on and may add more; step() looks at the list
// after the checks.
void MonkeyReport::fail(const std::string& why) {
    failures_.push_back(why);
}

MonkeyRegistration::MonkeyRegistration(const char* name, MonkeyFactory factory) {
    registry().push_back({name, std::move(factory)});
}

const std::vector<MonkeyEntry>& monkeyPrograms() {
    return registry();
}

// The Monkey is a temporary that is gone by the end of its statement, so messages from tearing it
// down still pass the filter. The handler is kept in a global, so runs must not overlap.
MonkeyResult runMonkey(const MonkeyEntry& program, std::uint32_t seed, std::uint64_t events) {
    qtHandler = qInstallMessageHandler(filterMessage);
    MonkeyResult r = Monkey(program, seed, events).run();
    qInstallMessageHandler(qtHandler);
    return r;
}

// An unreadable or malformed file ends the check with one failure, as its values mean nothing
// then. Otherwise each differing field is reported separately.
void expectSoundFile(MonkeyReport& report, const kit::Statistiklayout& layout,
                     const QString& directory, const kit::Spielstand& expected, FileCheck check) {
    const auto name = layout.datei;
    QFile f(directory + "/" +
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    if (!f.open(QIODevice::ReadOnly)) {
        report.fail("the statistics file cannot be read");
        return;
    }
    // Opened without text mode, the file comes back byte for byte, and line endings take part in
    // the comparison below.
    const QByteArray bytes = f.readAll();
    const std::string text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    kit::Spielstand fromFile;
    const auto& fields = layout.felder;
    // Reading back the right number of fields is not enough: the values are written out again and
    // must give the same text, which also catches extra text or a number spelled differently.
    if (kit::statistik_lesen(text, fromFile, layout) != static_cast<int>(fields.size()) ||
        kit::statistik_text(fromFile, layout) != text) {
        report.fail("the statistics file is not in the exact format: " + text);
        return;
    }
    for (const kit::Statistikfeld field : fields) {
        const bool isCounter = field == &kit::Spielstand::gewonnene_partien ||
                               field == &kit::Spielstand::verlorene_partien ||
                               field == &kit::Spielstand::remis_partien ||
                               field == &kit::Spielstand::ausgleich_partien;
        if (check == FileCheck::counters && !isCounter) continue;
        if (fromFile.*field != expected.*field) {
            std::ostringstream s;
            s << "the statistics file holds " << fromFile.*field << " where the game had "
              << expected.*field << ": " << text;
            report.fail(s.str());
        }
    }
}
