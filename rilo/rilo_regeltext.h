#pragma once

#include <string>

namespace rilo {

// The rules of Rilo as the rules window shows them, in German (Tysk) or English: lines ended
// by CR LF, empty lines between paragraphs. Built anew at every paint, so it follows the
// language switch.
std::string rilo_regeltext(bool Tysk);

}  // namespace rilo
