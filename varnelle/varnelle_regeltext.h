#pragma once

#include <string>
#include <string_view>

#include "common/regeln/text.h"

namespace varnelle {

// The rules text in German, marked for the catalogues.
extern const char* const Regeltext_deutsch;

// The rules as the rules window shows them (`text`: the rules in the language shown): lines
// separated by CR LF, an empty line between paragraphs.
std::string varnelle_regeltext(std::string_view text = Regeltext_deutsch);

}  // namespace varnelle
