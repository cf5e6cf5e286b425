#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/regeln/text.h"

namespace zantor {

// A line of the rules; every line of text starts with a blank, "" is an empty line. A line
// marked `weiter` goes on with the sentence of the line before it.
struct Regelzeile {
    std::string_view text;
    bool weiter = false;
};

// The rules in German, marked for the catalogues: lines separated by LF.
extern const char* const Regeltext_deutsch;

// The rules as the rules window prints them where its font allows, line by line; the views
// point into `text`.
std::vector<Regelzeile> Regeltext(std::string_view text = Regeltext_deutsch);

// The lines to print in a window `breite` wide. A paragraph whose lines all fit keeps them
// as they are; one with a line that is too wide is broken anew at blanks, so no stub lines
// are left, and each of its lines starts with a blank too. A single word wider than the
// window stands alone on its line. `breite_von` measures a text in the units of `breite`.
std::vector<std::string> Regelzeilen(double breite,
                                     const std::function<double(std::string_view)>& breite_von,
                                     std::string_view text = Regeltext_deutsch);

}  // namespace zantor
