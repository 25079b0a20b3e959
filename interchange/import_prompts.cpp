#include "interchange/import_prompts.h"

#include <algorithm>

namespace {

// The row of a Game Over list that names the pitcher: rows read "#00, Name".
std::optional<int> rowNaming(const std::vector<std::string>& rows, const std::string& name) {
    // The text after the first ", " must equal the name exactly: "#12, Smith" matches "Smith".
    // With two equal names the first row wins.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto comma = rows[row].find(", ");
        if (comma != std::string::npos && rows[row].substr(comma + 2) == name) {
            return static_cast<int>(row);
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<PositionCode> handlersOf(const std::string& chain) {
    std::vector<PositionCode> positions;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (chain[i] == 'E') {
            ++i; // the erring fielder is charged, not credited
            continue;
        }
        if (chain[i] >= '1' && chain[i] <= '9') {
            positions.push_back(static_cast<PositionCode>(chain[i] - '0'));
        }
    }
    // A fielder who handled the ball twice in a rundown ("13162") has one
    // assist: he is kept where he first threw, the putout last.
    std::vector<PositionCode> handled;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const bool last = k + 1 == positions.size();
        if (last || std::find(handled.begin(), handled.end(), positions[k]) == handled.end()) {
            handled.push_back(positions[k]);
        }
    }
    return handled;
}

std::vector<PositionCode> fieldersOf(const std::string& chain) {
    std::vector<PositionCode> handled = handlersOf(chain);
    if (handled.size() > static_cast<std::size_t>(kMaxFielders)) {
        handled.erase(handled.begin() + (kMaxFielders - 1), handled.end() - 1);
    }
    return handled;
}

std::vector<PositionCode> throwsBeyondFour(const std::string& chain) {
    const std::vector<PositionCode> handled = handlersOf(chain);
    if (handled.size() <= static_cast<std::size_t>(kMaxFielders)) {
        return {};
    }
    return {handled.begin() + (kMaxFielders - 1), handled.end() - 1};
}

std::vector<PositionCode> throwSpoiledBy(const std::string& chain) {
    const auto at = chain.find('E');
    if (at == std::string::npos || at == 0 || at + 1 >= chain.size()) {
        return {};
    }
    const std::string fielders = chain.substr(0, at) + chain[at + 1];
    if (fielders.size() > static_cast<std::size_t>(kMaxFielders) ||
        !std::all_of(fielders.begin(), fielders.end(),
                     [](char c) { return c >= '1' && c <= '9'; })) {
        return {};
    }
    std::vector<PositionCode> positions;
    for (const char fielder : fielders) {
        positions.push_back(static_cast<PositionCode>(fielder - '0'));
    }
    return positions;
}

// The warnings and the pitcher names stay, as they outlast a single play. Dropping
// m_runnerOutFielders keeps fielders nobody asked for from being credited on the next play.
void ImportPrompts::clear() {
    runners.clear();
    batterFielders.clear();
    errorFielder.reset();
    hitLocation.reset();
    strikeOutLooking = false;
    m_runnerOutFielders.reset();
}

void ImportPrompts::showMessage(const std::string& caption, const std::string& text,
                                MessageIcon icon) {
    (void)icon;
    // The double-play reminders only inform; everything else means the
    // engine refused or cut short what the importer asked for.
    if (caption != "Warning") {
        warnings.push_back(caption + ": " + text);
    }
}

bool ImportPrompts::askYesNo(const std::string& caption, const std::string& text,
                             MessageIcon icon) {
    (void)text, (void)icon;
    if (caption == "Strike Out Looking?") {
        return strikeOutLooking;
    }
    // Stop Game and the end of the game are what the importer asked for;
    // the file is written by the importer's caller, not by the loop.
    if (caption == "Save Game?") {
        return false;
    }
    // Noted as a warning, but still answered yes below, so scoring goes on.
    if (caption == "Less than three outs!") {
        warnings.push_back(caption);
    }
    return true;
}

std::optional<int> ImportPrompts::choosePitcher(const std::vector<std::string>& rows) {
    (void)rows;
    return std::nullopt;
}

RunnerBaseAnswer ImportPrompts::askRunnerBase(const std::string& runnerName, int16_t base,
                                              bool outOffered) {
    const auto found = runners.find(runnerName);
    if (found == runners.end()) {
        // A runner without a plan takes the base the engine proposes.
        return RunnerBaseAnswer::toBase(base);
    }
    const RunnerPlan& plan = found->second;
    if (plan.out) {
        if (!outOffered) {
            return RunnerBaseAnswer::toBase(base);
        }
        m_runnerOutFielders = plan.fielders;
        return RunnerBaseAnswer::out();
    }
    // The plan can send a runner farther than proposed but never hold him short: proposed 2 and
    // planned 3 gives 3, proposed 3 and planned 2 stays 3.
    return RunnerBaseAnswer::toBase(std::max(base, plan.to));
}

// A runner put out in the fielders' chain ("64(1)3") or thrown out on his
// advance ("9/L/DP.3XH(92)": the catch is the batter's, the throw home the
// runner's) keeps the fielders of his own putout.
std::vector<PositionCode> ImportPrompts::otherOutFielders(const std::string& runnerName) {
    const auto found = runners.find(runnerName);
    if (found == runners.end() || !found->second.out) {
        return {};
    }
    return found->second.fielders;
}

std::optional<OutCode> ImportPrompts::askRunnerOut(const std::string& runnerName) {
    const auto found = runners.find(runnerName);
    if (found == runners.end()) {
        return std::nullopt;
    }
    m_runnerOutFielders = found->second.fielders;
    return found->second.outCode;
}

std::vector<PositionCode> ImportPrompts::enterFielders() {
    if (m_runnerOutFielders) {
        auto fielders = *m_runnerOutFielders;
        // Used once: the next call falls through to the batter's fielders unless another runner is
        // put out first.
        m_runnerOutFielders.reset();
        return fielders;
    }
    return batterFielders;
}

std::optional<PositionCode> ImportPrompts::chargeError() {
    return errorFielder;
}

std::optional<HitLocation> ImportPrompts::askHitLocation() {
    return hitLocation;
}

std::optional<std::vector<int>> ImportPrompts::chooseOtherOuts(const std::string& caption,
                                                               const std::vector<std::string>& rows,
                                                               int most) {
    (void)caption;
    std::vector<int> picked;
    for (std::size_t row = 0; row < rows.size() && static_cast<int>(picked.size()) < most; ++row) {
        // The name is what precedes the last " from "; a row without it is looked up whole.
        const auto from = rows[row].rfind(" from ");
        const auto found = runners.find(rows[row].substr(0, from));
        if (found != runners.end() && found->second.out) {
            picked.push_back(static_cast<int>(row));
        }
    }
    if (picked.empty()) {
        return std::nullopt;
    }
    return picked;
}

std::optional<GameOverChoice>
ImportPrompts::chooseGameOver(const std::vector<std::string>& winningRows,
                              const std::vector<std::string>& saveRows,
                              const std::vector<std::string>& losingRows) {
    // A name found in no row leaves its choice empty, yet the dialog still counts as answered.
    GameOverChoice choice;
    choice.winning = rowNaming(winningRows, winningName);
    choice.save = rowNaming(saveRows, saveName);
    choice.losing = rowNaming(losingRows, losingName);
    return choice;
}
