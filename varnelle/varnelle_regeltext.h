#pragma once

#include <string>

namespace varnelle {

// The rules as the rules window shows them: lines separated by CR LF, an empty line between
// paragraphs.
std::string varnelle_regeltext();

}  // namespace varnelle
