/*
 * Turns each game file named on a command line into a box score and writes it to standard output
 * as text, HTML or JSON. runBox sorts the arguments into one output form and a list of files, then
 * reads, scores and prints the games one by one, holding a single game at a time. The JSON form is
 * nested to match the score: boxJson calls teamJson for each side, and that calls batterJson and
 * pitcherJson for its players. Stored names are Windows-1252 and are converted on the way, because
 * the JSON library throws on text that is not valid UTF-8.
 */
#include "box/box_html.h"
#include "box/box_score.h"
#include "box/box_text.h"
#include "commands.h"
#include "data/cp1252.h"
#include "data/game_file.h"

#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

// kvbtool box [--json|--html] GAME.gam...
//
// The box score of each game: the newspaper's text by default, one
// self-contained HTML page a game with --html, a JSON array of one object a
// game with --json. A game that cannot be read is named with its reason on
// standard error and the exit status is 1; the other games are still boxed.

namespace {

using nlohmann::ordered_json;

// An empty name becomes null, so a reader of the JSON can tell "nobody" from a name without
// comparing strings.
ordered_json nameOrNull(const std::string& name) {
    return name.empty() ? ordered_json(nullptr) : ordered_json(utf8FromCp1252(name));
}

ordered_json batterJson(const BoxBatter& b) {
    ordered_json positions = ordered_json::array();
    for (const PositionCode position : b.positions) {
        positions.push_back(std::string(positionShortName(position)));
    }
    // Every element is a pair that starts with a string, which is what makes the library build an
    // object here and not an array. ordered_json keeps the keys in the order written.
    return {{"name", utf8FromCp1252(b.name)},
            {"order", b.order},
            {"positions", positions},
            {"AB", b.AB},
            {"R", b.R},
            {"H", b.H},
            {"2B", b.doubles},
            {"3B", b.triples},
            {"HR", b.HR},
            {"RBI", b.RBI},
            {"BB", b.BB},
            {"IBB", b.IBB},
            {"SO", b.SO},
            {"SB", b.SB},
            {"CS", b.CS},
            {"SH", b.SH},
            {"SF", b.SF},
            {"HBP", b.HBP},
            {"GDP", b.GDP},
            {"PO", b.PO},
            {"A", b.A},
            {"E", b.E},
            {"starter", b.starter},
            {"note", nameOrNull(b.note)}};
}

ordered_json pitcherJson(const BoxPitcher& p) {
    // A zero decision gives an empty string; put through as a character it would be a string
    // holding a NUL. The outs go out twice, as a count and as the text inningsPitched makes of
    // them.
    return {{"name", utf8FromCp1252(p.name)},
            {"outs", p.outs},
            {"BF", p.BF},
            {"H", p.H},
            {"R", p.R},
            {"ER", p.ER},
            {"BB", p.BB},
            {"IBB", p.IBB},
            {"SO", p.SO},
            {"HR", p.HR},
            {"HBP", p.HBP},
            {"WP", p.WP},
            {"BK", p.BK},
            {"pitches", p.pitches},
            {"strikes", p.strikes},
            {"decision", p.decision != 0 ? std::string(1, p.decision) : std::string()},
            {"IP", inningsPitched(p.outs)},
            {"PO", p.PO},
            {"A", p.A},
            {"E", p.E}};
}

ordered_json teamJson(const BoxTeam& team) {
    ordered_json innings = ordered_json::array();
    // An inning without a value becomes null, which keeps it apart from an inning with 0 runs.
    for (const auto& runs : team.innings) {
        innings.push_back(runs ? ordered_json(*runs) : ordered_json(nullptr));
    }
    ordered_json batting = ordered_json::array();
    for (const BoxBatter& batter : team.batting) {
        batting.push_back(batterJson(batter));
    }
    ordered_json pitching = ordered_json::array();
    for (const BoxPitcher& pitcher : team.pitching) {
        pitching.push_back(pitcherJson(pitcher));
    }
    return {{"name", utf8FromCp1252(team.name)},
            {"innings", innings},
            {"R", team.R},
            {"H", team.H},
            {"E", team.E},
            {"LOB", team.LOB},
            {"DP", team.DP},
            {"batting", batting},
            {"pitching", pitching},
            {"TP", team.TP}};
}

ordered_json boxJson(const BoxScore& box) {
    // A date such as 2024-04-07 takes 10 characters and the terminator; snprintf cuts a longer one
    // off at the buffer's end.
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", box.year, box.month, box.day);
    ordered_json notes = ordered_json::array();
    for (const BoxNote& note : box.notes) {
        notes.push_back({{"heading", note.heading}, {"text", utf8FromCp1252(note.text)}});
    }
    return {{"file", box.file},
            {"date", date},
            {"field", nameOrNull(box.field)},
            {"visitor", teamJson(box.visitor)},
            {"home", teamJson(box.home)},
            {"decisions",
             {{"win", nameOrNull(box.win)},
              {"loss", nameOrNull(box.loss)},
              {"save", nameOrNull(box.save)}}},
            {"notes", notes}};
}

} // namespace

// When both --json and --html are given, the last one counts. An unknown option ends the run
// before any game is read or printed.
int runBox(const std::vector<std::string>& args) {
    enum class Face { Text, Json, Html } face = Face::Text;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            face = Face::Json;
        } else if (arg == "--html") {
            face = Face::Html;
        } else if (arg.starts_with("--")) {
            return fail("box: unknown option " + arg);
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        return fail("box: no game file given");
    }
    int status = 0;
    bool first = true;
    // The JSON array goes out a game at a time, laid out as dump(2) lays out
    // the whole: a season's documents held at once took most of the run.
    if (face == Face::Json) {
        std::cout << "[";
    }
    for (const std::string& path : files) {
        GameDocument game;
        ProgramValues values;
        // A failed read sets the exit status and leaves `first` alone, so the next game that can
        // be read still gets the right separator.
        if (const auto read = readGameFile(game, path, false, values); !read) {
            status = fail(read.reason());
            continue;
        }
        const BoxScore box = boxScoreOf(game, path);
        switch (face) {
        case Face::Json: {
            std::string object = boxJson(box).dump(2);
            // The object sits one level deep in the array, so every line of it moves two spaces
            // right. dump escapes line breaks inside strings, so each '\n' met here is layout.
            std::string indented = "  ";
            // An eighth more is an estimate for the added spaces; the string still grows if it
            // falls short.
            indented.reserve(object.size() + object.size() / 8);
            for (const char c : object) {
                indented += c;
                if (c == '\n') {
                    indented += "  ";
                }
            }
            // The comma goes before each game but the first, since it is not known whether a later
            // file will be readable.
            std::cout << (first ? "\n" : ",\n") << indented;
            break;
        }
        case Face::Html:
            std::cout << boxScorePage(box);
            break;
        case Face::Text:
            std::cout << (first ? "" : "\n") << boxScoreText(box);
            break;
        }
        first = false;
    }
    if (face == Face::Json) {
        // With no game printed the output is "[]"; otherwise the bracket needs a line of its own.
        std::cout << (first ? "]\n" : "\n]\n");
    }
    return status;
}
