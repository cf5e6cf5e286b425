#pragma once

#include <string>

namespace kastun {

// The rules window's text, German in both languages; lines end with CR LF.
std::string kastun_regeltext();

}  // namespace kastun
