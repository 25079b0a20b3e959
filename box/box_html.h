#pragma once

#include "box/box_score.h"

#include <functional>
#include <string>

// The box score as HTML: the line score, each team's batting and pitching
// tables and the notes, every name escaped.
//
// boxScoreSection is the box alone, a <section> for a page of one's own;
// boxScorePage a whole self-contained page (its style inline, no script, no
// font or file fetched), readable on a phone's width and when printed.
std::string boxScoreSection(const BoxScore& box);
std::string boxScorePage(const BoxScore& box);

// The line score as a table: `caption` (markup, may be empty) above it, each
// team's row headed by teamCell(its name in the file's code page), which
// escapes it.
std::string lineScoreHtml(const BoxScore& box, const std::string& caption,
                          const std::function<std::string(const std::string&)>& teamCell);

// The style boxScoreSection's markup is drawn with, for pages that hold it.
extern const char* const kBoxScoreStyle;
