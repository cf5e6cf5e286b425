#pragma once

#include <string>
#include <string_view>

#include "common/regeln/text.h"

namespace velmor {

// The rules text in German, marked for the catalogues.
extern const char* const Regeltext_deutsch;

// The rules as the rules window shows them (`text`: the rules in the language shown): every
// line ended by CR LF.
std::string velmor_regeltext(std::string_view text = Regeltext_deutsch);

}  // namespace velmor
