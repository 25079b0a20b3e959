#include "stats/accumulate.h"

#include "data/game_file.h"
#include "data/in_parallel.h"
#include "data/play_codes.h"
#include "scoring/on_base.h"
#include "scoring/turn_of_base.h"
#include "scoring/turn_of_out.h"
#include "stats/charged_runners.h"

#include <algorithm>
#include <span>

namespace {

bool isReach(const AtBat& atBat, std::initializer_list<ReachCode> codes) {
    return std::find(codes.begin(), codes.end(), atBat.reachCode) != codes.end();
}

bool isOutBy(const AtBat& atBat, std::initializer_list<OutCode> codes) {
    return std::find(codes.begin(), codes.end(), atBat.outCode) != codes.end();
}

bool isSingle(const AtBat& atBat) {
    return isReach(atBat, {ReachCode::Single, ReachCode::Bunt});
}

// Walks, hits by pitch, interference and sacrifices are no official at-bat;
// a runner placed by the extra-inning rule did not come to the plate at all.
bool isOfficialAtBat(const AtBat& atBat) {
    if ((atBat.isOut == 0 && atBat.onBase == 0) || isPlacedRunner(atBat.reachCode)) {
        return false;
    }
    return !isReach(atBat,
                    {ReachCode::BaseOnBalls, ReachCode::IntentionalWalk, ReachCode::HitByPitch,
                     ReachCode::Interference, ReachCode::SacrificeWithError}) &&
           !isOutBy(atBat, {OutCode::SacrificeFly, OutCode::SacrificeBunt, OutCode::Sacrifice});
}

bool isWalk(const AtBat& atBat) {
    return isReach(atBat, {ReachCode::BaseOnBalls, ReachCode::IntentionalWalk});
}

bool isDroppedThirdStrike(const AtBat& atBat) {
    return isReach(
        atBat, {ReachCode::DroppedThirdStrikeWildPitch, ReachCode::DroppedThirdStrikePassedBall});
}

bool isDoublePlay(const AtBat& atBat) {
    return isOutBy(atBat, {OutCode::DoublePlay, OutCode::GroundedIntoDoublePlay});
}

// How many of the runner's bases after the first were gained by `code`.
int advancesBy(const AtBat& atBat, AdvanceCode code) {
    int count = 0;
    for (int k = 0; k <= atBat.base - 2 && k < static_cast<int>(atBat.advanceCodes.size()); ++k) {
        if (atBat.advanceCodes[static_cast<std::size_t>(k)] == code) {
            ++count;
        }
    }
    return count;
}

std::span<const ScoringAction> recordedActions(const AtBat& atBat) {
    const int count = std::clamp(atBat.actionCount(), 0, kMaxActions);
    return std::span(atBat.actions).first(static_cast<std::size_t>(count));
}

// Every strike and foul pitched, the ball put in play, and the pitches a
// dialog filled in to complete a strikeout (or a dropped third strike): the
// strikes that had not yet counted before the dialog, since a foul with two
// strikes is a pitch thrown for a strike that leaves the count alone.
int strikesThrown(const AtBat& atBat) {
    int thrown = 0;
    int counted = 0;
    for (const ScoringAction action : recordedActions(atBat)) {
        if (action == ScoringAction::Strike) {
            ++thrown;
            counted = std::min(counted + 1, 3);
        } else if (action == ScoringAction::Foul) {
            ++thrown;
            if (counted < 2) {
                ++counted;
            }
        }
    }
    // The ball put in play was one more strike for the pitcher, and so was
    // the pitch the batter offered at when the catcher interfered, where the
    // record counts it.
    if (PutBallInPlay(atBat) || countsInterferedPitch(atBat)) {
        ++thrown;
    }
    if (atBat.strikes == 3 && counted < 3) {
        thrown += 3 - counted;
    }
    return thrown;
}

// The first recorded action: a pitch, or the outcome the first pitch made.
// An at-bat whose first action is something else (a run batted in, recorded
// before the out of a first-pitch sacrifice fly) counts as neither.
ScoringAction firstAction(const AtBat& atBat) {
    const auto recorded = recordedActions(atBat);
    return recorded.empty() ? ScoringAction::None : recorded.front();
}

bool firstPitchStrike(const AtBat& atBat) {
    switch (firstAction(atBat)) {
    case ScoringAction::Strike:
    case ScoringAction::Foul:
    case ScoringAction::Out:
        return true;
    case ScoringAction::OnBase:
        return countsInterferedPitch(atBat) ||
               !isReach(atBat,
                        {ReachCode::BaseOnBalls, ReachCode::IntentionalWalk, ReachCode::HitByPitch,
                         ReachCode::AwardedBase, ReachCode::Interference});
    default:
        return false;
    }
}

bool firstPitchBall(const AtBat& atBat) {
    switch (firstAction(atBat)) {
    case ScoringAction::Ball:
        return true;
    case ScoringAction::OnBase:
        return isReach(atBat,
                       {ReachCode::BaseOnBalls, ReachCode::IntentionalWalk, ReachCode::HitByPitch});
    default:
        return false;
    }
}

template <typename Row> void countHit(Row& row, const AtBat& atBat) {
    if (isSingle(atBat)) {
        ++row.singles;
    } else if (atBat.reachCode == ReachCode::Double) {
        ++row.doubles;
    } else if (atBat.reachCode == ReachCode::Triple) {
        ++row.triples;
    } else if (atBat.reachCode == ReachCode::HomeRun) {
        ++row.HR;
    } else {
        return;
    }
    ++row.H;
}

void battingPass(StatsContext& context, const AtBat& atBat) {
    // The batter runs for himself unless someone ran for him.
    const std::string_view batterName = nameView(atBat.batter.name);
    const std::string_view runnerName = nameView(atBat.runner.name);
    const int batterRow = FindOrAddBatting(context, batterName);
    const int runnerRow =
        runnerName == batterName ? batterRow : FindOrAddBatting(context, runnerName);
    BattingStats& batter = context.batting[static_cast<std::size_t>(batterRow)];
    BattingStats& runner = context.batting[static_cast<std::size_t>(runnerRow)];
    if (isOfficialAtBat(atBat)) {
        ++batter.AB;
    }
    countHit(batter, atBat);
    if (isWalk(atBat)) {
        ++batter.BB;
    }
    if (atBat.reachCode == ReachCode::IntentionalWalk) {
        ++batter.IBB;
    }
    if (atBat.reachCode == ReachCode::HitByPitch) {
        ++batter.HBP;
    }
    if (atBat.outCode == OutCode::GroundedIntoDoublePlay) {
        ++batter.GDP;
    }
    if (isReach(atBat, {ReachCode::Error, ReachCode::AssistWithError})) {
        ++batter.RE;
    }
    if (atBat.reachCode == ReachCode::SacrificeWithError ||
        isOutBy(atBat, {OutCode::SacrificeBunt, OutCode::SacrificeFly, OutCode::Sacrifice})) {
        ++batter.SAC;
    }
    if (atBat.outCode == OutCode::SacrificeFly || isSafeSacrificeFly(atBat)) {
        ++batter.SF;
    }
    const int stolen = advancesBy(atBat, AdvanceCode::StolenBase);
    runner.SB += stolen;
    runner.ATT += stolen;
    if (atBat.outCode == OutCode::CaughtStealing) {
        ++runner.ATT;
    }
    if (isOutBy(atBat, {OutCode::StrikeOutSwinging, OutCode::StrikeOutLooking,
                        OutCode::DroppedThirdStrikeOut}) ||
        isDroppedThirdStrike(atBat)) {
        ++batter.SO;
    }
    if (atBat.scored != 0) {
        ++runner.R;
    }
    if (atBat.rbi > 0) {
        batter.RBI += atBat.rbi;
    }
}

// A batter safe on a fielder's choice while two runners were forced out on
// it grounded into the double play all the same.
void groundedIntoForcesPass(StatsContext& context, std::span<const AtBat> atBats) {
    const std::vector<int> outs = OutsOnPlays(atBats);
    for (std::size_t i = 0; i < atBats.size(); ++i) {
        if (atBats[i].onBase != 0 && atBats[i].reachCode == ReachCode::FieldersChoice &&
            outs[i] == 2) {
            ++context
                  .batting[static_cast<std::size_t>(
                      FindOrAddBatting(context, nameView(atBats[i].batter.name)))]
                  .GDP;
        }
    }
}

PitchingStats& pitchingRow(StatsContext& context, const Player& pitcher) {
    return context
        .pitching[static_cast<std::size_t>(FindOrAddPitching(context, nameView(pitcher.name)))];
}

// The runner's run and earned run go to `answering`, the pitcher charged
// with him (see ChargedRunners); everything else to the pitcher he faced.
void pitchingPass(StatsContext& context, const AtBat& atBat, const Player& answering) {
    PitchingStats& pitcher = pitchingRow(context, atBat.pitcher);
    if ((atBat.isOut != 0 || atBat.onBase != 0) && !isPlacedRunner(atBat.reachCode)) {
        ++pitcher.BF;
    }
    pitcher.PC += atBat.pitches;
    pitcher.TS += strikesThrown(atBat);
    pitcher.TB = pitcher.PC - pitcher.TS;
    if (firstPitchStrike(atBat)) {
        ++pitcher.FPS;
    }
    if (firstPitchBall(atBat)) {
        ++pitcher.FPB;
    }
    countHit(pitcher, atBat);
    if (isWalk(atBat)) {
        ++pitcher.BB;
    }
    if (atBat.reachCode == ReachCode::IntentionalWalk) {
        ++pitcher.IBB;
    }
    if (atBat.reachCode == ReachCode::HitByPitch) {
        ++pitcher.HP;
    }
    if (atBat.reachCode == ReachCode::DroppedThirdStrikeWildPitch) {
        ++pitcher.WP;
    }
    // The pitcher's strikeouts include a bunted third strike foul.
    if (isOutBy(atBat, {OutCode::StrikeOutSwinging, OutCode::StrikeOutLooking,
                        OutCode::DroppedThirdStrikeOut, OutCode::BuntFoul}) ||
        isDroppedThirdStrike(atBat)) {
        ++pitcher.SO;
    }
    if (atBat.scored != 0) {
        PitchingStats& charged = pitchingRow(context, answering);
        ++charged.R;
        if (atBat.earned != 0) {
            ++charged.ER;
        }
    }
}

// A wild pitch or a balk that gave a runner a base is the pitcher's who was
// facing the batter of that turn (TurnsOfBases), not always the one the
// runner reached against.
void misplayPass(StatsContext& context, std::span<const AtBat> atBats) {
    const std::vector<std::array<int, 3>> turns = TurnsOfBases(atBats);
    for (std::size_t i = 0; i < atBats.size(); ++i) {
        const AtBat& runner = atBats[i];
        for (int k = 0; k <= runner.base - 2 && k < 3; ++k) {
            const AdvanceCode code = runner.advanceCodes[static_cast<std::size_t>(k)];
            if (code != AdvanceCode::WildPitch && code != AdvanceCode::Balk) {
                continue;
            }
            const int turn = turns[i][static_cast<std::size_t>(k)];
            const AtBat& facing = turn >= 0 ? atBats[static_cast<std::size_t>(turn)] : runner;
            PitchingStats& pitcher = pitchingRow(context, facing.pitcher);
            ++(code == AdvanceCode::WildPitch ? pitcher.WP : pitcher.BK);
        }
    }
}

bool creditable(const FielderEntry& fielder) {
    return fielder.name[0] != ' ' && fielder.name[0] != '\0';
}

BattingStats& fielderRow(StatsContext& context, const FielderEntry& fielder) {
    return context
        .batting[static_cast<std::size_t>(FindOrAddBatting(context, nameView(fielder.name)))];
}

// The last fielder to handle the ball made the putout, those before him
// assisted; on a double or triple play the fielders next to the end made the
// other putouts (6-4-3: the second baseman takes the throw at second and
// makes the relay), unless the runners put out carry the fielders of their
// own putouts (an imported 64(1)3: the runner 6-4, the batter 4-3):
// `runnersWithFielders` of them do.
void fieldingPass(StatsContext& context, const AtBat& atBat, int runnersWithFielders) {
    const int n = std::clamp<int>(atBat.fielderCount, 0, kMaxFielders);
    const bool doublePlay = isDoublePlay(atBat) && runnersWithFielders == 0;
    const bool triplePlay = atBat.outCode == OutCode::TriplePlay && runnersWithFielders == 0;
    for (int s = 0; s < n; ++s) {
        const FielderEntry& entry = atBat.fielders[static_cast<std::size_t>(s)];
        if (!creditable(entry)) {
            continue;
        }
        BattingStats& fielder = fielderRow(context, entry);
        if (s == n - 1) {
            ++fielder.PO;
            if (s == 0) {
                fielder.PO += doublePlay ? 1 : triplePlay ? 2 : 0;
            }
        } else if (s == n - 2) {
            ++fielder.A;
            fielder.PO += doublePlay ? 1 : triplePlay ? (n == 2 ? 2 : 1) : 0;
        } else if (s == n - 3) {
            ++fielder.A;
            fielder.PO += triplePlay ? 1 : 0;
        } else {
            ++fielder.A;
        }
    }
    const int assists = std::clamp<int>(atBat.assistCount, 0, kMaxFielders);
    for (int s = 0; s < assists; ++s) {
        const FielderEntry& entry = atBat.assists[static_cast<std::size_t>(s)];
        if (creditable(entry)) {
            BattingStats& fielder = fielderRow(context, entry);
            ++(s == assists - 1 ? fielder.PO : fielder.A);
        }
    }
    for (const FielderEntry& entry : atBat.errorFielders) {
        if (creditable(entry)) {
            ++fielderRow(context, entry).E;
        }
    }
}

// Each lineup entry played from the inning he entered until someone else
// took his position, or to the end of the game.
void inningsPlayedPass(StatsContext& context, const LineupHistory& history, int lastInning,
                       int ordinal) {
    for (std::size_t j = 0; j < history.size(); ++j) {
        const Player& entry = history[j];
        const std::string_view name = nameView(entry.name);
        BattingStats& row =
            context.batting[static_cast<std::size_t>(FindOrAddBatting(context, name))];
        if (entry.position == PositionCode::PinchHitter ||
            entry.position == PositionCode::PinchRunner) {
            ++row.IP;
        } else {
            const auto successor =
                std::find_if(history.begin() + static_cast<std::ptrdiff_t>(j) + 1, history.end(),
                             [&](const Player& later) { return later.position == entry.position; });
            const int until = successor != history.end() ? successor->entryInning : lastInning;
            row.IP += until - entry.entryInning + 1;
        }
        if (row.lastGame != ordinal) {
            ++row.GP;
            row.lastGame = ordinal;
        }
        // The inning of a change of position was counted for both positions.
        const bool movedBefore =
            std::any_of(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(j),
                        [&](const Player& earlier) { return nameView(earlier.name) == name; });
        if (movedBefore) {
            --row.IP;
        }
    }
}

// A relief pitcher who came in and left before he faced a batter still
// pitched in the game: he gets a line, with nothing on it. The first
// pitcher of the lineup started, and starters face a batter.
void reliefPitchersPass(StatsContext& context, const LineupHistory& history) {
    bool starter = true;
    for (const Player& entry : history) {
        if (entry.position == PositionCode::Pitcher) {
            if (!starter) {
                FindOrAddPitching(context, nameView(entry.name));
            }
            starter = false;
        }
    }
}

// An out goes to the pitcher on the mound when it was made: a runner who
// reached against one pitcher and was caught stealing after the change is
// the reliever's out.
void outsPass(StatsContext& context, const std::vector<AtBat>& opposing,
              const std::vector<TurnOfOut>& turns) {
    for (const TurnOfOut& turn : turns) {
        if (turn.onTheMound >= 0) {
            ++pitchingRow(context, opposing[static_cast<std::size_t>(turn.onTheMound)].pitcher)
                  .outs;
        }
    }
}

// A win, loss or save of a pitcher with no row yet: a run of games added up
// apart from the games before it keeps it, for the row those games may have.
struct UnplacedCredit {
    PlayerName pitcher;
    int32_t PitchingStats::*credit;
};
using UnplacedCredits = std::vector<UnplacedCredit>;

// Only a pitcher of the club is credited: one with a row, who pitched in
// this game or an earlier one.
void creditPitcher(StatsContext& context, const Player& pitcher, int32_t PitchingStats::*credit,
                   UnplacedCredits* unplaced) {
    const int row = findPitching(context, nameView(pitcher.name));
    if (row >= 0) {
        ++(context.pitching[static_cast<std::size_t>(row)].*credit);
    } else if (unplaced != nullptr) {
        unplaced->push_back({pitcher.name, credit});
    }
}

void gameCredits(StatsContext& context, const GameDocument& game,
                 const std::vector<AtBat>& opposing, UnplacedCredits* unplaced) {
    const int starter = findPitching(context, nameView(opposing.front().pitcher.name));
    ++context.pitching[static_cast<std::size_t>(starter)].GS;
    if (findPitching(context, nameView(opposing.back().pitcher.name)) == starter) {
        ++context.pitching[static_cast<std::size_t>(starter)].GC;
    }
    creditPitcher(context, game.winningPitcher, &PitchingStats::W, unplaced);
    creditPitcher(context, game.savePitcher, &PitchingStats::SAV, unplaced);
    creditPitcher(context, game.losingPitcher, &PitchingStats::L, unplaced);
}

float ratio(double numerator, double denominator) {
    return static_cast<float>(numerator / denominator);
}

void battingRatios(BattingStats& row) {
    const int32_t bases = row.singles + 2 * row.doubles + 3 * row.triples + 4 * row.HR;
    const int32_t onBase = row.H + row.BB + row.HBP + row.RE;
    const int32_t appearances = row.AB + row.BB + row.HBP + row.RE + row.SAC;
    row.AVG = row.AB < 1 ? 0.0f : ratio(row.H, row.AB);
    row.SLG = bases < 1 || row.AB < 1 ? 0.0f : ratio(bases, row.AB);
    row.OBP = appearances == 0 ? 0.0f : ratio(onBase, appearances);
    row.SBPCT = row.ATT < 1 ? 0.0f : ratio(row.SB, row.ATT);
    row.FLD = row.PO + row.A < 1 ? 0.0f : ratio(row.PO + row.A, row.PO + row.A + row.E);
}

void eraOf(PitchingStats& row, int16_t inningsPerGame) {
    row.ERA = row.outs < 1 ? 0.0f : ratio(double(row.ER) * inningsPerGame, row.outs / 3.0);
}

void pitchingRatios(PitchingStats& row, int16_t inningsPerGame) {
    row.PCT = row.W + row.L < 1 ? 0.0f : ratio(row.W, row.W + row.L);
    row.FPSPCT = row.FPS < 1 ? 0.0f : ratio(row.FPS, row.FPS + row.FPB);
    eraOf(row, inningsPerGame);
}

// The counts a batting or pitching row adds up game by game.
constexpr int32_t BattingStats::*kBattingCounters[] = {
    &BattingStats::H,       &BattingStats::AB,  &BattingStats::singles, &BattingStats::doubles,
    &BattingStats::triples, &BattingStats::HR,  &BattingStats::BB,      &BattingStats::HBP,
    &BattingStats::RE,      &BattingStats::SAC, &BattingStats::SB,      &BattingStats::ATT,
    &BattingStats::PO,      &BattingStats::A,   &BattingStats::E,       &BattingStats::SO,
    &BattingStats::R,       &BattingStats::RBI, &BattingStats::SF,      &BattingStats::IBB,
    &BattingStats::GDP};
constexpr int32_t PitchingStats::*kPitchingCounters[] = {
    &PitchingStats::GS,      &PitchingStats::GC,   &PitchingStats::SAV,     &PitchingStats::BF,
    &PitchingStats::H,       &PitchingStats::R,    &PitchingStats::singles, &PitchingStats::doubles,
    &PitchingStats::triples, &PitchingStats::HR,   &PitchingStats::BB,      &PitchingStats::HP,
    &PitchingStats::BK,      &PitchingStats::WP,   &PitchingStats::SO,      &PitchingStats::W,
    &PitchingStats::L,       &PitchingStats::outs, &PitchingStats::ER,      &PitchingStats::PC,
    &PitchingStats::TS,      &PitchingStats::TB,   &PitchingStats::FPS,     &PitchingStats::FPB,
    &PitchingStats::IBB};

void battingTotals(StatsContext& context) {
    const std::size_t totalRow = static_cast<std::size_t>(FindOrAddBatting(context, kTeamTotals));
    BattingStats total = context.batting[totalRow];
    total.IP = context.inningsTotal;
    for (std::size_t i = 0; i < context.batting.size(); ++i) {
        if (i == totalRow) {
            continue;
        }
        const BattingStats& row = context.batting[i];
        total.GP = std::max(total.GP, row.GP);
        for (int32_t BattingStats::*counter : kBattingCounters) {
            total.*counter += row.*counter;
        }
    }
    context.batting[totalRow] = total;
}

void pitchingTotals(StatsContext& context) {
    const std::size_t totalRow = static_cast<std::size_t>(FindOrAddPitching(context, kTeamTotals));
    PitchingStats total = context.pitching[totalRow];
    for (std::size_t i = 0; i < context.pitching.size(); ++i) {
        if (i == totalRow) {
            continue;
        }
        const PitchingStats& row = context.pitching[i];
        for (int32_t PitchingStats::*counter : kPitchingCounters) {
            total.*counter += row.*counter;
        }
    }
    context.pitching[totalRow] = total;
}

// Every count of one side's game: its batting, the fielding and pitching
// against the other side, the outs, the innings played and the pitchers of
// record.
void countSide(StatsContext& context, const GameDocument& game, Side ours, int ordinal,
               UnplacedCredits* unplaced) {
    const std::vector<AtBat>& opposing =
        game.atBats(ours == Side::Home ? Side::Visitor : Side::Home);
    // Innings are counted from the visitors' last at-bat: they bat in every
    // inning played. A game without a visitors' at-bat played no inning.
    const int lastInning = game.visitorAtBats.empty() ? -1 : game.visitorAtBats.back().inning;
    context.inningsTotal += lastInning + 1;
    for (const AtBat& atBat : game.atBats(ours)) {
        battingPass(context, atBat);
    }
    groundedIntoForcesPass(context, game.atBats(ours));
    const std::vector<TurnOfOut> turns = TurnsOfOuts(opposing);
    // The play of each runner's out: where two turns of one pitcher are open
    // to it, the one that fits (the double play, not the pop-up before it).
    const std::vector<int> plays = PlaysOfOuts(opposing);
    const std::vector<int> charged = ChargedRunners(opposing, plays);
    std::vector<int> runnersWithFielders(opposing.size() + 1);
    for (std::size_t j = 0; j < opposing.size(); ++j) {
        const AtBat& runner = opposing[j];
        const int up = plays[j];
        if (runner.isOut != 0 && runner.onBase != 0 && runner.fielderCount > 0 && up >= 0 &&
            static_cast<std::size_t>(up) < opposing.size()) {
            ++runnersWithFielders[static_cast<std::size_t>(up)];
        }
    }
    for (std::size_t i = 0; i < opposing.size(); ++i) {
        pitchingPass(context, opposing[i], opposing[static_cast<std::size_t>(charged[i])].pitcher);
        fieldingPass(context, opposing[i], runnersWithFielders[i]);
    }
    misplayPass(context, opposing);
    outsPass(context, opposing, turns);
    reliefPitchersPass(context, game.history(ours));
    inningsPlayedPass(context, game.history(ours), lastInning, ordinal);
    if (!opposing.empty()) {
        gameCredits(context, game, opposing, unplaced);
    }
}

void addGame(StatsContext& context, const GameDocument& game, int ordinal,
             UnplacedCredits* unplaced) {
    // The visitors are looked at first: a game between two clubs of the same
    // name is the visitors'.
    const std::string club = textOf(context.teamName);
    Side ours = Side::Visitor;
    if (textOf(game.visitor.header.name) != club) {
        if (textOf(game.home.header.name) != club) {
            return;
        }
        ours = Side::Home;
    }
    ++context.clubGames;
    if (game.atBats(ours == Side::Home ? Side::Visitor : Side::Home).size() < 2) {
        return;
    }
    countSide(context, game, ours, ordinal, unplaced);
}

// A file that could not be read adds nothing and is named afterwards.
// `index` is the game's place in the whole list. A game between two other
// clubs is told by the names in its header and not read further.
void addFile(StatsContext& context, const std::string& path, std::size_t index,
             UnplacedCredits* unplaced) {
    GameInfo header;
    if (readGameHeader(path, header) && !sameText(header.visitorTeamName, context.teamName) &&
        !sameText(header.homeTeamName, context.teamName)) {
        return;
    }
    if (const auto game = readGameAlone(path)) {
        addGame(context, *game, static_cast<int>(index) + 1, unplaced);
    } else {
        context.unreadFiles.push_back(path);
    }
}

// Neighbouring games of the list, added up on a thread of their own.
struct SeasonRun {
    StatsContext context;
    UnplacedCredits unplaced;
};

// Adds a run to the games before it, as if its games had followed them in
// one context: names new to the season join the rows in the order the run
// met them, and a credit the run could not place goes to a pitcher those
// games gave a row.
void joinRun(StatsContext& season, const SeasonRun& run) {
    for (const UnplacedCredit& credit : run.unplaced) {
        const int row = findPitching(season, nameView(credit.pitcher));
        if (row >= 0) {
            ++(season.pitching[static_cast<std::size_t>(row)].*credit.credit);
        }
    }
    for (const BattingStats& row : run.context.batting) {
        BattingStats& into =
            season.batting[static_cast<std::size_t>(FindOrAddBatting(season, nameView(row.name)))];
        into.GP += row.GP;
        into.IP += row.IP;
        into.lastGame = std::max(into.lastGame, row.lastGame);
        for (int32_t BattingStats::*counter : kBattingCounters) {
            into.*counter += row.*counter;
        }
    }
    for (const PitchingStats& row : run.context.pitching) {
        PitchingStats& into =
            season
                .pitching[static_cast<std::size_t>(FindOrAddPitching(season, nameView(row.name)))];
        for (int32_t PitchingStats::*counter : kPitchingCounters) {
            into.*counter += row.*counter;
        }
    }
    season.inningsTotal += run.context.inningsTotal;
    season.clubGames += run.context.clubGames;
    season.unreadFiles.insert(season.unreadFiles.end(), run.context.unreadFiles.begin(),
                              run.context.unreadFiles.end());
}

} // namespace

void accumulateDocument(StatsContext& context, const GameDocument& game, int ordinal) {
    addGame(context, game, ordinal, nullptr);
}

void accumulateSide(StatsContext& context, const GameDocument& game, Side side) {
    context.teamName = side == Side::Home ? game.home.header.name : game.visitor.header.name;
    countSide(context, game, side, 1, nullptr);
}

void accumulateGame(StatsContext& context, std::size_t index) {
    addFile(context, context.gameFiles[index], index, nullptr);
}

void finishStatistics(StatsContext& context) {
    battingTotals(context);
    pitchingTotals(context);
    for (BattingStats& row : context.batting) {
        battingRatios(row);
    }
    for (PitchingStats& row : context.pitching) {
        pitchingRatios(row, context.inningsPerGame);
    }
}

std::vector<GameRun> statisticsRuns(std::size_t games) {
    // Short runs let the threads that start first take more of them; each
    // is long enough to pay for its own tables.
    constexpr std::size_t kGamesPerRun = 8;
    const std::size_t count = std::max<std::size_t>(1, (games + kGamesPerRun - 1) / kGamesPerRun);
    std::vector<GameRun> runs(count);
    for (std::size_t r = 0; r < count; ++r) {
        runs[r] = {games * r / count, games * (r + 1) / count};
    }
    return runs;
}

void AccumulateStatistics(StatsContext& context) {
    // Reading a game file takes longer than adding it up, so runs of games
    // are read and added up on several threads and then joined in order.
    const std::vector<GameRun> parts = statisticsRuns(context.gameFiles.size());
    std::vector<SeasonRun> runs(parts.size());
    const auto crashes = inParallel(parts.size(), [&](std::size_t r) {
        SeasonRun& run = runs[r];
        run.context.teamName = context.teamName;
        for (std::size_t i = parts[r].first; i < parts[r].end; ++i) {
            addFile(run.context, context.gameFiles[i], i, &run.unplaced);
        }
    });
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (crashes[r]) {
            std::rethrow_exception(crashes[r]);
        }
        joinRun(context, runs[r]);
    }
    finishStatistics(context);
}

std::vector<StatsContext> accumulateEveryClub(const std::vector<std::string>& gameFiles,
                                              int16_t inningsPerGame,
                                              std::vector<std::string>& unreadFiles) {
    return accumulateEveryClub(gameFiles, inningsPerGame, unreadFiles, readGameAlone);
}

std::vector<StatsContext> accumulateEveryClub(const std::vector<std::string>& gameFiles,
                                              int16_t inningsPerGame,
                                              std::vector<std::string>& unreadFiles,
                                              const GameReader& readGame) {
    // Each run keeps a context for every club its games hold, in the order
    // it met them; joined in list order, the clubs stand in the order the
    // whole list meets them, and each one's rows and counts are those of a
    // run of its own over the same list.
    struct ClubsRun {
        std::vector<SeasonRun> clubs;
        std::vector<std::string> unread;

        SeasonRun& club(const PlayerName& name) {
            for (SeasonRun& run : clubs) {
                if (sameText(run.context.teamName, name)) {
                    return run;
                }
            }
            SeasonRun& run = clubs.emplace_back();
            run.context.teamName = name;
            return run;
        }
    };
    const std::vector<GameRun> parts = statisticsRuns(gameFiles.size());
    std::vector<ClubsRun> runs(parts.size());
    const auto crashes = inParallel(parts.size(), [&](std::size_t r) {
        ClubsRun& run = runs[r];
        for (std::size_t i = parts[r].first; i < parts[r].end; ++i) {
            const auto game = readGame(gameFiles[i]);
            if (!game) {
                run.unread.push_back(gameFiles[i]);
                continue;
            }
            const int ordinal = static_cast<int>(i) + 1;
            SeasonRun& visitors = run.club(game->visitor.header.name);
            addGame(visitors.context, *game, ordinal, &visitors.unplaced);
            // A game between two clubs of the same name is the visitors' alone.
            if (!sameText(game->home.header.name, game->visitor.header.name)) {
                SeasonRun& home = run.club(game->home.header.name);
                addGame(home.context, *game, ordinal, &home.unplaced);
            }
        }
    });
    std::vector<StatsContext> season;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (crashes[r]) {
            std::rethrow_exception(crashes[r]);
        }
        for (const SeasonRun& club : runs[r].clubs) {
            auto into = std::find_if(season.begin(), season.end(), [&](const StatsContext& c) {
                return sameText(c.teamName, club.context.teamName);
            });
            if (into == season.end()) {
                StatsContext& added = season.emplace_back();
                added.teamName = club.context.teamName;
                added.gameFiles = gameFiles;
                into = season.end() - 1;
            }
            joinRun(*into, club);
        }
        unreadFiles.insert(unreadFiles.end(), runs[r].unread.begin(), runs[r].unread.end());
    }
    for (StatsContext& club : season) {
        club.inningsPerGame = inningsPerGame;
        club.unreadFiles = unreadFiles;
        finishStatistics(club);
    }
    return season;
}

void RecomputeEra(StatsContext& context) {
    for (PitchingStats& row : context.pitching) {
        eraOf(row, context.inningsPerGame);
    }
}
