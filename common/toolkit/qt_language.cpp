#include "qt_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <map>
#include <memory>
#include <string>

namespace kit {

namespace {

const QString Deutsch = QStringLiteral("de");
const QString Englisch = QStringLiteral("en");
const QString Katalogname = QStringLiteral("brenk-games_");

struct Sprachstand {
    QString sprache = Deutsch;
    QString start = Deutsch;
    // Removed before the next one is installed; owned here, not by the application, so a
    // switch never leaves two of ours installed.
    std::unique_ptr<QTranslator> spiele;
    std::unique_ptr<QTranslator> qt;
};

Sprachstand& stand() {
    static Sprachstand s;
    return s;
}

// "en_US.UTF-8@euro" -> "en". By hand: a regular expression here would load and compile
// PCRE at every start (half a megabyte of it in memory) for four characters.
QString sprachteil(const QString& wunsch) {
    qsizetype ende = 0;
    while (ende < wunsch.size() && !QStringView(u"_.@-").contains(wunsch[ende])) ++ende;
    return wunsch.left(ende).toLower();
}

void entfernen(std::unique_ptr<QTranslator>& t) {
    if (!t) return;
    QCoreApplication::removeTranslator(t.get());
    t.reset();
}

std::unique_ptr<QTranslator> laden(const QString& datei, const QString& ordner) {
    auto t = std::make_unique<QTranslator>();
    if (!t->load(datei, ordner)) return nullptr;
    QCoreApplication::installTranslator(t.get());
    return t;
}

}  // namespace

QString translated(const char* deutsch) {
    if (!deutsch || !*deutsch) return QString();
    return QCoreApplication::translate(Textkontext, deutsch);
}

QString translated(const Katalogtext& text) {
    if (text.leer()) return QString();
    return QCoreApplication::translate(Textkontext, text.deutsch, text.zusatz);
}

QString translated(std::string_view deutsch) {
    // The catalogue is searched by a terminated string; a view need not end in one.
    return translated(std::string(deutsch).c_str());
}

QString translatedIn(const QString& code, const Katalogtext& text) {
    if (text.leer()) return QString();
    // One translator a language, kept for the run, never installed.
    static std::map<QString, std::unique_ptr<QTranslator>> kataloge;
    auto& t = kataloge[code];
    if (!t && code != Deutsch) {
        t = std::make_unique<QTranslator>();
        if (!t->load(Katalogname + code, translationsFolder())) t.reset();
    }
    const QString gefunden = t ? t->translate(Textkontext, text.deutsch, text.zusatz) : QString();
    return gefunden.isNull() ? QString::fromUtf8(text.deutsch) : gefunden;
}

QString language() {
    return stand().sprache;
}

bool languageIsGerman() {
    return stand().sprache == Deutsch;
}

bool setLanguage(const QString& code, const QString& folder) {
    Sprachstand& s = stand();
    entfernen(s.spiele);
    entfernen(s.qt);
    bool da = true;
    if (code != Deutsch) {
        s.spiele = laden(Katalogname + code, folder.isEmpty() ? translationsFolder() : folder);
        da = s.spiele != nullptr;
    }
    s.sprache = da ? code : Deutsch;
    // Qt's own texts are English without a catalogue; without the translation package Qt
    // stays English, and the game itself is unaffected.
    if (s.sprache != Englisch)
        s.qt = laden(QStringLiteral("qtbase_") + sprachteil(s.sprache),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return da;
}

QString startLanguage() {
    return stand().start;
}

void setUpLanguage() {
    stand().start = chooseLanguage(desktopLanguages(), catalogueLanguages());
    setLanguage(stand().start);
}

QStringList desktopLanguages() {
    QStringList wuensche;
    const QString liste = qEnvironmentVariable("LANGUAGE");
    for (const QString& w : liste.split(QLatin1Char(':'), Qt::SkipEmptyParts)) wuensche << w;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString w = qEnvironmentVariable(name);
        if (!w.isEmpty()) {
            wuensche << w;
            break;
        }
    }
    return wuensche;
}

QString chooseLanguage(const QStringList& wishes, const QStringList& catalogues) {
    if (wishes.isEmpty()) return Deutsch;
    for (const QString& w : wishes) {
        const QString s = sprachteil(w);
        // A C locale before any language: the player set none.
        if (s == QLatin1String("c") || s == QLatin1String("posix")) return Deutsch;
        if (s == Deutsch || catalogues.contains(s)) return s;
    }
    return Englisch;
}

QStringList catalogueLanguages() {
    QStringList sprachen;
    const QDir ordner(translationsFolder());
    // The names picked by hand, as the wildcard "brenk-games_*.qm" would (in any case): a
    // name filter is matched by a regular expression.
    const QString endung = QStringLiteral(".qm");
    for (const QString& datei : ordner.entryList(QDir::Files))
        if (datei.size() >= Katalogname.size() + endung.size() &&
            datei.startsWith(Katalogname, Qt::CaseInsensitive) &&
            datei.endsWith(endung, Qt::CaseInsensitive))
            sprachen << datei.mid(Katalogname.size()).chopped(3);
    return sprachen;
}

QString translationsFolder() {
    // Installed: share/brenk-games/translations beside the programs' bin/ or games/ folder.
    const QString installiert = QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../share/brenk-games/translations");
    if (QFileInfo(installiert).isDir()) return QDir::cleanPath(installiert);
    return QStringLiteral(BRENK_BUILD_TRANSLATIONS);
}

QString switchTarget() {
    if (!languageIsGerman()) return Deutsch;
    return startLanguage() == Deutsch ? Englisch : startLanguage();
}

QString switchCaption(const Katalogtext& deutsch) {
    if (!languageIsGerman()) {
        static constexpr const char* Deutsch_zurueck = QT_TRANSLATE_NOOP("brenk", "&deutsch");
        return translated(Katalogtext{Deutsch_zurueck, deutsch.zusatz});
    }
    const QString ziel = switchTarget();
    if (ziel == Englisch) return QString::fromUtf8(deutsch.deutsch);
    return QLatin1Char('&') + QLocale(ziel).nativeLanguageName();
}

}  // namespace kit
