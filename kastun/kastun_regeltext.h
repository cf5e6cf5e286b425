#pragma once

#include <string>
#include <string_view>

#include "common/regeln/text.h"

namespace kastun {

// The rules text in German, marked for the catalogues.
extern const char* const Regeltext_deutsch;

// The rules window's text (`text`: the rules in the language shown); lines end with CR LF.
std::string kastun_regeltext(std::string_view text = Regeltext_deutsch);

}  // namespace kastun
