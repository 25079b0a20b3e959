#pragma once

#include <string>
#include <string_view>

// Text from a game or team file on its way into HTML or SVG: the five
// characters markup gives a meaning (& < > " ') are written as entities, so
// a name such as "<script>" is shown as written and runs nothing. `utf8` is
// already UTF-8; control bytes other than tab and line breaks are dropped.
std::string htmlEscaped(std::string_view utf8);
