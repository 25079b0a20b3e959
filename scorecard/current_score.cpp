/*
 * Turns the stored at-bats and the program state into the texts and figures of the score window.
 * Runs travel in two steps: the recount functions derive them from the at-bats into the inning
 * table, and lineScore takes its numbers from that table. A changed at-bat therefore shows in the
 * score only after a recount. scoreTitle and atBatStatus do not use the table.
 */
#include "scorecard/current_score.h"

#include "data/cp1252.h"

#include <algorithm>

// Clearing every half first makes a repeated call give the same result and takes back runs that no
// at-bat holds any more.
void recountRuns(GameDocument& document) {
    for (auto& inning : document.innings) {
        inning.visitor.runs = 0;
        inning.home.runs = 0;
    }
    for (const Side side : {Side::Visitor, Side::Home}) {
        for (const AtBat& atBat : document.atBats(side)) {
            // Base 4 is home. An at-bat whose inning lies outside the table is passed over, as it
            // would index past the entries.
            if (atBat.base > 3 && atBat.inning >= 0 && atBat.inning < kInningCount) {
                ++document.innings[static_cast<std::size_t>(atBat.inning)].half(side).runs;
            }
        }
    }
}

// Counts the half afresh and leaves the other halves as they were, so an at-bat moved between
// innings needs both recounted. The inning is zero-based.
void recountRunsOfHalf(GameDocument& document, Side side, int16_t inning) {
    if (inning < 0 || inning >= kInningCount) {
        return;
    }
    const auto& atBats = document.atBats(side);
    const auto [first, end] = document.atBatsOfInning(side, inning);
    int16_t runs = 0;
    for (std::size_t i = first; i < end; ++i) {
        runs += atBats[i].base > 3 ? 1 : 0;
    }
    document.innings[static_cast<std::size_t>(inning)].half(side).runs = runs;
}

std::string scoreTitle(const ProgramValues& values) {
    const int inning = values.state.currentInning + 1;
    const int outs = values.state.outs;
    return std::string(values.state.topHalf == 1 ? "Top" : "Bottom") + " of the " +
           std::to_string(inning) + std::string(ordinalSuffix(inning)) + ", " +
           std::to_string(outs) + (outs == 1 ? " Out" : " Outs");
}

// The flags are tested in the order out, scored, on base, so a runner who reached and was then put
// out reads as out.
std::string atBatStatus(const AtBat& atBat) {
    const std::string runner = uniformText(atBat.runner.uniformNumber);
    const std::string batter = uniformText(atBat.batter.uniformNumber);
    const std::string name = utf8FromCp1252(textOf(atBat.runner.name));
    const bool sameMan = atBat.runner.uniformNumber == atBat.batter.uniformNumber;
    if (atBat.isOut != 0) {
        return "#" + runner + " " + name + " is out";
    }
    if (atBat.scored != 0) {
        return sameMan ? "#" + runner + " " + name + " scored"
                       : "#" + runner + " running for #" + batter + ", scored";
    }
    if (atBat.onBase != 0) {
        const std::string on =
            " on " + std::to_string(atBat.base) + std::string(ordinalSuffix(atBat.base));
        return sameMan ? "#" + runner + " " + name + on
                       : "#" + runner + " running for #" + batter + "," + on;
    }
    return "Up to Bat: #" + runner + " " + name;
}

LineScore lineScore(const GameDocument& document, const ProgramValues& values) {
    LineScore score;
    // In the 11th inning currentInning is 10, so last is 11 and the columns run from 3 to 11.
    const int last = std::max(9, values.state.currentInning + 1);
    score.firstInning = last - 8;
    // A team has batted up to the inning of its last at-bat.
    const auto battedUpTo = [&document](Side side) {
        const auto& atBats = document.atBats(side);
        // -1 lies below every inning index, so a side without at-bats shows no numbers.
        return atBats.empty() ? -1 : static_cast<int>(atBats.back().inning);
    };
    const int visitorLast = battedUpTo(Side::Visitor);
    const int homeLast = battedUpTo(Side::Home);
    for (std::size_t column = 0; column < score.visitorRuns.size(); ++column) {
        const int inning = score.firstInning - 1 + static_cast<int>(column);
        if (inning < 0 || inning >= kInningCount) {
            continue;
        }
        const InningEntry& entry = document.innings[static_cast<std::size_t>(inning)];
        if (inning <= visitorLast) {
            score.visitorRuns[column] = entry.visitor.runs;
        }
        if (inning <= homeLast) {
            score.homeRuns[column] = entry.home.runs;
        }
    }
    // The totals take in the whole table, so runs from innings that have left the nine columns
    // still count.
    for (const auto& entry : document.innings) {
        score.visitorTotal += entry.visitor.runs;
        score.homeTotal += entry.home.runs;
    }
    return score;
}

std::string scoreCaption(const LineScore& score) {
    return "V: " + std::to_string(score.visitorTotal) + " H: " + std::to_string(score.homeTotal);
}
