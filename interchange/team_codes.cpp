/*
 * Derives three-character club codes from the letters of the names, first by prefix, then by
 * initials when clubs share that prefix, and last by number when the code is already taken.
 */
#include "interchange/team_codes.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace {

std::string upperLetters(const std::string& text) {
    std::string letters;
    for (const char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return letters;
}

// "NYY" from "New York Yankees"; "CCU" from "Chicago Cubs": a word's first
// letter each, filled from the last word.
std::string initialsOf(const std::string& name) {
    std::vector<std::string> words;
    std::istringstream in(name);
    for (std::string word; in >> word;) {
        if (const std::string letters = upperLetters(word); !letters.empty()) {
            words.push_back(letters);
        }
    }
    std::string code;
    for (const std::string& word : words) {
        code += word.front();
    }
    if (!words.empty()) {
        code += words.back().substr(1);
    }
    // Cuts as well as pads: "New York Yankees" builds "NYYANKEES" and keeps "NYY", while a name
    // without letters gives "XXX".
    code.resize(3, 'X');
    return code;
}

} // namespace

std::string teamCodeFor(const std::string& name) {
    std::string code = upperLetters(name).substr(0, 3);
    code.resize(3, 'X');
    return code;
}

std::map<std::string, std::string> teamCodesFor(const std::vector<std::string>& names) {
    // The set drops repeated names, which would otherwise count as sharing with themselves, and
    // fixes the order in which codes are handed out.
    const std::set<std::string> clubs(names.begin(), names.end());
    std::map<std::string, int> sharing;
    for (const std::string& club : clubs) {
        ++sharing[teamCodeFor(club)];
    }
    std::map<std::string, std::string> codes;
    std::set<std::string> taken;
    for (const std::string& club : clubs) {
        const std::string plain = teamCodeFor(club);
        std::string code = sharing[plain] > 1 ? initialsOf(club) : plain;
        for (int n = 1; taken.count(code) != 0; ++n) {
            const std::string number = std::to_string(n);
            // The number takes the place of the last letters, so "CHI" becomes "CH1" and, at ten,
            // "C10".
            code = plain.substr(0, 3 - std::min<std::size_t>(number.size(), 2)) + number;
        }
        taken.insert(code);
        codes[club] = code;
    }
    return codes;
}
