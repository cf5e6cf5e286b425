#pragma once

// The language the programs show. Every text is held in German; the other languages are the
// catalogues brenk-games_<language>.qm (translations/, built by lrelease), which one
// QTranslator loads. Qt's own texts (a text box's context menu, a standard button, "Ctrl+N")
// follow with Qt's catalogue of the same language. Installing or removing a translator sends
// every widget Qt's LanguageChange; the windows also set their captions again themselves
// when the language command switches, so a switch changes every text at once.

#include <QString>
#include <QStringList>
#include <string_view>

#include "common/regeln/text.h"

namespace kit {

// A marked text in the language shown; a text the catalogue lacks shows in German.
QString translated(const char* deutsch);
QString translated(const Katalogtext& text);
QString translated(std::string_view deutsch);

// A marked text in the language `code`, whatever is shown (a window that must fit both the
// language shown and the one a switch shows measures both); German is the text itself.
QString translatedIn(const QString& code, const Katalogtext& text);

// The language shown ("de", "en", ...), and whether it is German.
QString language();
bool languageIsGerman();

// Shows `code` from now on: its catalogue from `folder` (default: the programs' own), Qt's
// catalogue of the same language from Qt's. German, the texts' own, needs none; a language
// without a catalogue there shows German and returns false.
bool setLanguage(const QString& code, const QString& folder = QString());

// The language a program starts in: the first of the desktop's languages it has a catalogue
// for, chosen once by setUpApplication.
QString startLanguage();
void setUpLanguage();

// The player's languages as the desktop gives them, first choice first: LANGUAGE (a list),
// then the first of LC_ALL, LC_MESSAGES, LANG that is set. Values as the environment has
// them ("en_US.UTF-8").
QStringList desktopLanguages();

// The language to start in, from those wishes and the catalogues there are: the first wish
// that is German or has one. No wish, or "C"/"POSIX" before any other: German; wishes of
// which none has a catalogue: English.
QString chooseLanguage(const QStringList& wishes, const QStringList& catalogues);

// The languages with a catalogue in the programs' folder (German is not among them).
QStringList catalogueLanguages();
// Where the catalogues are: beside the programs' data when installed, else the build's.
QString translationsFolder();

// The language entry's switch: German and the start language, or English when that is
// German; its caption names the language a click switches to.
QString switchTarget();
// `deutsch`: the entry's German caption ("&englisch"), whose disambiguation the caption that
// names German shares.
QString switchCaption(const Katalogtext& deutsch = "&englisch");

}  // namespace kit
