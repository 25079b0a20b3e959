/*
 * Turns one box score into lines and pages for a fixed-pitch printout. boxPrintColumns measures
 * the text of boxScoreText without its notes; that width can then go to boxPrintLines, which wraps
 * the full text, and boxPrintPages parts the result at its blank lines. Nothing is kept between
 * the calls.
 */
#include "box/box_print_layout.h"

#include "box/box_text.h"

#include <algorithm>

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    // A closing newline adds no empty line at the end, but blank lines inside the text stay, since
    // paging needs them.
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        if (end == std::string::npos) {
            lines.push_back(text.substr(from));
            break;
        }
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte where character `n` of `text` starts (the size when shorter).
std::size_t byteOfCharacter(const std::string& text, int n) {
    // With "aéb" in UTF-8 and n = 2, é takes bytes 1 and 2 and is counted once, so the result is
    // byte 3.
    std::size_t at = 0;
    for (int counted = 0; at < text.size(); ++at) {
        if (!continuationByte(text[at]) && counted++ == n) {
            return at;
        }
    }
    return text.size();
}

} // namespace

int characterCount(const std::string& text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return !continuationByte(c); }));
}

int boxPrintColumns(const BoxScore& box, int atLeast) {
    // Works on a copy without the notes, since one long note would otherwise set the width of the
    // whole page.
    BoxScore tables = box;
    tables.notes.clear();
    int widest = atLeast;
    for (const std::string& line : linesOf(boxScoreText(tables))) {
        widest = std::max(widest, characterCount(line));
    }
    return widest;
}

std::vector<std::string> boxPrintLines(const BoxScore& box, int columns, int indent) {
    std::vector<std::string> out;
    const std::string margin(static_cast<std::size_t>(std::max(0, indent)), ' ');
    for (std::string line : linesOf(boxScoreText(box))) {
        // Where a piece's own words start: after the indent of a continuation.
        std::size_t wordsFrom = 0;
        while (characterCount(line) > columns) {
            // The first character that no longer fits. A space right there is still a good break,
            // as it is dropped and leaves exactly `columns` characters.
            const std::size_t limit = byteOfCharacter(line, columns);
            std::size_t space = line.rfind(' ', limit);
            // A space inside the margin is no break: it would give off a blank piece and leave the
            // same line to wrap again.
            if (space == std::string::npos || space <= wordsFrom) {
                // A word wider than the page runs over it, alone on its line.
                space = line.find(' ', limit);
                if (space == std::string::npos) {
                    break;
                }
            }
            out.push_back(line.substr(0, space));
            line = margin + line.substr(space + 1);
            wordsFrom = margin.size();
        }
        out.push_back(line);
    }
    return out;
}

std::vector<std::vector<std::string>> boxPrintPages(const std::vector<std::string>& lines,
                                                    int linesPerPage) {
    const std::size_t perPage = static_cast<std::size_t>(std::max(1, linesPerPage));
    std::vector<std::vector<std::string>> blocks;
    // True at the start so that the first line with words opens a block before blocks.back() is
    // used.
    bool blankBefore = true;
    for (const std::string& line : lines) {
        const bool blank = line.find_first_not_of(' ') == std::string::npos;
        if (!blank) {
            if (blankBefore) {
                blocks.emplace_back();
            }
            blocks.back().push_back(line);
        }
        blankBefore = blank;
    }

    std::vector<std::vector<std::string>> pages(1);
    for (const std::vector<std::string>& block : blocks) {
        std::vector<std::string>* page = &pages.back();
        const std::size_t separator = page->empty() ? 0 : 1;
        // With 10 lines a page, 6 used and a block of 4, the blank separator makes 11, so the
        // block moves on whole.
        if (page->size() + separator + block.size() > perPage && !page->empty() &&
            block.size() <= perPage) {
            page = &pages.emplace_back();
        } else if (!page->empty() && page->size() + 2 <= perPage) {
            // Room for the separator and at least one line. A block longer than a page also starts
            // here, then spills over in the loop below.
            page->emplace_back();
        } else if (!page->empty()) {
            page = &pages.emplace_back();
        }
        for (const std::string& line : block) {
            if (page->size() == perPage) {
                page = &pages.emplace_back();
            }
            page->push_back(line);
        }
    }
    return pages;
}
