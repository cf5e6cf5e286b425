#pragma once

// Qt's own texts (a text box's context menu, a standard button) in the game's language: the
// German Qt translation while the captions are German, Qt's English otherwise. Every program
// starts German (setUpApplication); a language switch calls it with the new language.

namespace kit {

void setQtLanguage(bool Tysk);

}  // namespace kit
