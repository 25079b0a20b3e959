#include "interchange/game_import.h"

#include "data/cp1252.h"
#include "flow/game_over.h"
#include "flow/scoring_loop.h"
#include "interchange/event_rules.h"
#include "interchange/event_teams.h"
#include "interchange/hit_locations.h"
#include "interchange/import_prompts.h"
#include "interchange/lineup_entry.h"
#include "interchange/play_text.h"
#include "kit/sound.h"
#include "scoring/action_limit.h"
#include "scoring/fielders.h"
#include "scoring/half_inning.h"
#include "scoring/runner_moves.h"

#include <algorithm>
#include <charconv>

// Sums the counters and merges the approximations kind by kind; a kind not yet present starts at
// zero. importGame calls this only for a game that was entered to the end.
void ImportTally::add(const ImportTally& other) {
    games += other.games;
    plateAppearances += other.plateAppearances;
    for (const auto& [kind, count] : other.approximations) {
        approximations[kind] += count;
    }
}

namespace {

// An imported game plays no sound.
class Silence : public Sound {
public:
    void playClip(SoundClip) override {}
};

// A record the importer cannot enter; the game is given up.
struct EntryFault {
    int line = 0;
    // Becomes the part of the error text after "line N: " in importGame.
    std::string what;
};

int numberOf(const std::string& text, int line, const char* what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw EntryFault{line,
                         std::string("the ") + what + " " + quotedText(text) + " is not a number"};
    }
    return value;
}

bool hasRunnerEvent(const Play& play, RunnerPlay kind) {
    return std::any_of(play.runnerEvents.begin(), play.runnerEvents.end(),
                       [kind](const RunnerEvent& event) { return event.kind == kind; });
}

// Finds what the runner who stood on `base` before the play did on his own. The pointer refers
// into `play` and lives no longer than it does.
const RunnerEvent* runnerEventFor(const Play& play, int base) {
    for (const RunnerEvent& event : play.runnerEvents) {
        const bool stealing = event.kind == RunnerPlay::StolenBase ||
                              event.kind == RunnerPlay::CaughtStealing ||
                              event.kind == RunnerPlay::PickoffCaughtStealing;
        // A steal names the base aimed at, a pickoff the base the runner stood on. A steal with
        // event.base 2 therefore belongs to the runner on 1, while a pickoff with event.base 1
        // belongs to that same runner.
        if ((stealing && event.base - 1 == base) ||
            (event.kind == RunnerPlay::PickedOff && event.base == base)) {
            return &event;
        }
    }
    return nullptr;
}

// Looks up the explicit advance that starts at `base`, where 0 means the batter. Null means the
// play gives no such advance, and callers then fall back on what the play as a whole says.
const Advance* advanceFor(const Play& play, int base) {
    for (const Advance& advance : play.advances) {
        if (advance.from == base) {
            return &advance;
        }
    }
    return nullptr;
}

// The Batter Out choice a scorer makes for the play.
OutCode batterOutCode(const Play& play, const PlayOutcome& outcome) {
    const bool othersOut = std::any_of(outcome.fate.begin() + 1, outcome.fate.end(),
                                       [](const RunnerFate& f) { return f.present && f.out; });
    // A sacrifice stays a sacrifice when a runner is doubled off after it;
    // the other out is entered on the runner's at-bat.
    if (play.sacrificeFly) {
        return OutCode::SacrificeFly;
    }
    if (play.sacrificeHit) {
        return OutCode::SacrificeBunt;
    }
    if (play.triplePlay && othersOut) {
        return OutCode::TriplePlay;
    }
    if (play.doublePlay && othersOut) {
        return play.groundDoublePlay ? OutCode::GroundedIntoDoublePlay : OutCode::DoublePlay;
    }
    const std::string& chain = outcome.fate[0].fielders;
    // Out for interfering with the catcher on a pitch, no ball in play
    // (2/BINT): the Batter Out dialog's Interference, which adds no pitch.
    if (chain == "2" && play.trajectory == ' ' &&
        std::find(play.modifiers.begin(), play.modifiers.end(), "BINT") != play.modifiers.end()) {
        return OutCode::Interference;
    }
    char trajectory = play.trajectory;
    if (trajectory == ' ') {
        trajectory = chain.size() > 1 ? 'G' : 'F';
    }
    switch (trajectory) {
    case 'G':
        return play.bunt ? OutCode::BuntOut : OutCode::GroundOut;
    case 'L':
        return OutCode::LineDrive;
    default:
        return play.foul ? OutCode::FoulFlyOut : OutCode::FlyOut;
    }
}

// How a runner put out on the play was retired.
OutCode runnerOutCode(const Play& play, int base) {
    // The runner's own play is looked at first, so a steal or pickoff is never entered as a force
    // or a tag.
    if (const RunnerEvent* event = runnerEventFor(play, base)) {
        return event->kind == RunnerPlay::PickedOff ? OutCode::PickedOff : OutCode::CaughtStealing;
    }
    // A putout that names this runner's base counts as a force; an out known only from his fate,
    // such as one made while advancing, is a tag.
    const bool forced = std::any_of(play.putouts.begin(), play.putouts.end(),
                                    [base](const FieldedPutout& p) { return p.runner == base; });
    return forced ? OutCode::ForcedOut : OutCode::TaggedOut;
}

// A strikeout the fielders had to finish: the third strike thrown on
// (K23), or the putout another than the catcher's (K1).
bool putOutByFielders(const Play& play) {
    return play.fielders.size() > 1 || (play.fielders.size() == 1 && play.fielders[0] >= '1' &&
                                        play.fielders[0] <= '9' && play.fielders[0] != '2');
}

// The wild pitch, passed ball or balk a play is about, if any.
AdvanceCode misplayOfPlay(const Play& play) {
    if (hasRunnerEvent(play, RunnerPlay::WildPitch)) {
        return AdvanceCode::WildPitch;
    }
    if (hasRunnerEvent(play, RunnerPlay::PassedBall)) {
        return AdvanceCode::PassedBall;
    }
    if (hasRunnerEvent(play, RunnerPlay::Balk)) {
        return AdvanceCode::Balk;
    }
    return AdvanceCode::None;
}

// Why a runner gained the bases the engine did not move him on.
AdvanceCode advanceCodeFor(const Play& play, int base) {
    if (const Advance* advance = advanceFor(play, base)) {
        if (advance->wildPitch) {
            return AdvanceCode::WildPitch;
        }
        if (advance->passedBall) {
            return AdvanceCode::PassedBall;
        }
        if (advance->error) {
            return AdvanceCode::Error;
        }
    }
    if (const AdvanceCode misplay = misplayOfPlay(play); misplay != AdvanceCode::None) {
        return misplay;
    }
    if (play.batter == BatterPlay::Error) {
        return AdvanceCode::PreviousError;
    }
    return AdvanceCode::BattedForward;
}

// The code of a further base gained on a wild pitch, passed ball or balk
// already charged on the play; any other code stands as it is.
AdvanceCode chargedAgain(AdvanceCode code) {
    switch (code) {
    case AdvanceCode::WildPitch:
        return AdvanceCode::PreviousWildPitch;
    case AdvanceCode::PassedBall:
        return AdvanceCode::PreviousPassedBall;
    case AdvanceCode::Balk:
        return AdvanceCode::PreviousBalk;
    default:
        return code;
    }
}

// The Runner Advance choice for one base the batter-runner gains.
AdvanceChoice batterAdvanceChoice(const Play& play) {
    // The reasons without a choice of their own here, Balk and PreviousError, end up as
    // BattedForward.
    switch (advanceCodeFor(play, 0)) {
    case AdvanceCode::WildPitch:
        return AdvanceChoice::WildPitch;
    case AdvanceCode::PassedBall:
        return AdvanceChoice::PassedBall;
    case AdvanceCode::Error:
        return AdvanceChoice::Error;
    default:
        return AdvanceChoice::BattedForward;
    }
}

// Reads the digit after the first 'E' of a fielding chain: "6E3" gives position 3. No 'E', an 'E'
// at the end, or one not followed by 1 to 9 gives no fielder. The cast relies on PositionCode
// numbering the fielders 1 to 9 as the chain does.
std::optional<PositionCode> erringFielder(const std::string& chain) {
    const auto at = chain.find('E');
    if (at == std::string::npos || at + 1 >= chain.size() || chain[at + 1] < '1' ||
        chain[at + 1] > '9') {
        return std::nullopt;
    }
    return static_cast<PositionCode>(chain[at + 1] - '0');
}

class GameEntry {
public:
    GameEntry(const EventGame& game, ImportedGame& imported, const GamePeople& people,
              ImportTally& tally)
        : m_game(game), m_people(people),
          m_tally(tally), m_context{imported.document, imported.values, m_prompts, m_silence,
                                    m_noRepaint},
          m_loop(m_context) {
        // These must be set before run() starts the loop, since the engine works from the same
        // values.
        imported.values.settings.soundOn = 0;
        imported.values.settings.hitToOn = 1;
        imported.values.gameActive = 1;
    }

    void run() {
        m_loop.start();
        m_loop.beginTurn();
        // The last play; no-play records after it only stand beside the
        // substitutions that end the game.
        std::size_t lastPlay = 0;
        for (std::size_t i = 0; i < m_game.events.size(); ++i) {
            if (m_game.events[i].kind() == "play" && m_game.events[i].field(6) != "NP") {
                lastPlay = i;
            }
        }
        for (std::size_t i = 0; i < m_game.events.size(); ++i) {
            const EventRecord& record = m_game.events[i];
            m_line = record.line;
            if (record.kind() == "sub") {
                noteSubstitution(record);
                continue;
            }
            // Substitutions that stand around no-play records are one
            // visit to the Lineup Changes dialog, unless such a record
            // shows pitches thrown since: they came after the visit.
            const bool noPlay = record.kind() == "play" && record.field(6) == "NP";
            if (!noPlay || pitchedSince(record.field(5))) {
                enterSubstitutions();
            }
            if (record.kind() == "play" && i <= lastPlay) {
                enterPlay(record, i == lastPlay);
            } else if (record.kind() == "radj") {
                checkPlacedRunner(record);
            } else if (record.kind() == "data" && record.field(1) == "er") {
                m_earnedRuns[record.field(2)] = numberOf(record.field(3), m_line, "earned runs");
            }
        }
        if (!m_lastPlayEntered) {
            throw EntryFault{m_line, "the game has no plays"};
        }
        // A game called after a substitution (a pinch hitter announced as
        // the rain came) ends with it.
        enterSubstitutions();
        if (const auto result = m_loop.session().stopGame()) {
            m_loop.endTurn(*result);
        }
        m_lastHalfOuts = outsInHalfAfterStop();
        checkFinished();
        m_prompts.winningName = nameOf(m_game.infoValue("wp"));
        m_prompts.saveName = nameOf(m_game.infoValue("save"));
        m_prompts.losingName = nameOf(m_game.infoValue("lp"));
        runGameOver(m_context);
        approximate(m_prompts.warnings.size(), "engine refusals");
    }

private:
    AtBat& working() { return m_loop.workingAtBat(); }
    std::vector<AtBat>& stored() { return m_context.battingAtBats(); }

    // Skips zero counts, so the tally lists only kinds that really occurred and callers can pass
    // their counters unchecked.
    void approximate(std::size_t count, const std::string& kind) {
        if (count > 0) {
            m_tally.approximations[kind] += static_cast<int>(count);
        }
    }

    // An unknown or empty id gives an empty name instead of a fault, so a game without a save, for
    // instance, still imports.
    std::string nameOf(const std::string& id) const {
        const auto found = m_people.names.find(id);
        return found == m_people.names.end() ? std::string() : utf8FromCp1252(found->second);
    }

    // The stored at-bat of the runner on `base` in the half being scored.
    std::optional<int16_t> runnerOn(int base) {
        // The list is worked out anew at each call, so the answer follows every move already
        // entered. The result is an index into stored(), not a reference.
        const RunnersOnBaseList runners = RunnersOnBase(m_context.document, m_context.values);
        for (int i = 0; i < runners.count; ++i) {
            const int16_t index = runners.index[static_cast<std::size_t>(i)];
            if (stored()[static_cast<std::size_t>(index)].base == base) {
                return index;
            }
        }
        return std::nullopt;
    }

    // The engine placed the half's runners as it began; the record names
    // who stands there. One the batting order did not put there (a file
    // whose rule goes by other names) takes the place, as Modify At Bat
    // Details would put him.
    void checkPlacedRunner(const EventRecord& record) {
        const int base = placedBaseOf(record);
        const auto index = runnerOn(base);
        if (!index || !isPlacedRunner(stored()[static_cast<std::size_t>(*index)].reachCode)) {
            throw EntryFault{m_line, "a runner placed on base " + std::to_string(base) +
                                         " where the game's rule places none"};
        }
        const auto named = m_people.names.find(record.field(1));
        if (named == m_people.names.end()) {
            throw EntryFault{m_line, "the placed runner " + quotedText(record.field(1)) +
                                         " is on neither team's roster"};
        }
        AtBat& placed = stored()[static_cast<std::size_t>(*index)];
        if (textOf(placed.batter.name) == named->second) {
            return;
        }
        const Team& team = m_context.document.team(m_context.battingSide());
        const auto player =
            std::find_if(team.players.begin(), team.players.end(),
                         [&](const Player& p) { return textOf(p.name) == named->second; });
        if (player == team.players.end()) {
            throw EntryFault{m_line, "the placed runner " + quotedText(record.field(1)) +
                                         " does not play for the team at bat"};
        }
        placed.batter = *player;
        placed.runner = *player;
        approximate(1, "placed runners other than the batter before the leadoff man");
    }

    int outsInHalf() {
        // Adds the turn still in progress to the outs of the half. Two earlier outs and a working
        // at-bat with isOut 1 give 3, which makes enterPlay close the half.
        return OutsInHalfInning(m_context.document, m_context.values) + working().isOut;
    }

    // Where the pitches not yet entered begin. A record repeats the pitches
    // of the turn's earlier records, but may set the markers of plays
    // between (`.`) where those records had none ("BBC", then ".BBCBX"), so
    // the entered ones are counted without their markers.
    std::size_t unfedFrom(const std::string& pitches) const {
        std::size_t fed = 0;
        std::size_t i = 0;
        for (; i < pitches.size() && fed < m_pitchesFed; ++i) {
            fed += pitches[i] == '.' ? 0 : 1;
        }
        return i;
    }

    // Whether a pitch string shows pitches beyond those entered (the
    // substitution markers between them are none).
    bool pitchedSince(const std::string& pitches) const {
        return pitches.find_first_not_of('.', unfedFrom(pitches)) != std::string::npos;
    }

    void noteSubstitution(const EventRecord& record) {
        EventPlayer player;
        readEventPlayer(record, player); // checked when the rosters were made
        const Side side = player.team == 0 ? Side::Visitor : Side::Home;
        // A pinch hitter, pinch runner or pitcher announced and replaced
        // before he played (taken back for another when the other side
        // changes pitchers) came into the game: the scorer confirms him
        // before choosing the next man for that place, or the dialog would
        // never list him. A fielder's place chosen twice in one visit keeps
        // the last choice, as the dialog does.
        const bool placeTaken = std::any_of(
            m_substitutions.begin(), m_substitutions.end(), [&](const LineupEntry& entry) {
                const bool pitcherAgain =
                    entry.position == PositionCode::Pitcher &&
                    positionFromEvent(player.position) == PositionCode::Pitcher;
                return entry.side == side && entry.slot == player.slot &&
                       (entry.slot == 0 || pitcherAgain ||
                        entry.position == PositionCode::PinchHitter ||
                        entry.position == PositionCode::PinchRunner);
            });
        if (placeTaken) {
            enterSubstitutions();
        }
        m_substitutions.push_back({side, m_people.names.at(player.id),
                                   static_cast<int16_t>(player.slot),
                                   positionFromEvent(player.position)});
    }

    void enterSubstitutions() {
        if (m_substitutions.empty()) {
            return;
        }
        std::string error;
        const AtBat before = working();
        if (!enterLineupChanges(m_loop, m_substitutions, error)) {
            throw EntryFault{m_line, error};
        }
        m_substitutions.clear();
        // Who is charged when a batter or pitcher is replaced in the middle
        // of a count: rules 9.15(b) and 9.16(h) give a strikeout to the
        // batter who had two strikes and a walk to the pitcher who was
        // behind in the count.
        if (!m_countBatter && before.strikes == 2 && !sameName(before.batter, working().batter)) {
            m_countBatter = before.batter;
        }
        const bool behind = before.balls >= 2 && before.balls > before.strikes;
        if (!m_countPitcher && behind && !sameName(before.pitcher, working().pitcher)) {
            m_countPitcher = before.pitcher;
        }
    }

    // The corrections of rules 9.15(b) and 9.16(h), as Modify At Bat
    // Details would make them once the turn has ended.
    void chargeByCount(const Play& play, const PlayOutcome& outcome) {
        // Runs after the play has been entered and settled, so only the names on the finished
        // at-bat change and its result stays.
        AtBat& atBat = working();
        if (m_countBatter && play.batter == BatterPlay::Strikeout && outcome.fate[0].out) {
            atBat.batter = *m_countBatter;
            atBat.runner = *m_countBatter;
            approximate(1, "strikeouts charged to the batter replaced with two strikes");
        }
        const bool walk =
            play.batter == BatterPlay::Walk || play.batter == BatterPlay::IntentionalWalk;
        if (m_countPitcher && walk) {
            atBat.pitcher = *m_countPitcher;
            approximate(1, "walks charged to the pitcher replaced behind in the count");
        }
        // Cleared whether or not they were used, because a candidate counts only for the turn in
        // which he was replaced.
        m_countBatter.reset();
        m_countPitcher.reset();
    }

    void enterPlay(const EventRecord& record, bool lastPlay) {
        if (!m_loop.running()) {
            throw EntryFault{m_line, "a play after the end of the game"};
        }
        checkHalf(numberOf(record.field(1), m_line, "inning"),
                  numberOf(record.field(2), m_line, "team"));
        const int team = m_context.values.state.topHalf == 1 ? 0 : 1;
        if (m_loop.isNewAtBat() && stored().size() >= kMaxAtBats) {
            throw EntryFault{m_line, std::string(team == 0 ? "the visitors'" : "the home team's") +
                                         " at-bat " + std::to_string(kMaxAtBats + 1) +
                                         " does not fit in a game file (at most " +
                                         std::to_string(kMaxAtBats) + " for each team)"};
        }
        std::string error;
        const auto parsed = parsePlay(record.field(6), error);
        if (!parsed) {
            throw EntryFault{m_line, "the play " + quotedText(record.field(6)) +
                                         " cannot be read: " + error};
        }
        const Play& play = *parsed;
        if (play.batter != BatterPlay::NoPlay) {
            checkBatter(record.field(3));
        }

        std::array<bool, 4> occupied{};
        std::array<std::optional<int16_t>, 4> runners{};
        for (int base = 1; base <= 3; ++base) {
            runners[base] = runnerOn(base);
            occupied[base] = runners[base].has_value();
        }
        const PlayOutcome outcome = resolvePlay(play, occupied);
        for (const Advance& advance : play.advances) {
            if (advance.from > 0 && !occupied[advance.from]) {
                throw EntryFault{m_line, "the play " + quotedText(record.field(6)) +
                                             " moves a runner from base " +
                                             std::to_string(advance.from) + " where nobody stands"};
            }
        }
        notePlan(play, outcome, runners);
        const std::array<int, 4> chargedBefore = errorsCharged(play, runners);
        feedPitches(record.field(5), play, outcome);
        const bool endsTurn = endsPlateAppearance(play);
        if (play.batter == BatterPlay::NoPlay) {
            approximate(1, "no-play records");
        }
        if (endsTurn) {
            enterBatterPlay(play, outcome);
            takeBackUnpitchedBalls(record.field(5));
            countInterferedPitch(record.field(5));
        }
        settleRunners(play, outcome, runners);
        if (play.batter == BatterPlay::FoulError) {
            noteFoulError(play);
        }
        if (endsTurn) {
            settleBatter(play, outcome);
            settleRbi(outcome);
            chargeByCount(play, outcome);
            chargeFoulErrors();
        }
        chargeErrorsWithoutBase(play, runners, chargedBefore, endsTurn);
        settleEarned(outcome, runners);
        creditRelaysBeyondFour(outcome, runners, endsTurn);
        if (!endsTurn) {
            numberBatterAfterOuts();
        }
        m_runs[static_cast<std::size_t>(team)] += outcome.runs();
        if (endsTurn) {
            ++m_tally.plateAppearances;
        }

        if (lastPlay) {
            // Stop Game waits for the substitutions written after it.
            m_lastPlayTeam = team;
            m_lastPlayEntered = true;
            return;
        }
        if (outsInHalf() >= 3) {
            closeTurn(CurrentBatterResult::NextInning);
        } else if (endsTurn) {
            closeTurn(CurrentBatterResult::NextAtBat);
        }
        if (endsTurn) {
            m_pitchesFed = 0;
        }
    }

    static std::string halfName(int inning, int team) {
        return std::string(team == 0 ? "the top" : "the bottom") + " of inning " +
               std::to_string(inning);
    }

    // The play's inning and team are the half being scored: the half before
    // is over, the half after is not yet begun.
    void checkHalf(int inning, int team) {
        if (team != 0 && team != 1) {
            throw EntryFault{m_line, "the team '" + std::to_string(team) +
                                         "' is neither 0 (visitors) nor 1 (home)"};
        }
        if (inning < 1) {
            throw EntryFault{m_line, "'" + std::to_string(inning) + "' is not an inning"};
        }
        // Scoring stops at the top of the last inning a game file holds.
        if (inning > kInningCount || (inning == kInningCount && team == 1)) {
            throw EntryFault{m_line, halfName(inning, team) +
                                         " is past the last half a game holds (the top of "
                                         "inning " +
                                         std::to_string(kInningCount) + ")"};
        }
        const ProgramState& state = m_context.values.state;
        const int scoredTeam = state.topHalf == 1 ? 0 : 1;
        const int played = (inning - 1) * 2 + team;
        const int scored = state.currentInning * 2 + scoredTeam;
        if (played > scored) {
            throw EntryFault{m_line, "a play of " + halfName(inning, team) + " while " +
                                         halfName(state.currentInning + 1, scoredTeam) +
                                         " is not over"};
        }
        if (played < scored) {
            throw EntryFault{m_line,
                             "a play of " + halfName(inning, team) + " after that half is over"};
        }
    }

    // A runner put out while the batter is still up (caught stealing,
    // picked off) is entered on the runner's own at-bat, away from the
    // batter's panel; back at the plate the loop numbers the batter after
    // the outs made so far, so that his strikeout is the next out. Only a
    // runner put out on the third strike's own pitch (K+CS) shares the
    // strikeout's number.
    void numberBatterAfterOuts() {
        const int outs = OutsInHalfInning(m_context.document, m_context.values);
        if (working().isOut == 0 && outs < 3) {
            working().outNumber = static_cast<int16_t>(outs);
        }
    }

    int outsInHalfAfterStop() { return OutsInHalfInning(m_context.document, m_context.values); }

    void closeTurn(CurrentBatterResult result) {
        m_loop.endTurn(m_loop.session().navigate(result));
        if (result == CurrentBatterResult::NextInning) {
            m_pitchesFed = 0;
            m_countBatter.reset();
            m_countPitcher.reset();
            approximate(m_foulErrors.size(), "foul fly errors of a turn the third out ended");
            m_foulErrors.clear();
        }
        if (m_loop.running()) {
            m_loop.beginTurn();
        }
    }

    // A dropped foul fly (FLE7) gives the batter no base: the fielder's
    // error is charged once the turn has ended.
    void noteFoulError(const Play& play) {
        if (play.fielders.empty() || play.fielders[0] < '1' || play.fielders[0] > '9') {
            approximate(1, "errors by an unknown fielder");
            return;
        }
        const auto position = static_cast<PositionCode>(play.fielders[0] - '0');
        m_foulErrors.push_back(fielderEntry(m_context, working(), position).name);
    }

    // As Modify At Bat Details charges it: the name of an error entry the
    // turn left empty, its position left empty too, so the error gave no
    // base (no reach or run on an error). The entry of first base is empty
    // unless he reached on the error; else the last one, which a runner
    // fills only by scoring on an error.
    void chargeByName(AtBat& record, const PlayerName& fielder) {
        const auto free = [&](std::size_t k) {
            const FielderEntry& entry = record.errorFielders[k];
            return entry.isEmpty() && (entry.name[0] == ' ' || entry.name[0] == '\0');
        };
        std::size_t k = 0;
        if (!free(k)) {
            k = record.errorFielders.size() - 1;
            while (k > 0 && !free(k)) {
                --k;
            }
        }
        if (free(k)) {
            record.errorFielders[k].name = fielder;
        } else {
            approximate(1, "errors on an at-bat with every error entry taken");
        }
    }

    void chargeFoulErrors() {
        for (const PlayerName& fielder : m_foulErrors) {
            chargeByName(working(), fielder);
        }
        m_foulErrors.clear();
    }

    // The errors charged at a base on each runner's at-bat, the batter's
    // beyond first unless the play's error put him on first (B-1(E1): his
    // reach charged it), before and after a play.
    std::array<int, 4> errorsCharged(const Play& play,
                                     const std::array<std::optional<int16_t>, 4>& runners) {
        std::array<int, 4> charged{};
        const auto count = [](const AtBat& record, std::size_t from) {
            return static_cast<int>(
                std::count_if(record.errorFielders.begin() + static_cast<std::ptrdiff_t>(from),
                              record.errorFielders.end(),
                              [](const FielderEntry& entry) { return !entry.isEmpty(); }));
        };
        const Advance* batter = advanceFor(play, 0);
        charged[0] = count(working(), batter && batter->to == 1 ? 0 : 1);
        for (int base = 1; base <= 3; ++base) {
            if (runners[base]) {
                charged[base] = count(stored()[static_cast<std::size_t>(*runners[base])], 0);
            }
        }
        return charged;
    }

    // Every error written on a runner's move that the bases he took did not
    // charge (a second error on one advance, a throw that still put him
    // out, a pickoff throw dropped with him back on his base) gave no base
    // of its own: it is charged by name only.
    void chargeErrorsWithoutBase(const Play& play,
                                 const std::array<std::optional<int16_t>, 4>& runners,
                                 const std::array<int, 4>& chargedBefore, bool endsTurn) {
        const std::array<int, 4> chargedAfter = errorsCharged(play, runners);
        for (int base = 0; base <= 3; ++base) {
            if ((base == 0 && !endsTurn) || (base > 0 && !runners[base])) {
                continue;
            }
            std::string erring;
            std::string pickoff; // the runner's own play the error spoiled
            if (const Advance* advance = advanceFor(play, base); advance && advance->error) {
                erring = advance->erring;
            } else if (const RunnerEvent* event = runnerEventFor(play, base); base > 0 && event) {
                if (const auto fielder = erringFielder(event->fielders)) {
                    erring = std::string(1, static_cast<char>('0' + positionNumber(*fielder)));
                    pickoff = event->fielders;
                }
            }
            const int charged = chargedAfter[static_cast<std::size_t>(base)] -
                                chargedBefore[static_cast<std::size_t>(base)];
            AtBat& record =
                base == 0 ? working() : stored()[static_cast<std::size_t>(*runners[base])];
            for (std::size_t k = static_cast<std::size_t>(std::max(charged, 0)); k < erring.size();
                 ++k) {
                const auto position = static_cast<PositionCode>(erring[k] - '0');
                chargeByName(record, fielderEntry(m_context, record, position).name);
            }
            // The throw dropped with him back on his base (PO2(1E4)) is the
            // thrower's assist.
            if (!pickoff.empty() && charged <= 0) {
                creditThrowsBeforeError(pickoff, record);
            }
        }
    }

    // A batter who comes up out of turn is entered as the one who batted,
    // as Modify At Bat Details would correct him.
    void checkBatter(const std::string& id) {
        const std::string name = m_people.names.count(id) ? m_people.names.at(id) : std::string();
        if (name.empty()) {
            throw EntryFault{m_line,
                             "the batter " + quotedText(id) + " is on no start or sub record"};
        }
        AtBat& atBat = working();
        if (textOf(atBat.batter.name) == name) {
            return;
        }
        const Team& team = m_context.document.team(m_context.battingSide());
        for (const Player& player : team.players) {
            if (textOf(player.name) == name) {
                atBat.batter = player;
                atBat.runner = player;
                approximate(1, "batters out of turn");
                return;
            }
        }
        throw EntryFault{m_line, "the batter " + quotedText(id) + " is not on the batting team"};
    }

    void notePlan(const Play& play, const PlayOutcome& outcome,
                  const std::array<std::optional<int16_t>, 4>& runners) {
        m_prompts.clear();
        for (int base = 1; base <= 3; ++base) {
            if (!runners[base]) {
                continue;
            }
            const RunnerFate& fate = outcome.fate[static_cast<std::size_t>(base)];
            ImportPrompts::RunnerPlan plan;
            plan.to = static_cast<int16_t>(fate.to);
            plan.out = fate.out;
            plan.outCode = runnerOutCode(play, base);
            plan.fielders = fieldersOf(fate.fielders);
            const AtBat& runner = stored()[static_cast<std::size_t>(*runners[base])];
            m_prompts.runners[utf8FromCp1252(textOf(runner.runner.name))] = plan;
        }
        const RunnerFate& batter = outcome.fate[0];
        m_prompts.batterFielders = fieldersOf(batter.fielders);
        if (play.batter == BatterPlay::Error) {
            // An error by a fielder the file does not know ("E?") is charged
            // to nobody, as a scorer who cancels the fielder's question.
            if (const char fielder = play.fielders.front(); fielder >= '1' && fielder <= '9') {
                m_prompts.errorFielder = static_cast<PositionCode>(fielder - '0');
            } else {
                approximate(1, "errors by an unknown fielder");
            }
        } else if (const auto erring = erringFielder(batter.fielders)) {
            m_prompts.errorFielder = erring;
        }
        std::string location = play.location;
        if (location.empty() && !play.fielders.empty() && play.fielders.front() != '?') {
            location = play.fielders.substr(0, 1);
        }
        if (!location.empty()) {
            m_prompts.hitLocation = hitPointFor(location);
            if (!m_prompts.hitLocation) {
                m_prompts.hitLocation = hitPointFor(location.substr(0, 1));
            }
        }
    }

    // Strike, Ball and Foul for the pitches not yet entered. The pitch that
    // ends the turn is left to the play when the play is not the plain
    // strikeout or walk the pitch would make.
    void feedPitches(const std::string& pitches, const Play& play, const PlayOutcome& outcome) {
        CurrentBatterSession& panel = m_loop.session();
        // A third strike thrown on to put the batter out (K23) is the play's
        // to enter, with its fielders.
        const bool strikeOut =
            play.batter == BatterPlay::Strikeout && outcome.fate[0].out && !putOutByFielders(play);
        const bool walk = play.batter == BatterPlay::Walk;
        // The pitch left to such a play is counted by its dialog (Dropped
        // Third Strike, Intentional Walk fill the count in): only a pitch
        // past it is lost.
        bool leftToPlay = false;
        std::size_t blocked = 0, pickoffs = 0, beyond = 0, full = 0;
        const auto leaveOut = [&](bool playEndsCount) {
            if (playEndsCount && !leftToPlay) {
                leftToPlay = true;
            } else {
                ++beyond;
            }
        };
        for (std::size_t i = unfedFrom(pitches); i < pitches.size(); ++i) {
            const char pitch = pitches[i];
            const AtBat& atBat = working();
            const bool batterDone = atBat.isOut != 0 || atBat.onBase != 0;
            enum class Kind { Ball, Strike, Foul, None } kind = Kind::None;
            switch (pitch) {
            case 'B':
            case 'I':
            case 'P':
            case 'V':
                kind = Kind::Ball;
                break;
            case 'C':
            case 'K':
            case 'S':
            case 'M':
            case 'Q':
            case 'T':
            case 'O':
                kind = Kind::Strike;
                break;
            case 'F':
            case 'R':
                kind = Kind::Foul;
                break;
            case 'L':
                kind = atBat.strikes >= 2 ? Kind::Strike : Kind::Foul;
                break;
            case '*':
                ++blocked;
                break;
            case '1':
            case '2':
            case '3':
            case '+':
                ++pickoffs;
                break;
            default:
                break; // in play, hit batter, no pitch, runner going, play markers
            }
            if (kind == Kind::None) {
                continue;
            }
            if (batterDone) {
                ++beyond;
                continue;
            }
            if (actionListFull(atBat)) {
                ++full;
                continue;
            }
            if (kind == Kind::Ball) {
                if (atBat.balls >= 3 && !walk) {
                    leaveOut(play.batter == BatterPlay::IntentionalWalk);
                    continue;
                }
                panel.ball();
            } else if (kind == Kind::Strike) {
                if (atBat.strikes >= 2 && !strikeOut) {
                    leaveOut(play.batter == BatterPlay::Strikeout);
                    continue;
                }
                m_prompts.strikeOutLooking = pitch == 'C';
                panel.strike();
            } else {
                panel.foul();
            }
        }
        m_pitchesFed = static_cast<std::size_t>(
            std::count_if(pitches.begin(), pitches.end(), [](char c) { return c != '.'; }));
        approximate(blocked, "blocked pitches");
        approximate(pickoffs, "pickoff throws");
        approximate(beyond, "pitches beyond the count");
        approximate(full, "pitches beyond 25 actions");
    }

    // An intentional walk awarded without pitches ("VVVV", or "BBBV" after
    // three thrown): the balls count toward the walk, but no pitch was
    // thrown for them.
    void takeBackUnpitchedBalls(const std::string& pitches) {
        AtBat& batter = working();
        const auto unpitched =
            static_cast<int16_t>(std::count(pitches.begin(), pitches.end(), 'V'));
        batter.pitches = static_cast<int16_t>(std::max(0, batter.pitches - unpitched));
    }

    // The catcher interfered with the batter's swing at the last pitch
    // ("CFBFX", C/E2): the panel's Interference counts no pitch, but the
    // file shows this one thrown, put in play as far as the pitcher goes.
    void countInterferedPitch(const std::string& pitches) {
        AtBat& batter = working();
        if (batter.onBase != 0 && batter.reachCode == ReachCode::Interference && !pitches.empty() &&
            (pitches.back() == 'X' || pitches.back() == 'Y')) {
            ++batter.pitches;
        }
    }

    // Interference is the fielder's error ("C/E2": the catcher's), charged
    // on the batter's record as an error that put him on first.
    void chargeInterference(const Play& play) {
        AtBat& batter = working();
        for (const std::string& modifier : play.modifiers) {
            if (batter.reachCode != ReachCode::Interference || !batter.errorFielders[0].isEmpty()) {
                return;
            }
            if (const auto erring = erringFielder(modifier); erring && modifier[0] == 'E') {
                batter.errorFielders[0] = fielderEntry(m_context, batter, *erring);
            }
        }
    }

    void onBase(ReachCode code) {
        CurrentBatterSession& panel = m_loop.session();
        // The choice is made only if the press opened the question; otherwise the at-bat stays as
        // it is, and settleBatter counts the difference.
        if (panel.pressOnBase()) {
            panel.chooseOnBase(code);
        }
    }

    void batterOut(OutCode code) {
        CurrentBatterSession& panel = m_loop.session();
        // The press can also open the runner-out question, which is not answered here;
        // settleBatter deals with a batter retired after reaching base.
        if (panel.pressOut() == OutDialog::BatterOut) {
            panel.chooseBatterOut(code);
        }
    }

    void enterBatterPlay(const Play& play, const PlayOutcome& outcome) {
        const RunnerFate& batter = outcome.fate[0];
        switch (play.batter) {
        case BatterPlay::Strikeout:
            if (batter.out) {
                if (working().isOut == 0) {
                    const bool droppedThird = putOutByFielders(play);
                    batterOut(droppedThird
                                  ? OutCode::DroppedThirdStrikeOut
                                  : (m_prompts.strikeOutLooking ? OutCode::StrikeOutLooking
                                                                : OutCode::StrikeOutSwinging));
                }
            } else if (const Advance* toFirst = advanceFor(play, 0);
                       hasRunnerEvent(play, RunnerPlay::WildPitch) ||
                       (toFirst && toFirst->wildPitch)) {
                // K+WP, or K+SB2.B-1(WP): the third strike got away on a
                // wild pitch.
                onBase(ReachCode::DroppedThirdStrikeWildPitch);
            } else {
                if (!hasRunnerEvent(play, RunnerPlay::PassedBall) &&
                    !(toFirst && toFirst->passedBall)) {
                    approximate(1, "strikeouts reached on a misplay");
                }
                onBase(ReachCode::DroppedThirdStrikePassedBall);
            }
            break;
        case BatterPlay::Walk:
            if (working().onBase == 0) {
                onBase(ReachCode::BaseOnBalls);
            }
            break;
        case BatterPlay::IntentionalWalk:
            onBase(ReachCode::IntentionalWalk);
            break;
        case BatterPlay::HitByPitch:
            onBase(ReachCode::HitByPitch);
            break;
        case BatterPlay::Single:
            onBase(play.bunt ? ReachCode::Bunt : ReachCode::Single);
            break;
        case BatterPlay::Double:
            onBase(ReachCode::Double);
            break;
        case BatterPlay::Triple:
            onBase(ReachCode::Triple);
            break;
        case BatterPlay::HomeRun:
            onBase(ReachCode::HomeRun);
            break;
        case BatterPlay::Error:
            onBase(play.sacrificeHit || play.sacrificeFly ? ReachCode::SacrificeWithError
                                                          : ReachCode::Error);
            break;
        case BatterPlay::FieldersChoice:
            // A sacrifice on which the fielder tried for a runner and
            // everyone was safe: the sacrifice with no error charged.
            onBase(play.sacrificeHit || play.sacrificeFly ? ReachCode::SacrificeWithError
                                                          : ReachCode::FieldersChoice);
            break;
        case BatterPlay::Interference:
            onBase(ReachCode::Interference);
            chargeInterference(play);
            break;
        case BatterPlay::FieldedOut:
            if (batter.out) {
                batterOut(batterOutCode(play, outcome));
            } else if (std::any_of(
                           play.putouts.begin(), play.putouts.end(),
                           [](const FieldedPutout& p) { return p.runner == 0 && p.error; })) {
                // Safe at first on the fielders' misplay ("5E3", the throw
                // the thrower's assist); an error on a later throw
                // ("64(1).B-2(E4/TH)") gives him second only.
                if (play.sacrificeHit || play.sacrificeFly) {
                    onBase(ReachCode::SacrificeWithError);
                    // On Base keeps the erring fielder; the throw he
                    // spoiled ("1E3/SH") comes before him.
                    if (const auto thrown = throwSpoiledBy(batter.fielders); !thrown.empty()) {
                        working().assistCount = 0;
                        keepAssists(working(), thrown);
                    }
                } else if (const auto thrown = throwSpoiledBy(batter.fielders); !thrown.empty()) {
                    m_prompts.batterFielders = thrown;
                    onBase(ReachCode::AssistWithError);
                } else {
                    onBase(ReachCode::Error);
                }
            } else {
                onBase(ReachCode::FieldersChoice);
            }
            break;
        default:
            break;
        }
    }

    // A runner who took a base on a fielder's error ("S4/G.1-3(E4)"), or was
    // safe on a pickoff or a steal the error spoiled ("PO1(E3).1-2"): the
    // error is charged on his record at the base it gave him, as Runner
    // Advance's Error does on screen, whoever moved him there.
    void chargeAdvanceError(const Play& play, int base, AtBat& runner) {
        const Advance* advance = advanceFor(play, base);
        if (!advance || runner.isOut != 0 || runner.base != advance->to || runner.base < 2) {
            return;
        }
        std::optional<PositionCode> erring;
        if (advance->error) {
            erring = erringFielder(advance->fielders);
        } else if (const RunnerEvent* event = runnerEventFor(play, base);
                   event && event->kind != RunnerPlay::StolenBase) {
            erring = erringFielder(event->fielders);
        }
        FielderEntry& charged = runner.errorFielders[static_cast<std::size_t>(runner.base - 1)];
        if (erring && charged.isEmpty()) {
            charged = fielderEntry(m_context, runner, *erring);
            if (advance->error) {
                creditThrowsBeforeError(advance->fielders, runner);
            } else if (const RunnerEvent* event = runnerEventFor(play, base)) {
                creditThrowsBeforeError(event->fielders, runner);
            }
        }
    }

    // The fielders whose throw would have put him out but for the error
    // ("2X3(5E4)": the third baseman) have their assists, kept as On Base's
    // Assist With Error keeps them: the erring fielder last, uncredited.
    void creditThrowsBeforeError(const std::string& chain, AtBat& runner) {
        keepAssists(runner, throwSpoiledBy(chain));
    }

    // The throwers of a relay longer than a record's four fielders
    // ("1X3(94564)": the shortstop) keep their assists the same way, the
    // fielder who made the putout last.
    void creditThrowsBeyondFour(const std::string& chain, AtBat& record) {
        std::vector<PositionCode> throwers = throwsBeyondFour(chain);
        if (throwers.empty() || record.isOut == 0 ||
            throwers.size() >= static_cast<std::size_t>(kMaxFielders)) {
            return;
        }
        throwers.push_back(fieldersOf(chain).back());
        keepAssists(record, throwers);
    }

    // Fielders kept on the record's assists, the last uncredited.
    void keepAssists(AtBat& record, const std::vector<PositionCode>& fielders) {
        if (fielders.empty() || record.assistCount != 0) {
            return;
        }
        for (std::size_t k = 0; k < fielders.size(); ++k) {
            FielderEntry entry = fielderEntry(m_context, record, fielders[k]);
            if (k + 1 == fielders.size()) {
                entry.name = PlayerName{};
            }
            record.assists[k] = entry;
        }
        record.assistCount = static_cast<int16_t>(fielders.size());
    }

    void creditRelaysBeyondFour(const PlayOutcome& outcome,
                                const std::array<std::optional<int16_t>, 4>& runners,
                                bool endsTurn) {
        for (int base = 1; base <= 3; ++base) {
            const RunnerFate& fate = outcome.fate[static_cast<std::size_t>(base)];
            if (runners[base] && fate.out) {
                creditThrowsBeyondFour(fate.fielders,
                                       stored()[static_cast<std::size_t>(*runners[base])]);
            }
        }
        if (endsTurn && outcome.fate[0].out) {
            creditThrowsBeyondFour(outcome.fate[0].fielders, working());
        }
    }

    // Whatever the engine's questions did not settle: the runners' own
    // plays and the moves it does not ask about, on each runner's at-bat as
    // a scorer would enter them there.
    void settleRunners(const Play& play, const PlayOutcome& outcome,
                       const std::array<std::optional<int16_t>, 4>& runners) {
        std::size_t wrong = 0;
        // A wild pitch, passed ball or balk is charged once however many
        // runners or bases it moves (rule 9.13): the bases after the first
        // carry the code of a misplay already charged on the play.
        bool misplayCharged = false;
        for (int base = 3; base >= 1; --base) {
            if (!runners[base]) {
                continue;
            }
            AtBat& runner = stored()[static_cast<std::size_t>(*runners[base])];
            const RunnerFate& fate = outcome.fate[static_cast<std::size_t>(base)];
            if (fate.out) {
                if (runner.isOut == 0 && roomForActions(runner, 1, m_prompts)) {
                    m_prompts.runners.clear();
                    ImportPrompts::RunnerPlan plan;
                    plan.out = true;
                    plan.fielders = fieldersOf(fate.fielders);
                    m_prompts.runners[utf8FromCp1252(textOf(runner.runner.name))] = plan;
                    m_prompts.askRunnerOut(utf8FromCp1252(textOf(runner.runner.name)));
                    putRunnerOut(m_context, runner, runnerOutCode(play, base));
                    runner.outNumber = std::min<int16_t>(
                        OutsInHalfInning(m_context.document, m_context.values), 3);
                    AppendAction(runner, ScoringAction::Out);
                }
                continue;
            }
            if (runner.isOut != 0 || runner.base > fate.to) {
                ++wrong;
                continue;
            }
            if (const RunnerEvent* event = runnerEventFor(play, base);
                event && event->kind == RunnerPlay::StolenBase && runner.base < event->base) {
                moveRunner(m_context, runner, static_cast<int16_t>(event->base),
                           AdvanceCode::StolenBase);
            }
            if (runner.base < fate.to) {
                AdvanceCode code = advanceCodeFor(play, base);
                int to = fate.to;
                // WP.1-3(E2/TH): the wild pitch gave him second, the error
                // on the throw third.
                if (const AdvanceCode misplay = misplayOfPlay(play); code == AdvanceCode::Error &&
                                                                     misplay != AdvanceCode::None &&
                                                                     fate.to - runner.base >= 2) {
                    code = misplay;
                    to = fate.to - 1;
                }
                const AdvanceCode again = chargedAgain(code);
                if (again != code && misplayCharged) {
                    moveRunner(m_context, runner, static_cast<int16_t>(to), again);
                } else if (again != code) {
                    moveRunner(m_context, runner, static_cast<int16_t>(runner.base + 1), code);
                    moveRunner(m_context, runner, static_cast<int16_t>(to), again);
                    misplayCharged = true;
                } else {
                    moveRunner(m_context, runner, static_cast<int16_t>(to), code);
                }
                if (to < fate.to) {
                    moveRunner(m_context, runner, static_cast<int16_t>(fate.to),
                               AdvanceCode::Error);
                }
            }
            chargeAdvanceError(play, base, runner);
        }
        approximate(wrong, "runners the engine placed otherwise");
        if (hasRunnerEvent(play, RunnerPlay::Indifference)) {
            approximate(1, "defensive indifference as batted forward");
        }
    }

    void settleBatter(const Play& play, const PlayOutcome& outcome) {
        const RunnerFate& fate = outcome.fate[0];
        CurrentBatterSession& panel = m_loop.session();
        AtBat& batter = working();
        if (fate.out) {
            if (batter.isOut == 0 && batter.onBase != 0 && batter.scored == 0) {
                m_prompts.runners.clear();
                ImportPrompts::RunnerPlan plan;
                plan.out = true;
                plan.fielders = fieldersOf(fate.fielders);
                m_prompts.runners[utf8FromCp1252(textOf(batter.runner.name))] = plan;
                m_prompts.askRunnerOut(utf8FromCp1252(textOf(batter.runner.name)));
                if (panel.pressOut() == OutDialog::RunnerOut) {
                    panel.chooseRunnerOut(OutCode::TaggedOut);
                }
            }
            if (batter.isOut == 0) {
                approximate(1, "batters the engine placed otherwise");
            }
            return;
        }
        if (const Advance* advance = advanceFor(play, 0); advance && advance->error) {
            m_prompts.errorFielder = erringFielder(advance->fielders);
        }
        // One error that gives him two bases is charged once: the bases
        // after the first are the error already charged.
        bool errorCharged = false;
        while (batter.onBase != 0 && batter.isOut == 0 && batter.base < fate.to) {
            const int16_t before = batter.base;
            if (panel.pressAdvance()) {
                const AdvanceChoice choice = batterAdvanceChoice(play);
                panel.chooseAdvance(errorCharged && choice == AdvanceChoice::Error
                                        ? AdvanceChoice::PreviousError
                                        : choice);
                errorCharged = choice == AdvanceChoice::Error;
            }
            if (batter.base == before) {
                break;
            }
        }
        if (const Advance* advance = advanceFor(play, 0); advance && advance->error) {
            creditThrowsBeforeError(advance->fielders, batter);
        }
        if (batter.base != fate.to) {
            approximate(1, "batters the engine placed otherwise");
        }
    }

    // The RBI button until the batter holds the runs the play batted in.
    void settleRbi(const PlayOutcome& outcome) {
        const int wanted = outcome.rbi();
        if (wanted > 4) {
            approximate(1, "more than four RBIs");
            return;
        }
        // The button is pressed until the number fits, with five presses as the limit so that a
        // value never reached cannot hang the import.
        for (int press = 0; press < 5 && working().rbi != wanted; ++press) {
            m_loop.session().rbi();
        }
    }

    // The earned-run decision of every run of the play, as the Earned Run
    // button (on the runner's own at-bat) would set it.
    void settleEarned(const PlayOutcome& outcome,
                      const std::array<std::optional<int16_t>, 4>& runners) {
        for (int base = 0; base <= 3; ++base) {
            const RunnerFate& fate = outcome.fate[static_cast<std::size_t>(base)];
            if (!fate.present || fate.out || fate.to != 4) {
                continue;
            }
            const int16_t earned = fate.unearned ? 0 : 1;
            if (base == 0) {
                if (working().scored != 0 && working().earned != earned) {
                    m_loop.session().earnedRun();
                }
            } else if (runners[base]) {
                AtBat& runner = stored()[static_cast<std::size_t>(*runners[base])];
                // A placed runner counts as one who reached on an error.
                if (runner.scored != 0) {
                    runner.earned = isPlacedRunner(runner.reachCode) ? 0 : earned;
                }
            }
        }
    }

    // A game is over once its regulation innings are played and one team is ahead:
    // three outs in the top half with the home team ahead, or in the bottom
    // half with the visitors ahead, or the home team ahead in the bottom
    // half. A game called early still carries the earned runs of its
    // pitchers after its last play; a file cut off does not.
    void checkFinished() {
        const bool homeAhead = m_runs[1] > m_runs[0];
        const bool visitorsAhead = m_runs[0] > m_runs[1];
        const bool fullGame =
            m_context.values.state.currentInning >= m_context.document.regulationInnings() - 1;
        const bool decided = m_lastPlayTeam == 0
                                 ? m_lastHalfOuts >= 3 && homeAhead
                                 : homeAhead || (m_lastHalfOuts >= 3 && visitorsAhead);
        const bool complete = (fullGame && decided) || !m_earnedRuns.empty();
        if (!complete) {
            throw EntryFault{m_line, "the game is cut off before its end"};
        }
    }

    const EventGame& m_game;
    const GamePeople& m_people;
    ImportTally& m_tally;
    ImportPrompts m_prompts;
    Silence m_silence;
    NoRepaint m_noRepaint;
    ScoringContext m_context;
    ScoringLoop m_loop;
    std::size_t m_pitchesFed = 0; // characters of the turn's pitch string entered, `.` aside
    int m_line = 0;
    std::array<int, 2> m_runs{};
    int m_lastPlayTeam = 0;
    bool m_lastPlayEntered = false;
    int m_lastHalfOuts = 0;
    std::map<std::string, int> m_earnedRuns;
    std::vector<LineupEntry> m_substitutions;
    std::vector<PlayerName> m_foulErrors; // dropped foul flies of the turn
    // Set by enterSubstitutions in the middle of a count and used up by chargeByCount when the
    // turn ends.
    std::optional<Player> m_countBatter;
    std::optional<Player> m_countPitcher;
};

} // namespace

bool importGame(const EventGame& game, const std::map<std::string, std::string>& teamNames,
                ImportedGame& imported, ImportTally& tally, std::string& error) {
    if (!game.error.empty()) {
        error = game.error;
        return false;
    }
    imported = ImportedGame{};
    GamePeople people;
    if (!setUpImportedGame(game, teamNames, imported.document, people, error) ||
        !readEventRules(game, imported.document.usualInnings(), imported.document.rules, error)) {
        return false;
    }
    ImportTally own;
    try {
        GameEntry entry(game, imported, people, own);
        entry.run();
    } catch (const EntryFault& fault) {
        error = "line " + std::to_string(fault.line) + ": " + fault.what;
        return false;
    }
    ++own.games;
    tally.add(own);
    return true;
}
