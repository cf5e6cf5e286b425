#pragma once

#include <string>
#include <string_view>

#include "common/regeln/text.h"

namespace murrin {

// The rules text in German, marked for the catalogues.
extern const char* const Regeltext_deutsch;

// The rules of Murrin as the rules window shows them (`text`: the rules in the language
// shown): lines ended by CR LF, beginning with an empty line.
std::string murrin_regeltext(std::string_view text = Regeltext_deutsch);

}  // namespace murrin
