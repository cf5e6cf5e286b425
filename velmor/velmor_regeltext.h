#pragma once

#include <string>

namespace velmor {

// The rules window's text; every line ends with CR LF.
std::string velmor_regeltext();

}  // namespace velmor
