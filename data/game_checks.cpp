#include "data/game_checks.h"

#include "data/play_codes.h"

namespace {

using Fault = std::optional<std::string>;

std::string n(int value) {
    return std::to_string(value);
}

bool within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

// "the visitors'", "the home team's"
std::string whoseOf(Side side) {
    return side == Side::Home ? "the home team's" : "the visitors'";
}

template <typename Code> bool knownCode(Code code, Code highest) {
    return within(static_cast<int>(code), 0, static_cast<int>(highest));
}

// `which` makes the player's name for a refusal, as AtBatName below does.
Fault playerFault(const Player& player, const auto& which) {
    if (auto fault = playerRecordFault(player)) {
        return std::string(which()) + " " + *fault;
    }
    return std::nullopt;
}

// `which` makes the at-bat's name for a refusal (see AtBatName).
Fault fieldersFault(const std::array<FielderEntry, kMaxFielders>& entries, const auto& which) {
    for (const FielderEntry& entry : entries) {
        if (!knownCode(entry.position, PositionCode::PinchRunner)) {
            return which() + " names a fielder at position " + n(positionNumber(entry.position)) +
                   ", which no team has";
        }
    }
    return std::nullopt;
}

// Ball four is a walk and strike three a strikeout (or a dropped third
// strike): a full count stands only beside the ending it made. Clear Last
// takes back the recorded ending and leaves the count, so an at-bat out on a
// fly ball with four balls would be left standing at the plate at ball four.
Fault countEndingFault(const AtBat& atBat, const auto& which) {
    const bool walked = atBat.onBase != 0 && (atBat.reachCode == ReachCode::BaseOnBalls ||
                                              atBat.reachCode == ReachCode::IntentionalWalk);
    if (atBat.balls == 4 && !walked) {
        return which() + " has a count of 4 balls but the batter did not walk";
    }
    const bool struckOut = atBat.onBase == 0 && atBat.isOut != 0 && outFillsStrikes(atBat.outCode);
    const bool reachedOnThirdStrike = atBat.onBase != 0 && reachFillsStrikes(atBat.reachCode);
    if (atBat.strikes == 3 && !struckOut && !reachedOnThirdStrike) {
        return which() + " has a count of 3 strikes but the batter neither struck out nor " +
               "reached on the third strike";
    }
    return std::nullopt;
}

// "the visitors' at-bat 12", made only for a refusal: a season's statistics
// check every at-bat of every game, and nearly all of them hold.
struct AtBatName {
    const std::string& whose;
    std::size_t index;
    std::string operator()() const { return whose + " at-bat " + n(static_cast<int>(index) + 1); }
};

// What the panel, the runner moves and Clear Last index with.
Fault atBatFault(const AtBat& atBat, const AtBatName& which) {
    const struct {
        const Player& player;
        const char* role;
    } people[] = {
        {atBat.batter, "'s batter"}, {atBat.runner, "'s runner"}, {atBat.pitcher, "'s pitcher"}};
    for (const auto& person : people) {
        if (auto fault = playerFault(person.player, [&] { return which() + person.role; })) {
            return fault;
        }
    }
    for (const auto* entries : {&atBat.fielders, &atBat.assists, &atBat.errorFielders}) {
        if (auto fault = fieldersFault(*entries, which)) {
            return fault;
        }
    }
    if (!within(atBat.inning, 0, kInningCount - 1)) {
        return which() + " is in inning " + n(atBat.inning + 1) + ", which no game has";
    }
    if (!within(atBat.base, 0, kHomePlate)) {
        return which() + " stands on base " + n(atBat.base) + ", which no field has";
    }
    if (!within(atBat.outNumber, 0, 3)) {
        return which() + " is out number " + n(atBat.outNumber) + ", which no inning has";
    }
    // The panel tests these with == 1 and the displays with != 0: any other
    // value would be both at once.
    const struct {
        int16_t value;
        const char* name;
    } flags[] = {{atBat.onBase, "on-base"},
                 {atBat.isOut, "out"},
                 {atBat.scored, "scored"},
                 {atBat.earned, "earned-run"}};
    for (const auto& [value, name] : flags) {
        if (!within(value, 0, 1)) {
            return which() + "'s " + name + " flag is " + n(value) + ", neither 0 nor 1";
        }
    }
    if (!within(atBat.strikes, 0, 3) || !within(atBat.balls, 0, 4) || atBat.pitches < 0) {
        return which() + " has a count of " + n(atBat.balls) + " balls, " + n(atBat.strikes) +
               " strikes and " + n(atBat.pitches) + " pitches, which no pitcher can throw";
    }
    // A third strike or a fourth ball ends the batter's turn at the plate;
    // one still standing there would take a fourth strike or a fifth ball.
    const bool turnOver = atBat.isOut != 0 || atBat.onBase != 0 || atBat.scored != 0;
    if ((atBat.strikes == 3 || atBat.balls == 4) && !turnOver) {
        return which() + " has a count of " + n(atBat.balls) + " balls and " + n(atBat.strikes) +
               " strikes but is still at the plate";
    }
    if (!knownCode(atBat.reachCode, ReachCode::PlacedOnSecond) ||
        !knownCode(atBat.outCode, OutCode::BuntOut)) {
        return which() + " holds a way of reaching or leaving base the program does not know";
    }
    if (auto fault = countEndingFault(atBat, which)) {
        return fault;
    }
    for (const AdvanceCode code : atBat.advanceCodes) {
        if (!knownCode(code, AdvanceCode::PreviousBalk)) {
            return which() + " holds an advance code the program does not know (" +
                   n(static_cast<int>(code)) + ")";
        }
    }
    for (int i = 0; i < atBat.actionCount(); ++i) {
        const ScoringAction action = atBat.actions[static_cast<std::size_t>(i)];
        if (!knownCode(action, ScoringAction::OutNumberDown)) {
            return which() + " holds a scoring action the program does not know (" +
                   n(static_cast<int>(action)) + ")";
        }
    }
    return std::nullopt;
}

Fault atBatsFault(const std::vector<AtBat>& atBats, const std::string& whose) {
    for (std::size_t i = 0; i < atBats.size(); ++i) {
        if (auto fault = atBatFault(atBats[i], AtBatName{whose, i})) {
            return fault;
        }
    }
    return std::nullopt;
}

// A half's bounds are indexes into its side's at-bats, -1 for the last of a
// half with none yet. Bounds past the side's last at-bat are kept: a half
// emptied by Delete Last At Bat or one being started stands there, and the
// engine takes an index past the end for a new at-bat. The engine steps a
// bound one further, so the largest a word holds is refused: one more would
// turn it negative.
constexpr int kLastBound = static_cast<int>(kMaxAtBats) - 1;

Fault pastTheLast(const std::string& which, int bound) {
    return which + " at-bat " + n(bound + 1) + ", beyond the " + n(kLastBound + 1) +
           " a game file can count";
}

Fault halvesFault(const GameDocument& doc, Side side, const std::string& whose) {
    for (int inning = 0; inning < kInningCount; ++inning) {
        const HalfInningEntry& half = doc.innings[static_cast<std::size_t>(inning)].half(side);
        const auto which = [&] { return whose + " half of inning " + n(inning + 1); };
        if (half.firstAtBat < 0) {
            return which() + " starts at at-bat " + n(half.firstAtBat + 1) + ", before " + whose +
                   " first";
        }
        if (half.lastAtBat < -1) {
            return which() + " ends at at-bat " + n(half.lastAtBat + 1) + ", before " + whose +
                   " first";
        }
        if (half.firstAtBat > kLastBound) {
            return pastTheLast(which() + " starts at", half.firstAtBat);
        }
        if (half.lastAtBat > kLastBound) {
            return pastTheLast(which() + " ends at", half.lastAtBat);
        }
    }
    return std::nullopt;
}

Fault positionFault(const GameFileContents& contents) {
    const GameDocument& doc = contents.document;
    const ProgramState& state = contents.state;
    if (!within(state.topHalf, 0, 1)) {
        return "the half being scored is " + n(state.topHalf) +
               ", but an inning has only a top (1) and a bottom (0)";
    }
    if (state.outs < 0) {
        return "the half being scored has " + n(state.outs) + " outs";
    }
    if (!within(doc.currentSlot, 0, kMaxBattingSlot)) {
        return "the batting slot on show is " + n(doc.currentSlot) + ", outside any batting order";
    }
    const struct {
        Side side;
        int16_t index;
        int16_t skips;
    } sides[] = {{Side::Visitor, contents.visitorIndex, doc.visitorSkipCount},
                 {Side::Home, contents.homeIndex, doc.homeSkipCount}};
    for (const auto& [side, index, skips] : sides) {
        const std::string whose = whoseOf(side);
        // Saving stands the side on its last stored at-bat, -1 before its
        // first. Past the end, as for the bounds of a half, the engine shows
        // a new at-bat.
        if (index < -1) {
            return whose + " at-bat on show is number " + n(index + 1) + ", before " + whose +
                   " first";
        }
        if (index > kLastBound) {
            return pastTheLast(whose + " current at-bat is", index);
        }
        if (!within(skips, 0, kInningCount)) {
            return whose + " count of unfinished innings is " + n(skips) +
                   ", more than a game has innings";
        }
    }
    return std::nullopt;
}

// The pitchers and the lineup histories, which the displays and the
// pitcher lists read.
Fault recordsFault(const GameDocument& doc) {
    const struct {
        const Player& pitcher;
        const char* which;
    } pitchers[] = {{doc.home.pitcher, "the home team's pitcher"},
                    {doc.visitor.pitcher, "the visitors' pitcher"},
                    {doc.winningPitcher, "the winning pitcher"},
                    {doc.savePitcher, "the pitcher credited with the save"},
                    {doc.losingPitcher, "the losing pitcher"}};
    for (const auto& entry : pitchers) {
        if (auto fault = playerFault(entry.pitcher, [&entry] { return entry.which; })) {
            return fault;
        }
    }
    for (const Side side : {Side::Visitor, Side::Home}) {
        const LineupHistory& history = doc.history(side);
        for (std::size_t i = 0; i < history.size(); ++i) {
            const auto which = [&] {
                return whoseOf(side) + " lineup entry " + n(static_cast<int>(i) + 1);
            };
            if (auto fault = playerFault(history[i], which)) {
                return fault;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> scoringStateFault(const GameFileContents& contents) {
    const GameDocument& doc = contents.document;
    if (auto fault = positionFault(contents)) {
        return fault;
    }
    if (auto fault = recordsFault(doc)) {
        return fault;
    }
    for (const Side side : {Side::Visitor, Side::Home}) {
        const std::string whose = whoseOf(side);
        if (auto fault = atBatsFault(doc.atBats(side), whose)) {
            return fault;
        }
        if (auto fault = halvesFault(doc, side, whose)) {
            return fault;
        }
    }
    return std::nullopt;
}
