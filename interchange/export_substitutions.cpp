// The start and sub records of an export: the starting lineups, and each
// substitution of the lineup history placed where a reader of the event
// file meets it (a pitching change before the first batter the new pitcher
// faces, a pinch hitter before his turn, the changes of a double switch
// together), each group after a no-play record of the batter due.

#include "interchange/event_teams.h"
#include "interchange/export_writer.h"

#include <algorithm>

namespace {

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

} // namespace

namespace event_export {

// The starting lineup: the history's first entries, one a batting place
// and, beside a designated hitter, the pitcher.
std::size_t GameWriter::starterCount(int team) const {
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

bool GameWriter::startsWithDesignatedHitter(int team) const {
    const LineupHistory& history = m_game.history(sideOf(team));
    for (std::size_t i = 0; i < starterCount(team); ++i) {
        if (history[i].battingOrder == 0) {
            return true;
        }
    }
    return false;
}

void GameWriter::starters(int team) {
    const LineupHistory& history = m_game.history(sideOf(team));
    for (std::size_t i = 0; i < starterCount(team); ++i) {
        entry("start", history[i], team);
        if (history[i].position == PositionCode::Pitcher) {
            m_pitcher[static_cast<std::size_t>(team)] = nameOf(history[i]);
        }
    }
    m_nextEntry[static_cast<std::size_t>(team)] = starterCount(team);
}

void GameWriter::entry(const char* kind, const Player& player, int team) {
    m_out << kind << "," << id(team, player) << ",\"" << fieldText(nameOf(player)) << "\"," << team
          << "," << recordSlot(player.battingOrder) << "," << recordPosition(player.position)
          << "\n";
}

// Substitutions during play stand after a no-play record of the batter
// due, as in Retrosheet's files: a reader then knows the count at the
// change (a pinch hitter's strikeout, a reliever's walk).
void GameWriter::substitution(const Player& player, int team, const std::string& dueBatter) {
    if (!m_afterNoPlay) {
        m_out << "play," << m_inning + 1 << "," << m_battingTeam << "," << dueBatter << ",00,,NP\n";
        m_afterNoPlay = true;
        m_substitutionsInTurn = true;
    }
    entry("sub", player, team);
}

// Where an entry of this half goes: with an at-bat (a pitcher who faces
// a batter of this half, a pinch hitter, a pinch runner), nowhere (a man
// sent to the bench leaves with his replacement's entry; a pitcher who
// faced nobody), or now: changes in the field, other batting changes and
// the pitcher on the mound moving into a batting place.
GameWriter::EntryPlace GameWriter::placeOf(int side, const Player& player) const {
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
        const bool faces = side != m_battingTeam &&
                           std::any_of(m_halfAtBats.begin(), m_halfAtBats.end(), [&](int i) {
                               return nameOf(atBats[static_cast<std::size_t>(i)].pitcher) == name;
                           });
        return faces ? EntryPlace::AtBat : EntryPlace::Skipped;
    }
    default:
        return EntryPlace::Now;
    }
}

bool GameWriter::thisHalf(const Player& player) const {
    return player.entryInning == m_inning && player.entryTop == (m_battingTeam == 0);
}

// The entries of this half from `from` on that go now, up to the first
// that an at-bat places: the history keeps the order they were made in.
void GameWriter::entriesUpToAnAtBat(int side, std::size_t from) {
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
std::optional<std::size_t> GameWriter::givesWayTo(int side, std::size_t i, int depth) const {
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
    const bool pitchersPlace =
        history[i].position != PositionCode::Pitcher && !pitching.empty() && inThePlace == pitching;
    for (std::size_t j = i + 1; j < history.size(); ++j) {
        if (pitchingChange(j) && (leavesTheMound || pitchersPlace || nameOf(history[j]) == holder ||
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
std::optional<std::size_t> GameWriter::entryOf(int team, const std::string& name,
                                               PositionCode position) {
    const LineupHistory& history = m_game.history(sideOf(team));
    for (std::size_t i = m_nextEntry[static_cast<std::size_t>(team)]; i < history.size(); ++i) {
        if (nameOf(history[i]) == name && history[i].position == position && !written(team, i)) {
            return i;
        }
    }
    return std::nullopt;
}

void GameWriter::enterIfNew(int team, const Player& player, PositionCode position,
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

bool GameWriter::written(int team, std::size_t entry) const {
    return m_written.count(entry + 1000 * static_cast<std::size_t>(team)) != 0;
}

void GameWriter::enter(int team, std::size_t entry, const std::string& dueBatter) {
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

// The pinch hitter who came in for the batter with two strikes and struck
// out, the strikeout charged to the man he replaced (rule 9.15(b)): his
// entry for that place in this half, when he does not bat in it again.
std::optional<std::size_t> GameWriter::twoStrikeHitter(int team, const std::vector<AtBat>& atBats,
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
        if (thisHalf(entry) && !written(team, i) && entry.position == PositionCode::PinchHitter &&
            holder == replaced && name != replaced && !batsAgain) {
            return i;
        }
        holder = name;
    }
    return std::nullopt;
}

// A game called after a substitution (a pinch hitter announced as the
// rain came) ends with it.
void GameWriter::substitutionsAfterTheLastPlay(const std::string& dueBatter) {
    for (int club = 0; club < 2; ++club) {
        const LineupHistory& history = m_game.history(sideOf(club));
        for (std::size_t i = m_nextEntry[static_cast<std::size_t>(club)]; i < history.size(); ++i) {
            if (thisHalf(history[i]) && !written(club, i) &&
                history[i].position != PositionCode::Bench) {
                enter(club, i, dueBatter);
            }
        }
    }
}

} // namespace event_export
