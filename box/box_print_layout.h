#pragma once

#include "box/box_score.h"

#include <string>
#include <vector>

// The box score's text laid out for paper, in a fixed-pitch face: the
// tables as the newspaper's text has them and each note wrapped at the
// page's width, then the lines parted into pages.

// The width, in characters, the paper needs: the widest line of the tables,
// and never less than `atLeast` so a short box is not printed in a giant
// face.
int boxPrintColumns(const BoxScore& box, int atLeast);

// The box's lines at most `columns` characters wide where a space allows:
// a longer line breaks at its last space that fits and goes on indented
// `indent` spaces. Lines are UTF-8; widths count characters.
std::vector<std::string> boxPrintLines(const BoxScore& box, int columns, int indent = 4);

// The lines on pages of `linesPerPage` (at least 1): a run of lines between
// blank ones (a team's batting, its pitching, the notes) goes onto one page
// whenever it fits one, and no page starts with a blank line.
std::vector<std::vector<std::string>> boxPrintPages(const std::vector<std::string>& lines,
                                                    int linesPerPage);

// The characters of a UTF-8 text.
int characterCount(const std::string& text);
