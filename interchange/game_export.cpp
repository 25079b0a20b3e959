#include "interchange/game_export.h"

#include "data/cp1252.h"
#include "flow/placed_runners.h"
#include "interchange/event_teams.h"
#include "interchange/hit_locations.h"
#include "scoring/batter_out.h"
#include "scoring/on_base.h"
#include "scoring/turn_of_out.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

namespace {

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

// Retrosheet's position of a start or sub record: the nine, 10 the
// designated hitter, 11 and 12 the pinch hitter and runner. A man in the
// lineup at none of them (on the bench, softball's short fielder) bats and
// fields none of the nine, as a designated hitter does.
int recordPosition(PositionCode position) {
    const int number = eventPosition(position);
    return number >= 1 && number <= 12 && position != PositionCode::ShortField ? number : 10;
}

// Retrosheet's batting places are the nine; a man batting beyond them
// (softball's tenth and later) is written in the place of one who does not
// bat, and his turns at bat still name him.
int recordSlot(int16_t battingOrder) {
    return battingOrder >= 0 && battingOrder <= 9 ? battingOrder : 0;
}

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

// Codes the engine gives a base gained on the runner's own play; every
// other code is gained on a batter's play.
bool ownPlay(AdvanceCode code) {
    return code == AdvanceCode::StolenBase || code == AdvanceCode::WildPitch ||
           code == AdvanceCode::PassedBall || code == AdvanceCode::Balk;
}

// Codes of a base gained on a misplay during a batter's play.
bool misplay(AdvanceCode code) {
    return code == AdvanceCode::Error || code == AdvanceCode::PreviousError ||
           code == AdvanceCode::PreviousWildPitch || code == AdvanceCode::PreviousPassedBall ||
           code == AdvanceCode::PreviousBalk;
}

const char* ownPlayText(AdvanceCode code) {
    switch (code) {
    case AdvanceCode::StolenBase:
        return "SB";
    case AdvanceCode::WildPitch:
        return "WP";
    case AdvanceCode::PassedBall:
        return "PB";
    default:
        return "BK";
    }
}

std::string baseText(int base) {
    return base == 4 ? "H" : std::to_string(base);
}

std::string chainOf(const std::array<FielderEntry, kMaxFielders>& fielders, int16_t count) {
    std::string chain;
    for (int i = 0; i < std::min<int>(count, kMaxFielders); ++i) {
        const int position = positionNumber(fielders[static_cast<std::size_t>(i)].position);
        if (position >= 1 && position <= 9) {
            chain += static_cast<char>('0' + position);
        }
    }
    return chain;
}

// The fielders of the next putout of a chain: the first of them is left
// out when he is the last of the putout before ("54(1)3", not "54(1)43"),
// unless he made the putout alone.
std::string chainAfter(const std::string& before, const std::string& chain) {
    const std::size_t mark = before.rfind(')');
    const char last = mark != std::string::npos && mark >= 3 ? before[mark - 3] : ' ';
    return chain.size() > 1 && chain.front() == last ? chain.substr(1) : chain;
}

std::string fieldersOf(const AtBat& atBat) {
    return chainOf(atBat.fielders, atBat.fielderCount);
}

class GameWriter {
public:
    GameWriter(const GameDocument& game, int number,
               const std::map<std::string, std::string>& teamCodes)
        : m_game(game), m_number(number), m_teamCodes(teamCodes) {}

    std::string write() {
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

private:
    Side sideOf(int team) const { return team == 0 ? Side::Visitor : Side::Home; }

    // Every man's id, by club and name: the id of his name alone, so that he
    // keeps it from game to game, unless another man of the game holds it
    // already (a namesake on the other club, or a name of the same letters
    // and hash digits): then the digits count on to the next free ones.
    // Given to the lineups' men first, then to the at-bats'.
    void giveIds() {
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

    std::string id(int team, const Player& player) {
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
    int clubOf(const std::string& name, int likely) const {
        const bool likelyHas = m_ids.count({likely, name}) != 0;
        return likelyHas || m_ids.count({1 - likely, name}) == 0 ? likely : 1 - likely;
    }

    std::string teamCode(const PlayerName& name) const {
        const std::string club = nameOf(Player{name});
        const auto known = m_teamCodes.find(club);
        return known != m_teamCodes.end() ? known->second : teamCodeFor(club);
    }

    void header() {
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
        const bool onTheClock = info.timeHour >= 0 && info.timeHour <= 23 && info.timeMinute >= 0 &&
                                info.timeMinute <= 59;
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
        for (const auto& [key, pitcher, likely] :
             {std::tuple{"wp", &m_game.winningPitcher, winners},
              std::tuple{"lp", &m_game.losingPitcher, 1 - winners},
              std::tuple{"save", &m_game.savePitcher, winners}}) {
            const std::string name = nameOf(*pitcher);
            const bool nobody = name.empty() || name == "None" || isBlankPlayer(*pitcher);
            m_out << "info," << key << "," << (nobody ? "" : id(clubOf(name, likely), *pitcher))
                  << "\n";
        }
    }

    // The starting lineup: the history's first entries, one a batting place
    // and, beside a designated hitter, the pitcher.
    std::size_t starterCount(int team) const {
        const LineupHistory& history = m_game.history(sideOf(team));
        std::set<int> places;
        std::size_t count = 0;
        for (const Player& player : history) {
            if (player.entryInning != 0 || player.entryTop != 1 ||
                !places.insert(player.battingOrder).second) {
                break;
            }
            ++count;
        }
        return count;
    }

    bool startsWithDesignatedHitter(int team) const {
        const LineupHistory& history = m_game.history(sideOf(team));
        for (std::size_t i = 0; i < starterCount(team); ++i) {
            if (history[i].battingOrder == 0) {
                return true;
            }
        }
        return false;
    }

    void starters(int team) {
        const LineupHistory& history = m_game.history(sideOf(team));
        for (std::size_t i = 0; i < starterCount(team); ++i) {
            entry("start", history[i], team);
            if (history[i].position == PositionCode::Pitcher) {
                m_pitcher[static_cast<std::size_t>(team)] = nameOf(history[i]);
            }
        }
        m_nextEntry[static_cast<std::size_t>(team)] = starterCount(team);
    }

    void entry(const char* kind, const Player& player, int team) {
        m_out << kind << "," << id(team, player) << ",\"" << fieldText(nameOf(player)) << "\","
              << team << "," << recordSlot(player.battingOrder) << ","
              << recordPosition(player.position) << "\n";
    }

    // Substitutions during play stand after a no-play record of the batter
    // due, as in Retrosheet's files: a reader then knows the count at the
    // change (a pinch hitter's strikeout, a reliever's walk).
    void substitution(const Player& player, int team, const std::string& dueBatter) {
        if (!m_afterNoPlay) {
            m_out << "play," << m_inning + 1 << "," << m_battingTeam << "," << dueBatter
                  << ",00,,NP\n";
            m_afterNoPlay = true;
            m_substitutionsInTurn = true;
        }
        entry("sub", player, team);
    }

    enum class EntryPlace { Now, Skipped, AtBat };

    // Where an entry of this half goes: with an at-bat (a pitcher who faces
    // a batter of this half, a pinch hitter, a pinch runner), nowhere (a man
    // sent to the bench leaves with his replacement's entry; a pitcher who
    // faced nobody), or now: changes in the field, other batting changes and
    // the pitcher on the mound moving into a batting place.
    EntryPlace placeOf(int side, const Player& player) const {
        switch (player.position) {
        case PositionCode::Bench:
            return EntryPlace::Skipped;
        case PositionCode::PinchHitter:
        case PositionCode::PinchRunner:
            return EntryPlace::AtBat;
        case PositionCode::Pitcher: {
            const std::string name = nameOf(player);
            if (name == m_pitcher[static_cast<std::size_t>(side)]) {
                return EntryPlace::Now;
            }
            const std::vector<AtBat>& atBats = m_game.atBats(sideOf(m_battingTeam));
            const bool faces =
                side != m_battingTeam &&
                std::any_of(m_halfAtBats.begin(), m_halfAtBats.end(), [&](int i) {
                    return nameOf(atBats[static_cast<std::size_t>(i)].pitcher) == name;
                });
            return faces ? EntryPlace::AtBat : EntryPlace::Skipped;
        }
        default:
            return EntryPlace::Now;
        }
    }

    bool thisHalf(const Player& player) const {
        return player.entryInning == m_inning && player.entryTop == (m_battingTeam == 0);
    }

    // The entries of this half from `from` on that go now, up to the first
    // that an at-bat places: the history keeps the order they were made in.
    void entriesUpToAnAtBat(int side, std::size_t from) {
        const LineupHistory& history = m_game.history(sideOf(side));
        for (std::size_t i = from; i < history.size(); ++i) {
            if (!thisHalf(history[i]) || written(side, i)) {
                continue;
            }
            const EntryPlace place = placeOf(side, history[i]);
            if (place == EntryPlace::AtBat) {
                return;
            }
            if (place == EntryPlace::Now && !givesWayTo(side, i)) {
                m_written.insert(i + 1000 * static_cast<std::size_t>(side));
                substitution(history[i], side, m_leadOff);
            }
        }
    }

    // The later pitching change of this half entry `i` is one change with:
    // made when the new pitcher comes in, or a position would hold two men
    // till then. It is the change of the man who holds the position `i`
    // takes (a first baseman going to the mound as his replacement at first
    // comes in), or of the next pitcher when the man of `i` is pitching (he
    // leaves the mound for a position only as the new pitcher comes in), or
    // the change a move of the holder's waits for (a shortstop going to
    // second as the second baseman goes to the mound, and his replacement
    // at short).
    std::optional<std::size_t> givesWayTo(int side, std::size_t i, int depth = 0) const {
        const LineupHistory& history = m_game.history(sideOf(side));
        const auto open = [&](std::size_t j) { return thisHalf(history[j]) && !written(side, j); };
        const auto pitchingChange = [&](std::size_t j) {
            return open(j) && history[j].position == PositionCode::Pitcher &&
                   placeOf(side, history[j]) == EntryPlace::AtBat;
        };
        std::string holder;
        int holderPlace = 0;
        std::string pitching;
        std::string inThePlace; // who bats in the place `i` takes
        for (std::size_t k = i; k-- > 0;) {
            if (holder.empty() && history[k].position == history[i].position) {
                holder = nameOf(history[k]);
                holderPlace = history[k].battingOrder;
            }
            if (pitching.empty() && history[k].position == PositionCode::Pitcher) {
                pitching = nameOf(history[k]);
            }
            if (inThePlace.empty() && history[i].battingOrder > 0 &&
                history[k].battingOrder == history[i].battingOrder) {
                inThePlace = nameOf(history[k]);
            }
        }
        // The holder's batting place, while he still bats there.
        for (std::size_t k = i; holderPlace > 0 && k-- > 0;) {
            if (history[k].battingOrder == holderPlace) {
                holderPlace = nameOf(history[k]) == holder ? holderPlace : 0;
                break;
            }
        }
        const bool leavesTheMound =
            history[i].position != PositionCode::Pitcher && nameOf(history[i]) == pitching;
        // A double switch: `i` takes the batting place of the pitcher, who
        // leaves with the new one, or the new pitcher takes the batting place
        // of the man whose position `i` takes.
        const bool pitchersPlace = history[i].position != PositionCode::Pitcher &&
                                   !pitching.empty() && inThePlace == pitching;
        for (std::size_t j = i + 1; j < history.size(); ++j) {
            if (pitchingChange(j) &&
                (leavesTheMound || pitchersPlace || nameOf(history[j]) == holder ||
                 (holderPlace > 0 && history[j].battingOrder == holderPlace))) {
                return j;
            }
        }
        // A chain of moves is no longer than the nine men in the field; a
        // longer one goes round in a circle (two fielders trading places).
        if (depth >= 9) {
            return std::nullopt;
        }
        for (std::size_t k = m_nextEntry[static_cast<std::size_t>(side)]; k < history.size(); ++k) {
            if (k != i && open(k) && nameOf(history[k]) == holder &&
                history[k].position != history[i].position &&
                placeOf(side, history[k]) == EntryPlace::Now) {
                if (const auto change = givesWayTo(side, k, depth + 1)) {
                    return change;
                }
            }
        }
        return std::nullopt;
    }

    // The history entry of `name` with `position` from this half on.
    std::optional<std::size_t> entryOf(int team, const std::string& name, PositionCode position) {
        const LineupHistory& history = m_game.history(sideOf(team));
        for (std::size_t i = m_nextEntry[static_cast<std::size_t>(team)]; i < history.size(); ++i) {
            if (nameOf(history[i]) == name && history[i].position == position &&
                !written(team, i)) {
                return i;
            }
        }
        return std::nullopt;
    }

    void enterIfNew(int team, const Player& player, PositionCode position,
                    const std::string& dueBatter) {
        const auto found = entryOf(team, nameOf(player), position);
        if (!found) {
            return;
        }
        const LineupHistory& history = m_game.history(sideOf(team));
        const Player& entered = history[*found];
        // A pinch hitter announced and replaced before he saw a pitch still
        // appeared in the game: he comes in, and goes, first.
        if (position == PositionCode::PinchHitter) {
            for (std::size_t i = m_nextEntry[static_cast<std::size_t>(team)]; i < *found; ++i) {
                if (history[i].position == PositionCode::PinchHitter &&
                    history[i].battingOrder == entered.battingOrder && !written(team, i)) {
                    enter(team, i, dueBatter);
                }
            }
        }
        enter(team, *found, dueBatter);
    }

    bool written(int team, std::size_t entry) const {
        return m_written.count(entry + 1000 * static_cast<std::size_t>(team)) != 0;
    }

    void enter(int team, std::size_t entry, const std::string& dueBatter) {
        const LineupHistory& history = m_game.history(sideOf(team));
        // A reliever who came in and left before he faced a batter (the
        // other side sent up a pinch hitter) comes in, and goes, first.
        if (history[entry].position == PositionCode::Pitcher) {
            for (std::size_t i = m_nextEntry[static_cast<std::size_t>(team)]; i < entry; ++i) {
                if (thisHalf(history[i]) && !written(team, i) &&
                    history[i].position == PositionCode::Pitcher &&
                    nameOf(history[i]) != m_pitcher[static_cast<std::size_t>(team)]) {
                    m_written.insert(i + 1000 * static_cast<std::size_t>(team));
                    substitution(history[i], team, dueBatter);
                }
            }
        }
        std::vector<std::size_t> givingWay;
        for (std::size_t i = m_nextEntry[static_cast<std::size_t>(team)]; i < entry; ++i) {
            if (thisHalf(history[i]) && !written(team, i) && givesWayTo(team, i) == entry) {
                givingWay.push_back(i);
            }
        }
        m_written.insert(entry + 1000 * static_cast<std::size_t>(team));
        std::string due = dueBatter;
        // A pinch hitter comes in for the man due in his place.
        if (history[entry].position == PositionCode::PinchHitter) {
            for (std::size_t i = entry; i-- > 0;) {
                if (history[i].battingOrder == history[entry].battingOrder) {
                    due = id(team, history[i]);
                    break;
                }
            }
        }
        substitution(history[entry], team, due);
        for (const std::size_t i : givingWay) {
            m_written.insert(i + 1000 * static_cast<std::size_t>(team));
            substitution(history[i], team, due);
        }
        if (history[entry].position == PositionCode::Pitcher) {
            m_pitcher[static_cast<std::size_t>(team)] = nameOf(history[entry]);
        }
        // The changes made with his, a double switch, follow him.
        entriesUpToAnAtBat(team, entry + 1);
    }

    // The batter's play, which ends his turn at bat.
    void play(int16_t inning, int team, const std::string& batter, const std::string& count,
              const std::string& pitches, const std::string& text) {
        record(inning, team, batter, count, pitches, text);
        m_substitutionsInTurn = false;
    }

    // A runner's play during the batter's turn.
    void runnerPlay(int16_t inning, int team, const AtBat& batter, const std::string& text) {
        record(inning, team, id(team, batter.batter), "00", "", text);
    }

    void record(int16_t inning, int team, const std::string& batter, const std::string& count,
                const std::string& pitches, const std::string& text) {
        // '.' marks the substitutions made before the pitches; the records of
        // one turn at bat repeat it, as they repeat the pitches.
        const std::string marked = m_substitutionsInTurn ? "." + pitches : pitches;
        m_out << "play," << inning + 1 << "," << team << "," << batter << "," << count << ","
              << marked << "," << text << "\n";
        m_afterNoPlay = false;
    }

    // The pinch hitter who came in for the batter with two strikes and struck
    // out, the strikeout charged to the man he replaced (rule 9.15(b)): his
    // entry for that place in this half, when he does not bat in it again.
    std::optional<std::size_t> twoStrikeHitter(int team, const std::vector<AtBat>& atBats,
                                               int index) const {
        const AtBat& batter = atBats[static_cast<std::size_t>(index)];
        const bool struckOut = batter.outCode == OutCode::StrikeOutSwinging ||
                               batter.outCode == OutCode::StrikeOutLooking ||
                               batter.outCode == OutCode::DroppedThirdStrikeOut ||
                               batter.outCode == OutCode::BuntFoul;
        if (batter.isOut == 0 || batter.onBase != 0 || !struckOut) {
            return std::nullopt;
        }
        const LineupHistory& history = m_game.history(sideOf(team));
        const std::string replaced = nameOf(batter.batter);
        std::string holder;
        for (std::size_t i = 0; i < history.size(); ++i) {
            const Player& entry = history[i];
            if (entry.battingOrder != batter.batter.battingOrder) {
                continue;
            }
            const std::string name = nameOf(entry);
            const bool batsAgain =
                std::any_of(m_halfAtBats.begin(), m_halfAtBats.end(), [&](int later) {
                    return later > index &&
                           nameOf(atBats[static_cast<std::size_t>(later)].batter) == name;
                });
            if (thisHalf(entry) && !written(team, i) &&
                entry.position == PositionCode::PinchHitter && holder == replaced &&
                name != replaced && !batsAgain) {
                return i;
            }
            holder = name;
        }
        return std::nullopt;
    }

    // The pitches up to the second strike, where a pinch hitter comes in to
    // take over the strikeout; the whole when they never reach it.
    static std::size_t secondStrike(const std::string& pitches) {
        int strikes = 0;
        for (std::size_t i = 0; i < pitches.size(); ++i) {
            const char pitch = pitches[i];
            strikes += pitch == 'S' || pitch == 'C' || (pitch == 'F' && strikes < 2) ? 1 : 0;
            if (strikes == 2) {
                return i + 1;
            }
        }
        return pitches.size();
    }

    // The count after the pitches.
    static std::string countOf(const std::string& pitches) {
        int balls = 0;
        int strikes = 0;
        for (const char pitch : pitches) {
            balls += pitch == 'B' ? 1 : 0;
            strikes += pitch == 'S' || pitch == 'C' || (pitch == 'F' && strikes < 2) ? 1 : 0;
        }
        return std::to_string(std::min(balls, 3)) + std::to_string(std::min(strikes, 2));
    }

    AdvanceCode codeOf(const AtBat& runner, int base) const {
        return runner.advanceCodes[static_cast<std::size_t>(base - 2)];
    }

    static std::string scoredText(const AtBat& runner, int to) {
        return to == 4 && runner.earned == 0 ? "(UR)" : "";
    }

    // Stolen bases, wild pitches, passed balls and balks still to come for
    // the runners on base, and their caught stealing and pickoffs once the
    // outs before them are made. Before the half's last play (`lastChance`)
    // every one of them is made, or it would come after the third out.
    void runnersOwnPlays(int16_t inning, int team, const std::vector<AtBat>& atBats,
                         const AtBat& batter, int up, bool batterPlays, bool lastChance) {
        for (bool moved = true; moved;) {
            moved = false;
            for (int base = 3; base >= 1 && !moved; --base) {
                const int index = m_bases[static_cast<std::size_t>(base)];
                if (index < 0) {
                    continue;
                }
                const AtBat& runner = atBats[static_cast<std::size_t>(index)];
                const int next = base + 1;
                if (runner.base >= next && ownPlay(codeOf(runner, next)) &&
                    (next == 4 || m_bases[static_cast<std::size_t>(next)] < 0)) {
                    const AdvanceCode code = codeOf(runner, next);
                    if (code != AdvanceCode::StolenBase) {
                        runnerPlay(inning, team, batter, misplayMoves(atBats, base, code));
                        moved = true;
                        continue;
                    }
                    std::string text = ownPlayText(code) + baseText(next);
                    if (next == 4 && runner.earned == 0) {
                        text += ".3-H(UR)";
                    }
                    runnerPlay(inning, team, batter, text);
                    m_bases[static_cast<std::size_t>(base)] = -1;
                    if (next < 4) {
                        m_bases[static_cast<std::size_t>(next)] = index;
                    }
                    moved = true;
                } else if (runner.isOut != 0 &&
                           outBeforePlay(runner, index, base, batter, up, batterPlays)) {
                    const std::string fielders = chainOf(runner.fielders, runner.fielderCount);
                    std::string text;
                    if (runner.outCode == OutCode::CaughtStealing) {
                        text =
                            "CS" + baseText(next) + "(" + (fielders.empty() ? "2" : fielders) + ")";
                    } else if (runner.outCode == OutCode::PickedOff) {
                        text = "PO" + std::to_string(base) + "(" +
                               (fielders.empty() ? "1" : fielders) + ")";
                    } else {
                        // An out of another kind is an advance of its own.
                        text = "OA." + std::to_string(base) + "X" + baseText(next) + "(" +
                               (fielders.empty() ? "2" : fielders) + ")";
                    }
                    runnerPlay(inning, team, batter, text);
                    m_bases[static_cast<std::size_t>(base)] = -1;
                    ++m_outs;
                    moved = true;
                } else if (lastChance && runner.isOut == 0) {
                    moved = ownPlayPastOthers(inning, team, atBats, batter, base);
                }
            }
        }
    }

    // A wild pitch, passed ball or balk of the runner on `base`, and every
    // base it gave him and the runners behind him, which carry the code of
    // the misplay already charged: "WP.3-H;2-3", "WP.1-3". Moves the runners.
    std::string misplayMoves(const std::vector<AtBat>& atBats, int base, AdvanceCode code) {
        const AdvanceCode again = code == AdvanceCode::WildPitch ? AdvanceCode::PreviousWildPitch
                                  : code == AdvanceCode::PassedBall
                                      ? AdvanceCode::PreviousPassedBall
                                      : AdvanceCode::PreviousBalk;
        std::string text = ownPlayText(code);
        char separator = '.';
        for (int from = base; from >= 1; --from) {
            const int index = m_bases[static_cast<std::size_t>(from)];
            if (index < 0) {
                continue;
            }
            const AtBat& runner = atBats[static_cast<std::size_t>(index)];
            int to = from;
            while (to < std::min<int>(runner.base, 4) &&
                   codeOf(runner, to + 1) == (from == base && to == from ? code : again) &&
                   (to + 1 == 4 || m_bases[static_cast<std::size_t>(to + 1)] < 0)) {
                ++to;
            }
            if (to == from) {
                continue;
            }
            text += separator + std::to_string(from) + "-" + baseText(to) + scoredText(runner, to);
            separator = ';';
            m_bases[static_cast<std::size_t>(from)] = -1;
            if (to < 4) {
                m_bases[static_cast<std::size_t>(to)] = index;
            }
        }
        return text;
    }

    // Whether the runner's out comes before the batter's play: caught
    // stealing and pickoffs once the outs before them are made; another out
    // when the batter was still at the plate as the half ended ("OA.1X2(26)").
    // Nor is a runner who was put out forced past the base he was put out
    // from: his out comes first, whatever later turn it goes on.
    bool outBeforePlay(const AtBat& runner, int index, int base, const AtBat& batter, int up,
                       bool batterPlays) const {
        const int turn = turnOfOut(index);
        const bool due = turn >= 0 && turn <= up;
        if (due && (betweenPitches(runner) || !batterPlays)) {
            return true;
        }
        const int batterBase =
            batter.onBase != 0 ? static_cast<int>(baseOfReach(batter.reachCode)) : 0;
        return batterPlays && turn > up && m_outs < 2 && !endsHalfOn(batter, up) &&
               forcedTo(base, batterBase) > runner.base;
    }

    // A play of his own the runner on `base` is still to make, with the bases
    // before it that his codes show gained on batters' plays or misplays, and
    // the runners ahead in his way moving on it: "WP.1-3", "SB2.2-3". Taken
    // before the half's last play, when no later play of a batter's would
    // move them.
    bool ownPlayPastOthers(int16_t inning, int team, const std::vector<AtBat>& atBats,
                           const AtBat& batter, int base) {
        const int index = m_bases[static_cast<std::size_t>(base)];
        const AtBat& runner = atBats[static_cast<std::size_t>(index)];
        int to = base + 1;
        while (to <= runner.base && !ownPlay(codeOf(runner, to))) {
            ++to;
        }
        if (to > std::min<int>(runner.base, 4)) {
            return false;
        }
        // The runners ahead up to his new base move on, each past the base
        // the runner behind him takes.
        std::vector<std::pair<int, int>> moves; // from, to
        int level = to;
        for (int ahead = base + 1; ahead <= 3; ++ahead) {
            const int other = m_bases[static_cast<std::size_t>(ahead)];
            if (other < 0 || ahead > level) {
                continue;
            }
            const AtBat& record = atBats[static_cast<std::size_t>(other)];
            level = std::min(level + 1, 4);
            if (record.isOut != 0 || record.base < level) {
                return false;
            }
            moves.emplace_back(ahead, level);
        }
        std::vector<std::string> advances;
        for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
            const AtBat& record =
                atBats[static_cast<std::size_t>(m_bases[static_cast<std::size_t>(move->first)])];
            advances.push_back(std::to_string(move->first) + "-" + baseText(move->second) +
                               scoredText(record, move->second));
        }
        const AdvanceCode code = codeOf(runner, to);
        std::string text = ownPlayText(code);
        if (code == AdvanceCode::StolenBase) {
            text += baseText(base + 1);
        }
        if (code != AdvanceCode::StolenBase || to > base + 1 || !scoredText(runner, to).empty()) {
            advances.push_back(std::to_string(base) + "-" + baseText(to) + scoredText(runner, to));
        }
        for (std::size_t i = 0; i < advances.size(); ++i) {
            text += (i == 0 ? "." : ";") + advances[i];
        }
        runnerPlay(inning, team, batter, text);
        std::array<int, 4> bases = m_bases;
        for (const auto& [from, target] : moves) {
            bases[static_cast<std::size_t>(from)] = -1;
        }
        for (const auto& [from, target] : moves) {
            if (target < 4) {
                bases[static_cast<std::size_t>(target)] = m_bases[static_cast<std::size_t>(from)];
            }
        }
        bases[static_cast<std::size_t>(base)] = -1;
        if (to < 4) {
            bases[static_cast<std::size_t>(to)] = index;
        }
        m_bases = bases;
        return true;
    }

    std::string pitchesOf(const AtBat& atBat, bool inPlay) {
        std::string pitches;
        for (int i = 0; i < atBat.actionCount(); ++i) {
            switch (atBat.actions[static_cast<std::size_t>(i)]) {
            case ScoringAction::Strike:
                pitches += 'S';
                break;
            case ScoringAction::Ball:
                pitches += 'B';
                break;
            case ScoringAction::Foul:
                pitches += 'F';
                break;
            default:
                break;
            }
        }
        if (atBat.outCode == OutCode::StrikeOutLooking && !pitches.empty() &&
            pitches.back() == 'S') {
            pitches.back() = 'C';
        }
        // The balls of an intentional walk awarded without a pitch: the
        // record counts fewer pitches than its balls and the walk's own.
        if (atBat.onBase != 0 && atBat.reachCode == ReachCode::IntentionalWalk) {
            const auto thrown = static_cast<int>(std::count(pitches.begin(), pitches.end(), 'B'));
            const int awarded = std::max(0, 4 - thrown);
            int unpitched =
                std::clamp(static_cast<int>(pitches.size()) + awarded - atBat.pitches, 0, 4);
            pitches += std::string(static_cast<std::size_t>(std::min(unpitched, awarded)), 'V');
            unpitched -= std::min(unpitched, awarded);
            for (auto ball = pitches.rbegin(); ball != pitches.rend() && unpitched > 0; ++ball) {
                if (*ball == 'B') {
                    *ball = 'V';
                    --unpitched;
                }
            }
        }
        if (atBat.reachCode == ReachCode::HitByPitch) {
            pitches += 'H';
        } else if (inPlay) {
            pitches += 'X';
        }
        return pitches;
    }

    // The basic play of the batter and whether it puts the ball in play.
    std::pair<std::string, bool> basicPlay(const AtBat& atBat) {
        std::string location;
        if (atBat.hasHitLocation()) {
            location = locationCodeNear({atBat.hitX, atBat.hitY});
        }
        const std::string fielder = location.empty() ? "" : location.substr(0, 1);
        const std::string where = location.empty() ? "" : "/" + location;
        const std::string chain = fieldersOf(atBat);
        const std::string erring = chainOf(atBat.errorFielders, 1);
        if (atBat.onBase != 0) {
            switch (atBat.reachCode) {
            case ReachCode::Single:
                return {"S" + fielder + where, true};
            case ReachCode::Bunt:
                return {"S" + fielder + "/BG", true};
            case ReachCode::Double:
                return {"D" + fielder + where, true};
            case ReachCode::Triple:
                return {"T" + fielder + where, true};
            case ReachCode::HomeRun:
                return {"HR" + where, true};
            case ReachCode::BaseOnBalls:
            case ReachCode::AwardedBase:
                return {"W", false};
            case ReachCode::IntentionalWalk:
                return {"IW", false};
            case ReachCode::HitByPitch:
                return {"HP", false};
            case ReachCode::Interference:
                return {"C/E2", false};
            case ReachCode::FieldersChoice:
                return {"FC" + fielder + where, true};
            case ReachCode::SacrificeWithError:
                // No error charged: the fielder's choice everyone was safe on.
                return {erring.empty() ? "FC" + fielder + "/SH" + where : "E" + erring + "/SH",
                        true};
            case ReachCode::DroppedThirdStrikeWildPitch:
                return {"K+WP", false};
            case ReachCode::DroppedThirdStrikePassedBall:
                return {"K+PB", false};
            default:
                return {"E" + (erring.empty() ? std::string("1") : erring) + where, true};
            }
        }
        const std::string outs = chain.empty() ? (fielder.empty() ? "8" : fielder) : chain;
        // A ball in play out keeps where it went, as a location modifier.
        const auto out = [&outs, &where](const std::string& modifiers) {
            return std::pair<std::string, bool>{outs + modifiers + where, true};
        };
        switch (atBat.outCode) {
        case OutCode::StrikeOutSwinging:
        case OutCode::StrikeOutLooking:
        case OutCode::BuntFoul:
            return {"K", false};
        case OutCode::DroppedThirdStrikeOut:
            return {"K" + (chain.size() > 1 ? chain : std::string()), false};
        case OutCode::GroundOut:
            return out("/G");
        case OutCode::BuntOut:
            return out("/BG");
        case OutCode::LineDrive:
            return out("/L");
        case OutCode::FoulFlyOut:
            return out("/F/FL");
        case OutCode::SacrificeFly:
            return out("/SF");
        case OutCode::SacrificeBunt:
        case OutCode::Sacrifice:
            return out("/SH");
        case OutCode::GroundedIntoDoublePlay:
            return out("/GDP");
        case OutCode::DoublePlay:
            return out("/DP");
        case OutCode::TriplePlay:
            return out("/TP");
        default:
            return out("/F");
        }
    }

    // Whether Retrosheet credits the batter with a run scoring on his play
    // unless the advance says otherwise.
    static bool battedInByDefault(const AtBat& atBat, int fromBase) {
        if (atBat.onBase == 0 && atBat.isOut != 0) {
            return atBat.outCode != OutCode::GroundedIntoDoublePlay &&
                   atBat.outCode != OutCode::StrikeOutSwinging &&
                   atBat.outCode != OutCode::StrikeOutLooking;
        }
        switch (atBat.reachCode) {
        case ReachCode::Error:
        case ReachCode::AssistWithError:
        case ReachCode::SacrificeWithError:
            return fromBase == 3;
        case ReachCode::BaseOnBalls:
        case ReachCode::IntentionalWalk:
        case ReachCode::AwardedBase:
            return fromBase == 3;
        case ReachCode::DroppedThirdStrikeWildPitch:
        case ReachCode::DroppedThirdStrikePassedBall:
            return false;
        default:
            return true;
        }
    }

    // The bases a runner usually gains on the batter's play.
    static int usualBases(const AtBat& atBat) {
        if (atBat.onBase == 0) {
            // Runners move up on a ball on the ground; on a strikeout or a
            // ball in the air only to score a run batted in.
            switch (atBat.outCode) {
            case OutCode::GroundOut:
            case OutCode::BuntOut:
            case OutCode::SacrificeBunt:
            case OutCode::Sacrifice:
            case OutCode::GroundedIntoDoublePlay:
            case OutCode::DoublePlay:
                return 1;
            default:
                return 0;
            }
        }
        switch (atBat.reachCode) {
        case ReachCode::HomeRun:
        case ReachCode::Triple:
        case ReachCode::Double:
            return 3;
        case ReachCode::Single:
        case ReachCode::Bunt:
            return 2;
        case ReachCode::BaseOnBalls:
        case ReachCode::IntentionalWalk:
        case ReachCode::HitByPitch:
        case ReachCode::AwardedBase:
        case ReachCode::Interference:
            return 0; // only the runners forced
        default:
            return 1;
        }
    }

    static bool betweenPitches(const AtBat& runner) {
        return runner.outCode == OutCode::CaughtStealing || runner.outCode == OutCode::PickedOff;
    }

    // The turn at bat during which the at-bat's man was put out (-1: never),
    // as the statistics see it: the outs go where they credit the pitcher.
    int turnOfOut(int atBat) const { return m_turns[static_cast<std::size_t>(atBat)]; }

    // A runner is put out on the play of the batter whose turn his out was
    // made in, unless it was between pitches (caught stealing, picked off).
    bool outHere(int batter, int runner) const {
        const AtBat& record =
            m_game.atBats(sideOf(m_battingTeam))[static_cast<std::size_t>(runner)];
        const int turn = turnOfOut(runner);
        return record.isOut != 0 && !betweenPitches(record) && turn >= 0 && turn <= batter;
    }

    // A ball caught in the air that runners can tag up on.
    static bool tagUpPlay(const AtBat& batter) {
        return batter.onBase == 0 &&
               (batter.outCode == OutCode::FlyOut || batter.outCode == OutCode::LineDrive ||
                batter.outCode == OutCode::FoulFlyOut || batter.outCode == OutCode::SacrificeFly);
    }

    // The runs a batter batted in for runners already on base.
    static int laterRbi(const AtBat& atBat) {
        return atBat.rbi - (atBat.reachCode == ReachCode::HomeRun ? 1 : 0);
    }

    // Whether a batter after `index` in this half has runs batted in for
    // runners on base: a run that would score without one waits for him.
    bool rbiLaterInHalf(const std::vector<AtBat>& atBats, int index) const {
        return std::any_of(m_halfAtBats.begin(), m_halfAtBats.end(), [&](int later) {
            return later > index && laterRbi(atBats[static_cast<std::size_t>(later)]) > 0;
        });
    }

    // Whether a batter after `index` in this half makes a play a runner can
    // score on: he reaches, or is put out on the ground or on a sacrifice
    // before the third out.
    bool playLaterInHalf(const std::vector<AtBat>& atBats, int index) const {
        return std::any_of(m_halfAtBats.begin(), m_halfAtBats.end(), [&](int later) {
            const AtBat& atBat = atBats[static_cast<std::size_t>(later)];
            if (later <= index) {
                return false;
            }
            if (atBat.onBase != 0 || laterRbi(atBat) || atBat.outCode == OutCode::SacrificeFly) {
                return true;
            }
            const bool scoringOut =
                atBat.outCode == OutCode::GroundOut || atBat.outCode == OutCode::BuntOut ||
                atBat.outCode == OutCode::SacrificeFly || atBat.outCode == OutCode::SacrificeBunt ||
                atBat.outCode == OutCode::Sacrifice;
            return atBat.isOut != 0 && scoringOut && atBat.outNumber < 3;
        });
    }

    // The base the batter's play forces the runner on `base` to: no runner
    // stays on or behind the batter's base, nor on or behind the bases the
    // runners behind him must take.
    int forcedTo(int base, int batterBase) const {
        if (batterBase < 1) {
            return base;
        }
        int behind = 0;
        for (int b = 1; b < base; ++b) {
            behind += m_bases[static_cast<std::size_t>(b)] >= 0 ? 1 : 0;
        }
        return std::max(base, std::min(batterBase + behind + 1, 4));
    }

    // Whether the outs of the batter's play make the third out of the half:
    // then no one is forced on.
    bool endsHalfOn(const AtBat& batter, int index) const {
        int outs = m_outs + (batter.isOut != 0 && batter.onBase == 0 ? 1 : 0);
        for (int base = 1; base <= 3; ++base) {
            const int runnerIndex = m_bases[static_cast<std::size_t>(base)];
            outs += runnerIndex >= 0 && outHere(index, runnerIndex);
        }
        return outs >= 3;
    }

    void batterPlay(int16_t inning, int team, const std::vector<AtBat>& atBats, int index) {
        const AtBat& batter = atBats[static_cast<std::size_t>(index)];
        const auto [basic, inPlay] = basicPlay(batter);
        const int16_t batterBase =
            batter.onBase != 0 ? static_cast<int16_t>(baseOfReach(batter.reachCode)) : 0;
        int budget = batter.rbi - (batter.reachCode == ReachCode::HomeRun ? 1 : 0);
        std::vector<std::string> advances;
        std::string forcedChain; // the runners forced out, "54(1)"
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
                const bool inChain =
                    runner.outCode == OutCode::ForcedOut &&
                    (forcedOnThePlay || batter.reachCode == ReachCode::FieldersChoice);
                if (inChain) {
                    forcedChain +=
                        chainAfter(forcedChain, fielders) + "(" + std::to_string(base) + ")";
                } else {
                    advances.push_back(std::to_string(base) + "X" +
                                       baseText(std::min(base + 1, 4)) + "(" + fielders + ")");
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
            // read back, a run scoring on it is batted in only when it says so.
            bool onError = false;
            for (int reached = base; reached < to && !onError; ++reached) {
                const int erring = positionNumber(
                    runner.errorFielders[static_cast<std::size_t>(reached)].position);
                if (erring >= 1 && erring <= 9) {
                    advance += "(E" + std::to_string(erring) + ")";
                    onError = true;
                }
            }
            if (to == 4) {
                const bool creditedAsRead = battedIn && !onError;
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
                return positionNumber(
                    batter.errorFielders[static_cast<std::size_t>(from)].position);
            };
            while (batterTo < 3 && batterTo + 1 < limit && batter.base > batterTo &&
                   codeOf(batter, batterTo + 1) == AdvanceCode::Error && erring(batterTo) >= 1 &&
                   erring(batterTo) <= 9) {
                ++batterTo;
            }
            if (batterTo > batterBase) {
                advances.push_back("B-" + std::to_string(batterTo) + "(E" +
                                   std::to_string(erring(batterTo - 1)) + ")");
            }
            next[static_cast<std::size_t>(batterTo)] = index;
        }
        // A batter who reaches on a dropped third strike goes to first
        // only when the play says so.
        if (batterTo == batterBase &&
            (batter.reachCode == ReachCode::DroppedThirdStrikeWildPitch ||
             batter.reachCode == ReachCode::DroppedThirdStrikePassedBall)) {
            advances.push_back("B-1");
        }
        if (batter.reachCode == ReachCode::HomeRun && batter.earned == 0) {
            advances.push_back("B-H(UR)");
        }
        std::string text = basic;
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

    void half(int16_t inning, int team) {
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
        while (!indexes.empty() &&
               isPlacedRunner(atBats[static_cast<std::size_t>(indexes.front())].reachCode)) {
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
                enterIfNew(fielding, batter.pitcher, PositionCode::Pitcher,
                           id(team, batter.batter));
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
            runnersOwnPlays(inning, team, atBats, batter, index, batterPlays,
                            index == indexes.back());
            if (!batterPlays) {
                continue; // at the plate when the half ended
            }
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

    bool lastHalf() const {
        const auto later = [&](const AtBat& atBat, bool home) {
            return atBat.inning > m_inning ||
                   (atBat.inning == m_inning && home && m_battingTeam == 0);
        };
        return std::none_of(m_game.visitorAtBats.begin(), m_game.visitorAtBats.end(),
                            [&](const AtBat& atBat) { return later(atBat, false); }) &&
               std::none_of(m_game.homeAtBats.begin(), m_game.homeAtBats.end(),
                            [&](const AtBat& atBat) { return later(atBat, true); });
    }

    // A game called after a substitution (a pinch hitter announced as the
    // rain came) ends with it.
    void substitutionsAfterTheLastPlay(const std::string& dueBatter) {
        for (int club = 0; club < 2; ++club) {
            const LineupHistory& history = m_game.history(sideOf(club));
            for (std::size_t i = m_nextEntry[static_cast<std::size_t>(club)]; i < history.size();
                 ++i) {
                if (thisHalf(history[i]) && !written(club, i) &&
                    history[i].position != PositionCode::Bench) {
                    enter(club, i, dueBatter);
                }
            }
        }
    }

    void earnedRuns() {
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

    const GameDocument& m_game;
    int m_number = 0;
    const std::map<std::string, std::string>& m_teamCodes;
    std::ostringstream m_out;
    std::array<std::string, 2> m_pitcher;
    std::array<std::size_t, 2> m_nextEntry{};
    std::set<std::size_t> m_written;
    std::map<std::pair<int, std::string>, std::string> m_ids; // by club and name
    std::set<std::string> m_idsTaken;
    std::array<int, 4> m_bases{-1, -1, -1, -1};
    int m_outs = 0;
    int16_t m_inning = 0;
    int m_battingTeam = 0;
    std::string m_leadOff;
    std::vector<int> m_halfAtBats; // this half's at-bats of the batting team
    std::vector<int> m_turns;      // the batting team's TurnsOfOuts
    bool m_afterNoPlay = false;
    bool m_substitutionsInTurn = false; // a '.' in the pitches of the turn's records
};

} // namespace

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
    return GameWriter(game, number, teamCodes).write();
}
