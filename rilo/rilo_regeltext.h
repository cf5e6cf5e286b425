#pragma once

#include <string>
#include <string_view>

#include "common/regeln/text.h"

namespace rilo {

// The rules text in German, marked for the catalogues.
extern const char* const Regeltext_deutsch;

// The rules of Rilo as the rules window shows them (`text`: the rules in the language
// shown): lines ended by CR LF, empty lines between paragraphs, a line of "=" alone drawn
// as a line of equals signs.
std::string rilo_regeltext(std::string_view text = Regeltext_deutsch);

}  // namespace rilo
