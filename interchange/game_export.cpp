// A game written as an event file: the ids of its men, the id, version
// and info records, the starting lineups, then half by half each batter's
// turn (the substitutions and the runners' own plays before it, his play
// with every runner's advance on it) and at the end the earned runs of
// each pitcher. The start and sub records, the placing of the runners'
// moves and the text of a play have files of their own (export_writer.h).

#include "interchange/game_export.h"

#include "data/cp1252.h"
#include "flow/placed_runners.h"
#include "interchange/export_writer.h"
#include "scoring/batter_out.h"
#include "scoring/on_base.h"
#include "scoring/turn_of_out.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <tuple>

namespace {

std::vector<std::string> words(const std::string& name) {
    std::vector<std::string> found;
    std::istringstream in(name);
    for (std::string word; in >> word;) {
        found.push_back(word);
    }
    return found;
}

std::string lettersOf(const std::string& text) {
    std::string letters;
    for (const char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return letters;
}

std::string threeDigits(uint32_t number) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03u", number % 1000u);
    return digits;
}

} // namespace

namespace event_export {

std::string nameOf(const Player& player) {
    return utf8FromCp1252(textOf(player.name));
}

// A text as the field of a record: a line break would end the record and
// start another, so it and every other control byte become a blank; a
// quote would end a quoted field early and becomes an apostrophe. Commas
// stay: a name is written in quotes.
std::string fieldText(std::string text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            c = ' ';
        } else if (c == '"') {
            c = '\'';
        }
    }
    return text;
}

std::string GameWriter::write() {
    giveIds();
    header();
    for (int team = 0; team < 2; ++team) {
        starters(team);
    }
    for (int16_t inning = 0; inning < kInningCount; ++inning) {
        for (int team = 0; team < 2; ++team) {
            half(inning, team);
        }
    }
    earnedRuns();
    return m_out.str();
}

// Every man's id, by club and name: the id of his name alone, so that he
// keeps it from game to game, unless another man of the game holds it
// already (a namesake on the other club, or a name of the same letters
// and hash digits): then the digits count on to the next free ones.
// Given to the lineups' men first, then to the at-bats'.
void GameWriter::giveIds() {
    for (int team = 0; team < 2; ++team) {
        for (const Player& player : m_game.history(sideOf(team))) {
            id(team, player);
        }
    }
    for (int team = 0; team < 2; ++team) {
        for (const AtBat& atBat : m_game.atBats(sideOf(team))) {
            id(team, atBat.batter);
            id(team, atBat.runner);
            id(1 - team, atBat.pitcher);
        }
    }
}

std::string GameWriter::id(int team, const Player& player) {
    const std::string name = nameOf(player);
    const auto [given, isNew] = m_ids.try_emplace({team, name});
    if (!isNew) {
        return given->second;
    }
    const std::string plain = playerIdFor(name);
    std::string free = plain;
    const int digits = std::stoi(plain.substr(5));
    for (int n = 1; m_idsTaken.count(free) != 0; ++n) {
        // Past the thousand ids of the letters, longer numbers.
        free = plain.substr(0, 5) +
               (n < 1000 ? threeDigits(static_cast<uint32_t>(digits + n)) : std::to_string(n));
    }
    m_idsTaken.insert(free);
    given->second = free;
    return free;
}

// The club of a pitcher of record: the one whose men hold his name, the
// winners' for the winner and the saving pitcher when both do.
int GameWriter::clubOf(const std::string& name, int likely) const {
    const bool likelyHas = m_ids.count({likely, name}) != 0;
    return likelyHas || m_ids.count({1 - likely, name}) == 0 ? likely : 1 - likely;
}

std::string GameWriter::teamCode(const PlayerName& name) const {
    const std::string club = nameOf(Player{name});
    const auto known = m_teamCodes.find(club);
    return known != m_teamCodes.end() ? known->second : teamCodeFor(club);
}

void GameWriter::header() {
    const GameInfo& info = m_game.info;
    const std::string home = teamCode(info.homeTeamName);
    // The game file holds whatever year, month and day were typed; the
    // id and the date record hold a date of the calendar, the nearest.
    const int year = std::clamp(info.dateYear + 1900, 0, 9999);
    const int month = std::clamp<int>(info.dateMonth, 1, 12);
    const int day = std::clamp<int>(info.dateDay, 1, 31);
    char date[16];
    std::snprintf(date, sizeof date, "%04d%02d%02d", year, month, day);
    char shown[16];
    std::snprintf(shown, sizeof shown, "%04d/%02d/%02d", year, month, day);
    // A time off the clock is Retrosheet's unknown start time.
    const bool onTheClock =
        info.timeHour >= 0 && info.timeHour <= 23 && info.timeMinute >= 0 && info.timeMinute <= 59;
    const int hour = !onTheClock ? 0 : info.timeHour % 12 == 0 ? 12 : info.timeHour % 12;
    char time[16];
    std::snprintf(time, sizeof time, "%d:%02d%s", hour, onTheClock ? info.timeMinute : 0,
                  !onTheClock || info.timeHour >= 12 ? "PM" : "AM");
    m_out << "id," << home << date << m_number << "\n"
          << "version,2\n"
          << "info,visteam," << teamCode(info.visitorTeamName) << "\n"
          << "info,hometeam," << home << "\n"
          << "info,date," << shown << "\n"
          << "info,number," << m_number << "\n"
          << "info,starttime," << time << "\n"
          << "info,usedh," << (startsWithDesignatedHitter(1) ? "true" : "false") << "\n";
    // The regulation length when it is not nine, and the extra-inning
    // rule by the base of its runner (the radj records name them).
    if (m_game.regulationInnings() != kDefaultRegulationInnings) {
        m_out << "info,innings," << m_game.regulationInnings() << "\n";
    }
    if (m_game.rules.placed != PlacedRunners::None) {
        m_out << "info,tiebreaker,"
              << (m_game.rules.placed == PlacedRunners::OnSecond ? "2" : "1,2") << "\n";
    }
    // The field and the umpires, as the import reads them back; a text a
    // record cannot hold unquoted is left out.
    const auto infoText = [this](const char* key, const PlayerName& value) {
        const std::string text = fieldText(nameOf(Player{value}));
        if (text.find_first_not_of(' ') != std::string::npos &&
            text.find_first_of(",\"") == std::string::npos) {
            m_out << "info," << key << "," << text << "\n";
        }
    };
    infoText("site", info.fieldName);
    const std::array<const char*, 4> umpires = {"umphome", "ump1b", "ump2b", "ump3b"};
    for (std::size_t i = 0; i < umpires.size(); ++i) {
        infoText(umpires[i], info.umpires[i]);
    }
    const int winners = m_game.homeRuns > m_game.visitorRuns ? 1 : 0;
    for (const auto& [key, pitcher, likely] : {std::tuple{"wp", &m_game.winningPitcher, winners},
                                               std::tuple{"lp", &m_game.losingPitcher, 1 - winners},
                                               std::tuple{"save", &m_game.savePitcher, winners}}) {
        const std::string name = nameOf(*pitcher);
        const bool nobody = name.empty() || name == "None" || isBlankPlayer(*pitcher);
        m_out << "info," << key << "," << (nobody ? "" : id(clubOf(name, likely), *pitcher))
              << "\n";
    }
}

// The batter's play, which ends his turn at bat.
void GameWriter::play(int16_t inning, int team, const std::string& batter, const std::string& count,
                      const std::string& pitches, const std::string& text) {
    record(inning, team, batter, count, pitches, text);
    m_substitutionsInTurn = false;
}

// A runner's play during the batter's turn.
void GameWriter::runnerPlay(int16_t inning, int team, const AtBat& batter,
                            const std::string& text) {
    record(inning, team, id(team, batter.batter), "00", "", text);
}

void GameWriter::record(int16_t inning, int team, const std::string& batter,
                        const std::string& count, const std::string& pitches,
                        const std::string& text) {
    // '.' marks the substitutions made before the pitches; the records of
    // one turn at bat repeat it, as they repeat the pitches.
    const std::string marked = m_substitutionsInTurn ? "." + pitches : pitches;
    m_out << "play," << inning + 1 << "," << team << "," << batter << "," << count << "," << marked
          << "," << text << "\n";
    m_afterNoPlay = false;
}

// An error charged on an at-bat by name only gave no base: it goes out as a
// dropped foul fly in the turn of the batter at the plate (FLE7), the
// fielder's position the one he held in the inning.
void GameWriter::errorsWithoutBase(int16_t inning, int team, const AtBat& charged,
                                   const AtBat& batter) {
    const LineupHistory& fielders = m_game.history(sideOf(1 - team));
    for (const FielderEntry& entry : charged.errorFielders) {
        if (!entry.isEmpty() || entry.name[0] == ' ' || entry.name[0] == '\0') {
            continue;
        }
        int position = 0;
        for (const Player& player : fielders) {
            const int held = positionNumber(player.position);
            if (player.name == entry.name && player.entryInning <= inning && held >= 1 &&
                held <= 9) {
                position = held;
            }
        }
        if (position != 0) {
            runnerPlay(inning, team, batter, "FLE" + std::to_string(position));
        }
    }
}

void GameWriter::batterPlay(int16_t inning, int team, const std::vector<AtBat>& atBats, int index) {
    const AtBat& batter = atBats[static_cast<std::size_t>(index)];
    const auto [basic, inPlay] = basicPlay(batter);
    const int16_t batterBase =
        batter.onBase != 0 ? static_cast<int16_t>(baseOfReach(batter.reachCode)) : 0;
    int budget = batter.rbi - (batter.reachCode == ReachCode::HomeRun ? 1 : 0);
    std::vector<std::string> advances;
    std::string forcedChain; // the runners forced out, "54(1)"
    std::string thirdStrike; // a runner's out on the strikeout's pitch, "+CS2(26)"
    int outsOnPlay = batter.isOut != 0 && batter.onBase == 0 ? 1 : 0;
    int limit = 4; // the runner ahead's new base: no one passes him
    std::array<int, 4> next = {-1, -1, -1, -1};
    const bool endsHalf = endsHalfOn(batter, index);
    for (int base = 3; base >= 1; --base) {
        const int runnerIndex = m_bases[static_cast<std::size_t>(base)];
        if (runnerIndex < 0) {
            continue;
        }
        const AtBat& runner = atBats[static_cast<std::size_t>(runnerIndex)];
        if (outOnTheThirdStrike(index, runnerIndex)) {
            thirdStrike += "+" + outBetweenPitchesText(runner, base);
            ++outsOnPlay;
            continue;
        }
        // He goes as far as his bases gained on batters' plays reach, but
        // no farther than such a play usually takes a runner, unless the
        // batter has a run batted in to give.
        int to = base;
        while (to < runner.base &&
               !ownPlay(runner.advanceCodes[static_cast<std::size_t>(to - 1)])) {
            ++to;
        }
        const bool battedIn = battedInByDefault(batter, base);
        // A run no later batter's play of the half can bring in scores now.
        const bool lastChance = to == 4 && !playLaterInHalf(atBats, index);
        if (!(to == 4 && budget > 0 && battedIn) && !lastChance) {
            const int gained = to;
            // Bases taken on a misplay of the play come on top.
            int misplays = 0;
            for (int b = base + 1; b <= gained; ++b) {
                misplays += misplay(runner.advanceCodes[static_cast<std::size_t>(b - 2)]);
            }
            to = std::min(to, base + usualBases(batter) + misplays);
            // He tags up on a ball caught in the air when the runner
            // behind him is still to steal (or take on a wild pitch) his
            // base.
            if (to == base && gained > base && base < 3 && tagUpPlay(batter) && !endsHalf) {
                const int behind = m_bases[static_cast<std::size_t>(base - 1)];
                if (base >= 2 && behind >= 0 &&
                    ownPlay(atBats[static_cast<std::size_t>(behind)]
                                .advanceCodes[static_cast<std::size_t>(base - 2)]) &&
                    atBats[static_cast<std::size_t>(behind)].base >= base) {
                    to = base + 1;
                }
            }
            // Nor does he stop on the base the batter is still to steal.
            if (to == batterBase + 1 && to < 3 && gained > to && batter.isOut == 0 &&
                batterBase >= 1 && batterBase < 3 &&
                ownPlay(batter.advanceCodes[static_cast<std::size_t>(batterBase - 1)]) &&
                batter.base > batterBase) {
                ++to;
            }
        }
        const int minimum = endsHalf ? base : forcedTo(base, batterBase);
        const bool forced = minimum > base;
        to = std::max(to, minimum);
        const bool waits = battedIn ? budget <= 0 : rbiLaterInHalf(atBats, index);
        if (to == 4 && limit == 4 && waits && !(forced && base == 3) && !lastChance &&
            batter.reachCode != ReachCode::HomeRun && batter.reachCode != ReachCode::Triple) {
            to = std::min(3, limit - 1); // he scores on a later play
        }
        to = std::max(std::min(to, limit == 4 ? 4 : limit - 1), minimum);
        if (outHere(index, runnerIndex)) {
            // The other out of a double play has no fielders of its own:
            // the batter's chain up to the relay made it (6-4 of 6-4-3).
            std::string fielders = chainOf(runner.fielders, runner.fielderCount);
            const std::string batterChain = fieldersOf(batter);
            if (fielders.empty()) {
                fielders = batterChain.size() > 1
                               ? batterChain.substr(0, batterChain.size() - 1)
                               : (batterChain.empty() ? std::string("6") : batterChain);
            }
            // A runner forced out is written in the batter's chain, as
            // "54(1)3" or "14(1)": read back, he is forced again. One
            // doubled off after a catch (a chain of one fielder, the
            // runner with no fielders of his own, or his own beginning
            // with the catch: 4/L/DP.1X1(43)) is thrown out instead.
            const bool caughtThenThrown =
                batterChain.size() <= 1 &&
                (runner.fielderCount == 0 ||
                 batterChain == fieldersOf(runner).substr(0, batterChain.size()));
            const bool forcedOnThePlay = isMultipleOutPlay(batter.outCode) && !caughtThenThrown;
            const bool inChain = runner.outCode == OutCode::ForcedOut &&
                                 (forcedOnThePlay || batter.reachCode == ReachCode::FieldersChoice);
            if (inChain) {
                forcedChain += chainAfter(forcedChain, fielders) + "(" + std::to_string(base) + ")";
            } else {
                advances.push_back(std::to_string(base) + "X" + baseText(std::min(base + 1, 4)) +
                                   "(" + fielders + ")");
            }
            ++outsOnPlay;
            limit = base + 1;
            continue;
        }
        if (to == base) {
            next[static_cast<std::size_t>(base)] = runnerIndex;
            limit = base;
            continue;
        }
        std::string advance = std::to_string(base) + "-" + baseText(to);
        // An error charged on his record at a base this play gave him;
        // read back, a run scoring on it ("(E4)") is batted in only when it
        // says so, unless a throw the error spoiled comes with it ("(5E4)").
        bool onError = false;
        bool creditedAsRead = battedIn;
        for (int reached = base; reached < to && !onError; ++reached) {
            const int erring =
                positionNumber(runner.errorFielders[static_cast<std::size_t>(reached)].position);
            if (erring >= 1 && erring <= 9) {
                const std::string thrown = throwSpoiledOn(runner, erring);
                advance += "(" + thrown + "E" + std::to_string(erring) + ")";
                onError = true;
                creditedAsRead = battedIn && !thrown.empty();
            }
        }
        if (to == 4) {
            if (runner.earned == 0) {
                advance += "(UR)";
            }
            if (budget > 0 && !creditedAsRead) {
                advance += "(RBI)";
            } else if (budget <= 0 && creditedAsRead) {
                advance += "(NR)";
            }
            if (budget > 0) {
                --budget;
            }
        } else {
            next[static_cast<std::size_t>(to)] = runnerIndex;
        }
        advances.push_back(advance);
        limit = to;
    }
    int batterTo = batterBase; // where the play leaves him
    // On base now; an out his record shows comes on a later play, or on
    // his own when it was made during his turn (stretching a hit).
    if (batter.onBase != 0 && batterBase < 4 && outHere(index, index)) {
        const std::string fielders = fieldersOf(batter);
        const int from = std::max<int>(batterBase, batter.base);
        advances.push_back("BX" + baseText(std::min(from + 1, 4)) + "(" +
                           (fielders.empty() ? "6" : fielders) + ")");
        ++outsOnPlay;
    } else if (batter.onBase != 0 && batterBase < 4) {
        // The bases he took on an error on his play come with it
        // ("B-3(E9)"), short of the runners ahead; `erring` is the
        // fielder charged with the error on the way from a base.
        const auto erring = [&batter](int from) {
            return positionNumber(batter.errorFielders[static_cast<std::size_t>(from)].position);
        };
        // A further base on the same error carries the code of the error
        // already charged.
        int charged = 0;
        while (batterTo < 3 && batterTo + 1 < limit && batter.base > batterTo) {
            const AdvanceCode code = codeOf(batter, batterTo + 1);
            if (code == AdvanceCode::Error && erring(batterTo) >= 1 && erring(batterTo) <= 9) {
                charged = erring(batterTo);
            } else if (code != AdvanceCode::PreviousError || charged == 0) {
                break;
            }
            ++batterTo;
        }
        if (batterTo > batterBase) {
            advances.push_back("B-" + std::to_string(batterTo) + "(" +
                               throwSpoiledOn(batter, charged) + "E" + std::to_string(charged) +
                               ")");
        }
        next[static_cast<std::size_t>(batterTo)] = index;
    }
    // A batter who reaches on a dropped third strike goes to first
    // only when the play says so.
    if (batterTo == batterBase && (batter.reachCode == ReachCode::DroppedThirdStrikeWildPitch ||
                                   batter.reachCode == ReachCode::DroppedThirdStrikePassedBall)) {
        advances.push_back("B-1");
    }
    if (batter.reachCode == ReachCode::HomeRun && batter.earned == 0) {
        advances.push_back("B-H(UR)");
    }
    std::string text = basic + thirdStrike + (thirdStrike.empty() ? "" : "/DP");
    if (!forcedChain.empty()) {
        // The batter safe on the force ("14(1)/FO"), or put out after it
        // ("54(1)3/GDP").
        const std::size_t modifiers = text.find('/');
        const std::string after =
            modifiers == std::string::npos ? std::string() : text.substr(modifiers);
        text = batter.onBase != 0
                   ? forcedChain + "/FO" + after
                   : forcedChain + chainAfter(forcedChain, text.substr(0, modifiers)) + after;
    }
    // A double or triple play whose other outs the records place on
    // another play is written as the plain out.
    const int wanted = batter.outCode == OutCode::TriplePlay ? 3 : 2;
    if (isMultipleOutPlay(batter.outCode) && outsOnPlay < wanted) {
        text = text.substr(0, text.find('/')) + (fieldersOf(batter).size() > 1 ? "/G" : "/F");
    }
    for (std::size_t i = 0; i < advances.size(); ++i) {
        text += (i == 0 ? "." : ";") + advances[i];
    }
    const std::string count = std::to_string(std::min<int>(batter.balls, 3)) +
                              std::to_string(std::min<int>(batter.strikes, 2));
    std::string pitches = pitchesOf(batter, inPlay);
    std::string atThePlate = id(team, batter.batter);
    if (const auto hitter = twoStrikeHitter(team, atBats, index);
        hitter && secondStrike(pitches) < pitches.size()) {
        // He comes in at two strikes, after a no-play record of the man
        // he replaces, and finishes the turn.
        const std::string before = pitches.substr(0, secondStrike(pitches));
        record(inning, team, atThePlate, countOf(before), before, "NP");
        m_written.insert(*hitter + 1000 * static_cast<std::size_t>(team));
        const Player& entered = m_game.history(sideOf(team))[*hitter];
        entry("sub", entered, team);
        pitches = before + "." + pitches.substr(before.size());
        atThePlate = id(team, entered);
    }
    play(inning, team, atThePlate, count, pitches, text);
    m_bases = next;
    m_outs += outsOnPlay;
}

void GameWriter::half(int16_t inning, int team) {
    const Side side = sideOf(team);
    const std::vector<AtBat>& atBats = m_game.atBats(side);
    std::vector<int> indexes;
    for (std::size_t i = 0; i < atBats.size(); ++i) {
        if (atBats[i].inning == inning) {
            indexes.push_back(static_cast<int>(i));
        }
    }
    if (indexes.empty()) {
        return;
    }
    m_bases = {-1, -1, -1, -1};
    m_outs = 0;
    m_inning = inning;
    m_battingTeam = team;
    m_afterNoPlay = false;
    m_substitutionsInTurn = false;
    // A half that holds nothing but its placed runners, untouched, was
    // never played: no record of it, or a reader would look for its
    // plays.
    const bool placedHalf =
        isPlacedRunner(atBats[static_cast<std::size_t>(indexes.front())].reachCode);
    if (placedHalf && std::all_of(indexes.begin(), indexes.end(), [&atBats](int i) {
            const AtBat& atBat = atBats[static_cast<std::size_t>(i)];
            return isPlacedRunner(atBat.reachCode) ? untouchedPlacedRunner(atBat)
                                                   : atBat.onBase == 0 && atBat.isOut == 0;
        })) {
        return;
    }
    // The runners the extra-inning rule put on base stand there before
    // the half's first play: a radj record each.
    std::vector<int> placedRunners;
    while (!indexes.empty() &&
           isPlacedRunner(atBats[static_cast<std::size_t>(indexes.front())].reachCode)) {
        placedRunners.push_back(indexes.front());
        const AtBat& placed = atBats[static_cast<std::size_t>(indexes.front())];
        const int base = placed.reachCode == ReachCode::PlacedOnFirst ? 1 : 2;
        m_out << "radj," << id(team, placed.batter) << "," << base << "\n";
        m_bases[static_cast<std::size_t>(base)] = indexes.front();
        indexes.erase(indexes.begin());
    }
    if (indexes.empty()) {
        return;
    }
    m_leadOff = id(team, atBats[static_cast<std::size_t>(indexes.front())].batter);
    m_halfAtBats = indexes;
    m_turns = PlaysOfOuts(atBats);
    for (int club = 0; club < 2; ++club) {
        entriesUpToAnAtBat(club, m_nextEntry[static_cast<std::size_t>(club)]);
    }
    const int fielding = 1 - team;
    for (const int index : indexes) {
        const AtBat& batter = atBats[static_cast<std::size_t>(index)];
        if (nameOf(batter.pitcher) != m_pitcher[static_cast<std::size_t>(fielding)]) {
            enterIfNew(fielding, batter.pitcher, PositionCode::Pitcher, id(team, batter.batter));
            m_pitcher[static_cast<std::size_t>(fielding)] = nameOf(batter.pitcher);
        }
        enterIfNew(team, batter.batter, PositionCode::PinchHitter, id(team, batter.batter));
        for (int base = 1; base <= 3; ++base) {
            const int runner = m_bases[static_cast<std::size_t>(base)];
            if (runner >= 0) {
                enterIfNew(team, atBats[static_cast<std::size_t>(runner)].runner,
                           PositionCode::PinchRunner, id(team, batter.batter));
            }
        }
        const bool batterPlays = batter.onBase != 0 || batter.isOut != 0;
        runnersOwnPlays(inning, team, atBats, batter, index, batterPlays, index == indexes.back());
        if (!batterPlays) {
            continue; // at the plate when the half ended
        }
        // A placed runner took no turn at bat: an error charged on his
        // record goes out in the leadoff man's.
        if (index == indexes.front()) {
            for (const int placed : placedRunners) {
                errorsWithoutBase(inning, team, atBats[static_cast<std::size_t>(placed)], batter);
            }
        }
        errorsWithoutBase(inning, team, batter, batter);
        batterPlay(inning, team, atBats, index);
    }
    // A runner put out for the third out after the last batter's play:
    // the next batter was at the plate.
    const int last = indexes.back();
    const std::size_t due = static_cast<std::size_t>(last) + 1 < atBats.size()
                                ? static_cast<std::size_t>(last) + 1
                                : static_cast<std::size_t>(last);
    // A reliever who came in during this half before that out pitched
    // to him: his entry comes first.
    const Player& reliever = atBats[due].pitcher;
    if (const auto entered = entryOf(fielding, nameOf(reliever), PositionCode::Pitcher);
        entered && static_cast<int>(due) != last &&
        thisHalf(m_game.history(sideOf(fielding))[*entered])) {
        enter(fielding, *entered, id(team, atBats[due].batter));
    }
    runnersOwnPlays(inning, team, atBats, atBats[due], last + 1, false, true);
    if (lastHalf()) {
        substitutionsAfterTheLastPlay(id(team, atBats[due].batter));
    }
}

bool GameWriter::lastHalf() const {
    const auto later = [&](const AtBat& atBat, bool home) {
        return atBat.inning > m_inning || (atBat.inning == m_inning && home && m_battingTeam == 0);
    };
    return std::none_of(m_game.visitorAtBats.begin(), m_game.visitorAtBats.end(),
                        [&](const AtBat& atBat) { return later(atBat, false); }) &&
           std::none_of(m_game.homeAtBats.begin(), m_game.homeAtBats.end(),
                        [&](const AtBat& atBat) { return later(atBat, true); });
}

void GameWriter::earnedRuns() {
    std::map<std::string, int> earned;
    std::vector<std::string> order;
    for (int team = 0; team < 2; ++team) {
        for (const AtBat& atBat : m_game.atBats(sideOf(team))) {
            const std::string pitcher = id(1 - team, atBat.pitcher);
            if (earned.count(pitcher) == 0) {
                earned[pitcher] = 0;
                order.push_back(pitcher);
            }
            if (atBat.scored != 0 && atBat.earned != 0) {
                ++earned[pitcher];
            }
        }
    }
    for (const std::string& pitcher : order) {
        m_out << "data,er," << pitcher << "," << earned[pitcher] << "\n";
    }
}

} // namespace event_export

std::string playerIdFor(const std::string& name) {
    // The last word with a letter in it is the surname ("Riv Batter 1").
    auto parts = words(name);
    while (parts.size() > 1 && lettersOf(parts.back()).empty()) {
        parts.pop_back();
    }
    std::string last = parts.empty() ? "" : lettersOf(parts.back());
    const std::string first = parts.size() > 1 ? lettersOf(parts.front()) : "";
    last = last.substr(0, 4);
    last.resize(4, '-');
    // FNV-1a of the whole name: the same name gives the same id in every game.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return last + (first.empty() ? "x" : first.substr(0, 1)) + threeDigits(hash);
}

std::string exportGame(const GameDocument& game, int number,
                       const std::map<std::string, std::string>& teamCodes) {
    return event_export::GameWriter(game, number, teamCodes).write();
}
