/*
 * Works out the length and the placed-runner rule of one game from its info and event records. The
 * length is settled first, because the inning in which runners first appear is compared with it.
 * Runners placed by radj records then decide the rule, and the tiebreaker is consulted when there
 * are none. The first record that makes no sense ends the work with an error naming its line.
 */
#include "interchange/event_rules.h"

#include "data/game_document.h"
#include "data/number_scan.h"

#include <algorithm>

namespace {

std::optional<int> wholeNumber(const std::string& text) {
    std::size_t pos = 0;
    const auto value = scanNumber(text, pos);
    if (!value || pos != text.size()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

} // namespace

int placedBaseOf(const EventRecord& record) {
    const std::string& base = record.field(2);
    return base == "1" ? 1 : base == "2" ? 2 : 0;
}

bool readEventRules(const EventGame& game, int16_t usual, GameRules& rules, std::string& error) {
    // On false `rules` may already hold the length, so it is of use only after true.
    rules = GameRules{};
    if (const std::string innings = game.infoValue("innings"); !innings.empty()) {
        const auto length = wholeNumber(innings);
        if (!length || *length < 1 || *length > kInningCount) {
            error = "line " + std::to_string(game.infoLine("innings")) + ": the length " +
                    quotedText(innings) + " of info,innings is not one a game can have (1 to " +
                    std::to_string(kInningCount) + ")";
            return false;
        }
        // The usual length is not written down, which leaves the field at its default.
        if (*length != usual) {
            rules.regulationInnings = static_cast<int16_t>(*length);
        }
    }
    bool onFirst = false;
    int firstInning = 0;
    for (std::size_t i = 0; i < game.events.size(); ++i) {
        const EventRecord& record = game.events[i];
        if (record.kind() != "radj") {
            continue;
        }
        const int base = placedBaseOf(record);
        if (base == 0) {
            error = "line " + std::to_string(record.line) + ": the runner " +
                    quotedText(record.field(1)) + " is placed on base " +
                    quotedText(record.field(2)) + ", but runners are placed on first or second";
            return false;
        }
        // One runner on first anywhere in the game is enough for the two-runner rule.
        onFirst = onFirst || base == 1;
        // The half it opens is the one of the next play.
        const auto play =
            std::find_if(game.events.begin() + static_cast<std::ptrdiff_t>(i), game.events.end(),
                         [](const EventRecord& r) { return r.kind() == "play"; });
        const auto inning = play == game.events.end() ? std::nullopt : wholeNumber(play->field(1));
        if (!inning || *inning < 2 || *inning > kInningCount) {
            error = "line " + std::to_string(record.line) +
                    ": a runner placed on base without a play of an extra inning after him";
            return false;
        }
        // Zero means that no inning has been found yet; min alone would stay at 0.
        firstInning = firstInning == 0 ? *inning : std::min(firstInning, *inning);
    }
    if (firstInning > 0) {
        rules.placed = onFirst ? PlacedRunners::OnFirstAndSecond : PlacedRunners::OnSecond;
        // Placing from the first extra inning needs no entry: with a length of 9, runners from the
        // 10th leave placedFrom at its default, and runners from the 11th store 11.
        if (firstInning != rules.innings(usual) + 1) {
            rules.placedFrom = static_cast<int16_t>(firstInning);
        }
        return true;
    }
    const std::string tiebreaker = game.infoValue("tiebreaker");
    // An info value is a single field, so an unquoted `info,tiebreaker,1,2` arrives here as "1".
    if (tiebreaker == "2") {
        rules.placed = PlacedRunners::OnSecond;
    } else if (tiebreaker == "1" || tiebreaker == "12") {
        rules.placed = PlacedRunners::OnFirstAndSecond;
    }
    return true;
}
