#pragma once

#include "data/game_document.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The box score of one game: the line score, each team's batting and
// pitching lines and the notes under them, as a newspaper prints them.
// Every figure is counted by the season statistics' rules (accumulateSide):
// a batter's line here is his season line over this one game. Names are the
// game file's bytes (Windows-1252); the faces convert them where they write.

struct BoxBatter {
    std::string name;
    int order = 0;                       // place in the batting order, 1..20
    bool starter = true;                 // false: came in for someone in his place
    std::vector<PositionCode> positions; // in the order he played them
    // The newspaper's letter of a pinch hitter or runner ("a", "b", ...),
    // empty for anyone else, and what he did: "a-singled for Trout in the 8th".
    std::string noteLetter;
    std::string note;
    int AB = 0, R = 0, H = 0, doubles = 0, triples = 0, HR = 0, RBI = 0, BB = 0, IBB = 0, SO = 0,
        SB = 0, CS = 0, SH = 0, SF = 0, HBP = 0, GDP = 0, PO = 0, A = 0, E = 0;
};

struct BoxPitcher {
    std::string name;
    int outs = 0, BF = 0, H = 0, R = 0, ER = 0, BB = 0, IBB = 0, SO = 0, HR = 0, HBP = 0, WP = 0,
        BK = 0, pitches = 0, strikes = 0, PO = 0, A = 0, E = 0;
    char decision = 0; // 'W', 'L', 'S' or 0
};

struct BoxTeam {
    std::string name;
    // Runs of each half the team batted; nullopt for a half it did not bat
    // (the home team's bottom of the last inning when it led). While a game
    // is scored the home team's half still to come is not there yet: its
    // list is one shorter than the visitors'.
    std::vector<std::optional<int>> innings;
    int R = 0, H = 0, E = 0, LOB = 0, DP = 0, TP = 0;
    std::vector<BoxBatter> batting;   // batting order, each replacement under his place
    std::vector<BoxPitcher> pitching; // in order of appearance
    BoxBatter totals;                 // the team's sums of the batting lines
};

// One note under the box: its heading ("2B", "HR", "E", ...) and its text
// ("Trout (0 on, 2 out, 1st off Volquez); Pujols").
struct BoxNote {
    std::string heading;
    std::string text;
};

struct BoxScore {
    std::string file;
    int year = 0, month = 0, day = 0; // the game's date
    int startHour = 0, startMinute = 0;
    std::string field;
    std::vector<std::string> umpires;
    BoxTeam visitor;
    BoxTeam home;
    std::string win, loss, save; // the pitchers of record, empty when none
    std::vector<BoxNote> notes;  // each heading once, those with nothing left out
};

// The box of `game`, read from `file` (shown as given). A game with no
// at-bat yet has its teams and no lines.
BoxScore boxScoreOf(const GameDocument& game, std::string file);

// "5.2": whole innings and the outs of the last one, as baseball writes them.
std::string inningsPitched(int outs);
