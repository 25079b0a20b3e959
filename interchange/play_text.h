#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The grammar of a Retrosheet play ("64(1)3/GDP.3-H(NR);2-3", "K+SB2",
// "S9/L9S.2-H(UR);1-3"): the basic play, its modifiers after '/', and the
// runner advances after '.'. Bases are numbered 0 (the batter) to 3; a
// runner going to 4 scores.

enum class BatterPlay {
    None, // a play on the runners only (stolen base, wild pitch, ...)
    FieldedOut,
    Strikeout,
    Single,
    Double,
    Triple,
    HomeRun,
    Walk,
    IntentionalWalk,
    HitByPitch,
    Error,
    FieldersChoice,
    Interference,
    FoulError, // a dropped foul fly: the at-bat goes on
    NoPlay,    // a record that only carries a substitution's place
};

enum class RunnerPlay {
    StolenBase,
    CaughtStealing,
    PickedOff,
    PickoffCaughtStealing,
    WildPitch,
    PassedBall,
    Balk,
    Indifference,
    OtherAdvance,
    Error, // K+E2: a misplay on a runner after the strikeout
};

struct RunnerEvent {
    RunnerPlay kind = RunnerPlay::OtherAdvance;
    // Stolen base, caught stealing: the base tried (2..4); pickoff: the
    // runner's base (1..3); 0 for the others.
    int base = 0;
    std::string fielders; // "26", "1E3"
};

// One runner's move written after '.': "1-3", "2XH(92)", "B-2(E8/TH)".
struct Advance {
    int from = 0;
    int to = 1;
    bool tagged = false; // written with X
    // A tagged runner is out when one of the fielding notes credits the
    // putout ("1X2(54)(E5/TH)": out, the throw was wild); he is safe when
    // every note is an error ("2XH(E2)").
    bool putOut = false;
    std::string fielders;
    bool error = false;
    std::string erring;        // each fielder charged with an error, in order ("54")
    bool unearned = false;     // (UR)
    bool teamUnearned = false; // (TUR)
    bool noRbi = false;        // (NR)
    bool rbi = false;          // (RBI)
    bool wildPitch = false;    // (WP)
    bool passedBall = false;   // (PB)
};

// A putout written in a fielded out: the runner marked "(1)", or the batter
// when the chain ends without a mark.
struct FieldedPutout {
    int runner = 0;
    std::string fielders;
    bool error = false; // "5E3": the throw was dropped, the runner is safe
};

struct Play {
    BatterPlay batter = BatterPlay::None;
    std::string fielders; // the fielder of a hit or error ("7"), or the out's chain
    std::vector<FieldedPutout> putouts;
    std::vector<RunnerEvent> runnerEvents;
    std::vector<std::string> modifiers;
    std::vector<Advance> advances;
    std::string location;  // "78XD", "5S"; empty when none is given
    char trajectory = ' '; // G, L, F, P or blank
    bool sacrificeHit = false;
    bool sacrificeFly = false;
    bool doublePlay = false;
    bool groundDoublePlay = false;
    bool triplePlay = false;
    bool bunt = false;
    bool foul = false;
};

// Empty with `error` set when the text is not a play.
std::optional<Play> parsePlay(std::string_view text, std::string& error);

// True when the play ends the batter's turn at the plate.
bool endsPlateAppearance(const Play& play);

// What a play did to the batter and the runners on base.
struct RunnerFate {
    bool present = false; // a runner stood on this base (always for the batter)
    int to = 0;           // the base he ended on (4 scored); his own base when he stayed
    bool out = false;
    std::string fielders; // those who put him out, or who erred
    bool rbi = false;     // his run is batted in
    bool unearned = false;
    bool explicitMove = false; // the play names his move
};

struct PlayOutcome {
    std::array<RunnerFate, 4> fate; // [0] the batter, [1..3] the runners
    int outs() const;
    int runs() const;
    int rbi() const;
};

// The fate of everyone on the play, given who stands on first, second and
// third (`occupied[1..3]`). The batter's fate is meaningful only when the
// play ends his plate appearance or moves him (a strikeout he reaches on).
PlayOutcome resolvePlay(const Play& play, const std::array<bool, 4>& occupied);
