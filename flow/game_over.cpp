/*
 * Settles the result of a game: the run totals are rebuilt in the document and compared, and
 * unless they are equal the scorer picks from lists of pitchers. The dialog gets text rows and
 * answers with row numbers, so rows and pitcher lists must keep the same order. The totals come
 * first, because the winner decides which side's at-bats supply which list.
 */
#include "flow/game_over.h"

#include "data/cp1252.h"
#include "scorecard/current_score.h"

namespace {

constexpr std::size_t kMostPitchers = 10;

// Replaces the name alone; the other fields of an earlier pick stay in the record.
void creditNobody(Player& decision) {
    setText(decision.name, "None");
}

void decide(Player& decision, const std::vector<Player>& pitchers, std::optional<int> row,
            std::size_t offset) {
    // The save list starts at the second winner, so its row 0 plus offset 1 is pitchers[1]; with a
    // single winner 0 + 1 reaches the size and nobody is credited. Negative rows are refused
    // before the cast, since -1 would become the largest std::size_t and adding 1 would wrap to 0,
    // the starter.
    if (!row || *row < 0 || static_cast<std::size_t>(*row) + offset >= pitchers.size()) {
        creditNobody(decision);
        return;
    }
    decision = pitchers[static_cast<std::size_t>(*row) + offset];
}

std::vector<std::string> rowsOf(const std::vector<Player>& pitchers, std::size_t from) {
    std::vector<std::string> rows;
    for (std::size_t i = from; i < pitchers.size(); ++i) {
        rows.push_back(gameOverRow(pitchers[i]));
    }
    return rows;
}

} // namespace

void totalRuns(GameDocument& document) {
    document.visitorRuns = 0;
    document.homeRuns = 0;
    int last = 0;
    // The bound keeps the index inside the table when every visiting half is closed. With visiting
    // halves 0 to 3 closed and 4 open, last becomes 4 and both halves of that inning are summed.
    while (last < kInningCount - 1 &&
           document.innings[static_cast<std::size_t>(last)].visitor.closed != 0) {
        ++last;
    }
    for (int i = 0; i <= last; ++i) {
        const InningEntry& inning = document.innings[static_cast<std::size_t>(i)];
        document.visitorRuns = static_cast<int16_t>(document.visitorRuns + inning.visitor.runs);
        document.homeRuns = static_cast<int16_t>(document.homeRuns + inning.home.runs);
    }
}

std::vector<Player> pitchersFacing(const std::vector<AtBat>& opponentAtBats) {
    std::vector<Player> pitchers;
    for (const AtBat& atBat : opponentAtBats) {
        if (pitchers.size() == kMostPitchers) {
            break;
        }
        if (pitchers.empty() || !samePlayer(pitchers.back(), atBat.pitcher)) {
            pitchers.push_back(atBat.pitcher);
        }
    }
    return pitchers;
}

std::string gameOverRow(const Player& pitcher) {
    return "#" + uniformText(pitcher.uniformNumber) + ", " + utf8FromCp1252(textOf(pitcher.name));
}

void runGameOver(ScoringContext& context) {
    GameDocument& document = context.document;
    // The runs of each half are recounted from the at-bats, as the score
    // window does, so that the totals hold whatever was scored last.
    recountRuns(document);
    totalRuns(document);
    if (document.visitorRuns == document.homeRuns) {
        context.prompts.showMessage("The Teams Tied!", "Can't select Winner and Losing Pitchers.",
                                    MessageIcon::Exclamation);
        creditNobody(document.winningPitcher);
        creditNobody(document.savePitcher);
        creditNobody(document.losingPitcher);
        return;
    }
    const bool visitorsWon = document.visitorRuns > document.homeRuns;
    // A team's pitchers are found in the at-bats of the batters they faced.
    const auto winners = pitchersFacing(visitorsWon ? document.homeAtBats : document.visitorAtBats);
    const auto losers = pitchersFacing(visitorsWon ? document.visitorAtBats : document.homeAtBats);
    const auto choice =
        context.prompts.chooseGameOver(rowsOf(winners, 0), rowsOf(winners, 1), rowsOf(losers, 0));
    // Without a choice the earlier decisions stay, but the new run totals are already in the
    // document.
    if (!choice) {
        return;
    }
    decide(document.winningPitcher, winners, choice->winning, 0);
    // The starter cannot be credited with the save.
    decide(document.savePitcher, winners, choice->save, 1);
    decide(document.losingPitcher, losers, choice->losing, 0);
}
