#pragma once

#include <string>

namespace murrin {

// The rules of Murrin as the rules window shows them: German in both languages, lines ended
// by CR LF, beginning with an empty line.
std::string murrin_regeltext();

}  // namespace murrin
