#pragma once

#include <QString>

namespace varnelle {

// The rules as the rules window shows them: lines separated by CR LF, an empty line between
// paragraphs.
QString Regeltext();

}  // namespace varnelle
