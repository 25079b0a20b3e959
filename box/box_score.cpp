#include "box/box_score.h"

#include "box/box_notes.h"
#include "data/ordinal_suffix.h"
#include "scoring/batter_out.h"
#include "scoring/turn_of_out.h"
#include "stats/accumulate.h"

#include <algorithm>
#include <map>

namespace {

Side other(Side side) {
    return side == Side::Home ? Side::Visitor : Side::Home;
}

std::string nameOf(const Player& player) {
    return std::string(nameView(player.name));
}

bool isPlaceholder(const std::string& name) {
    return name.empty() || std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; });
}

void copyLine(BoxBatter& line, const BattingStats& row) {
    line.AB = row.AB;
    line.R = row.R;
    line.H = row.H;
    line.doubles = row.doubles;
    line.triples = row.triples;
    line.HR = row.HR;
    line.RBI = row.RBI;
    line.BB = row.BB;
    line.IBB = row.IBB;
    line.SO = row.SO;
    line.SB = row.SB;
    line.CS = row.ATT - row.SB;
    line.SF = row.SF;
    line.SH = row.SAC - row.SF;
    line.HBP = row.HBP;
    line.GDP = row.GDP;
    line.PO = row.PO;
    line.A = row.A;
    line.E = row.E;
}

void addTo(BoxBatter& total, const BoxBatter& line) {
    for (auto field :
         {&BoxBatter::AB, &BoxBatter::R, &BoxBatter::H, &BoxBatter::doubles, &BoxBatter::triples,
          &BoxBatter::HR, &BoxBatter::RBI, &BoxBatter::BB, &BoxBatter::IBB, &BoxBatter::SO,
          &BoxBatter::SB, &BoxBatter::CS, &BoxBatter::SH, &BoxBatter::SF, &BoxBatter::HBP,
          &BoxBatter::GDP, &BoxBatter::PO, &BoxBatter::A, &BoxBatter::E}) {
        total.*field += line.*field;
    }
}

// What a pinch hitter did, in the newspaper's words.
std::string whatHeDid(const AtBat& atBat) {
    switch (atBat.reachCode) {
    case ReachCode::Single:
    case ReachCode::Bunt:
        return "singled";
    case ReachCode::Double:
        return "doubled";
    case ReachCode::Triple:
        return "tripled";
    case ReachCode::HomeRun:
        return "homered";
    case ReachCode::BaseOnBalls:
    case ReachCode::IntentionalWalk:
        return "walked";
    case ReachCode::HitByPitch:
        return "was hit by a pitch";
    case ReachCode::FieldersChoice:
        return "reached on a fielder's choice";
    case ReachCode::Error:
    case ReachCode::AssistWithError:
    case ReachCode::SacrificeWithError:
        return "reached on an error";
    case ReachCode::DroppedThirdStrikeWildPitch:
    case ReachCode::DroppedThirdStrikePassedBall:
        return "struck out and reached";
    case ReachCode::AwardedBase:
    case ReachCode::Interference:
        return "reached on interference";
    case ReachCode::PlacedOnFirst:
    case ReachCode::PlacedOnSecond:
    case ReachCode::None:
        break;
    }
    switch (atBat.outCode) {
    case OutCode::StrikeOutSwinging:
    case OutCode::StrikeOutLooking:
    case OutCode::DroppedThirdStrikeOut:
    case OutCode::BuntFoul:
        return "struck out";
    case OutCode::GroundOut:
    case OutCode::BuntOut:
        return "grounded out";
    case OutCode::FlyOut:
    case OutCode::FoulFlyOut:
    case OutCode::InfieldFly:
        return "flied out";
    case OutCode::LineDrive:
        return "lined out";
    case OutCode::DoublePlay:
    case OutCode::GroundedIntoDoublePlay:
        return "grounded into a double play";
    case OutCode::TriplePlay:
        return "hit into a triple play";
    case OutCode::SacrificeFly:
        return "hit a sacrifice fly";
    case OutCode::SacrificeBunt:
    case OutCode::Sacrifice:
        return "sacrificed";
    case OutCode::None:
        return "batted";
    default:
        return "was out";
    }
}

std::string inningText(int inning) {
    return std::to_string(inning + 1) + std::string(ordinalSuffix(inning + 1));
}

// The side's batters in batting order, each replacement under the man whose
// place he took, from the lineup history; anyone who batted without a
// history entry (an old file's) follows in his place's order.
std::vector<BoxBatter> battersOf(const GameDocument& game, Side side) {
    std::vector<BoxBatter> batters;
    std::map<int, int> entriesInPlace;
    auto find = [&batters](const std::string& name, int order) {
        return std::find_if(batters.begin(), batters.end(), [&](const BoxBatter& batter) {
            return batter.name == name && batter.order == order;
        });
    };
    auto enter = [&](const std::string& name, int order, PositionCode position) {
        if (order < 1 || order > kMaxBattingOrder || isPlaceholder(name)) {
            return;
        }
        auto batter = find(name, order);
        if (batter == batters.end()) {
            BoxBatter line;
            line.name = name;
            line.order = order;
            line.starter = entriesInPlace[order]++ == 0;
            // After the last of his place.
            auto after = std::find_if(batters.begin(), batters.end(),
                                      [order](const BoxBatter& b) { return b.order > order; });
            batter = batters.insert(after, line);
        }
        if (batter->positions.empty() || batter->positions.back() != position) {
            batter->positions.push_back(position);
        }
    };
    for (const Player& entry : game.history(side)) {
        enter(nameOf(entry), entry.battingOrder, entry.position);
    }
    for (const AtBat& atBat : game.atBats(side)) {
        if (find(nameOf(atBat.batter), atBat.batter.battingOrder) == batters.end()) {
            enter(nameOf(atBat.batter), atBat.batter.battingOrder, atBat.batter.position);
        }
    }
    return batters;
}

// The newspaper's lettered notes of pinch hitters and runners, in the order
// they came in.
void letterPinchMen(const GameDocument& game, Side side, std::vector<BoxBatter>& batters) {
    struct Entry {
        std::size_t batter;
        int inning;
        std::size_t order;
    };
    std::vector<Entry> pinch;
    const LineupHistory& history = game.history(side);
    for (std::size_t b = 0; b < batters.size(); ++b) {
        BoxBatter& batter = batters[b];
        if (batter.starter || batter.positions.empty() ||
            (batter.positions.front() != PositionCode::PinchHitter &&
             batter.positions.front() != PositionCode::PinchRunner)) {
            continue;
        }
        const auto entry = std::find_if(history.begin(), history.end(), [&](const Player& p) {
            return nameOf(p) == batter.name && p.battingOrder == batter.order;
        });
        const int inning = entry != history.end() ? entry->entryInning : 0;
        pinch.push_back({b, inning, static_cast<std::size_t>(entry - history.begin())});
    }
    std::stable_sort(pinch.begin(), pinch.end(), [](const Entry& x, const Entry& y) {
        return x.inning != y.inning ? x.inning < y.inning : x.order < y.order;
    });
    const std::vector<AtBat>& atBats = game.atBats(side);
    for (std::size_t k = 0; k < pinch.size(); ++k) {
        BoxBatter& batter = batters[pinch[k].batter];
        // Letters run a..z, then aa, bb, ... as some papers do.
        const char letter = static_cast<char>('a' + k % 26);
        batter.noteLetter = std::string(k / 26 + 1, letter);
        // The man he replaced: the one above him in his place.
        std::string replaced;
        for (std::size_t b = pinch[k].batter; b-- > 0;) {
            if (batters[b].order == batter.order) {
                replaced = batters[b].name;
                break;
            }
        }
        std::string did = "ran";
        if (batter.positions.front() == PositionCode::PinchHitter) {
            // His own turn at bat, not a runner placed on base in his name.
            const auto own = std::find_if(atBats.begin(), atBats.end(), [&](const AtBat& atBat) {
                return nameOf(atBat.batter) == batter.name && !isPlacedRunner(atBat.reachCode);
            });
            did = own != atBats.end() ? whatHeDid(*own) : "batted";
        }
        batter.note = batter.noteLetter + "-" + did + (replaced.empty() ? "" : " for " + replaced) +
                      " in the " + inningText(pinch[k].inning);
    }
}

// The side's pitchers in the order they came in: the lineup history's, then
// any other who has a line (an old file's pitcher who is in no history).
std::vector<BoxPitcher> pitchersOf(const GameDocument& game, Side side,
                                   const StatsContext& counts) {
    std::vector<std::string> names;
    auto add = [&names](const std::string& name) {
        if (!isPlaceholder(name) && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    };
    if (!game.atBats(other(side)).empty()) {
        add(nameOf(game.atBats(other(side)).front().pitcher));
    }
    for (const Player& entry : game.history(side)) {
        if (entry.position == PositionCode::Pitcher) {
            add(nameOf(entry));
        }
    }
    for (const PitchingStats& row : counts.pitching) {
        add(std::string(nameView(row.name)));
    }
    std::vector<BoxPitcher> pitchers;
    for (const std::string& name : names) {
        BoxPitcher line;
        line.name = name;
        if (const int r = findPitching(counts, name); r >= 0) {
            const PitchingStats& row = counts.pitching[static_cast<std::size_t>(r)];
            line.outs = row.outs;
            line.BF = row.BF;
            line.H = row.H;
            line.R = row.R;
            line.ER = row.ER;
            line.BB = row.BB;
            line.IBB = row.IBB;
            line.SO = row.SO;
            line.HR = row.HR;
            line.HBP = row.HP;
            line.WP = row.WP;
            line.BK = row.BK;
            line.pitches = row.PC;
            line.strikes = row.TS;
        }
        if (const int r = findBatting(counts, name); r >= 0) {
            const BattingStats& row = counts.batting[static_cast<std::size_t>(r)];
            line.PO = row.PO;
            line.A = row.A;
            line.E = row.E;
        }
        if (name == nameOf(game.winningPitcher)) {
            line.decision = 'W';
        } else if (name == nameOf(game.losingPitcher)) {
            line.decision = 'L';
        } else if (name == nameOf(game.savePitcher)) {
            line.decision = 'S';
        }
        pitchers.push_back(line);
    }
    return pitchers;
}

// Runs of each half the side batted, counted from its at-bats as its runs
// are; the innings after its last half are not played.
std::vector<std::optional<int>> lineScore(const GameDocument& game, Side side, int innings) {
    std::vector<std::optional<int>> halves(static_cast<std::size_t>(std::max(innings, 0)));
    for (const AtBat& atBat : game.atBats(side)) {
        if (atBat.inning >= 0 && atBat.inning < innings) {
            auto& runs = halves[static_cast<std::size_t>(atBat.inning)];
            runs = runs.value_or(0) + (atBat.scored != 0 ? 1 : 0);
        }
    }
    // A half with no at-bat in the middle of the game was still played: the
    // inning table holds its runs. Only a half after the side's last was not.
    const int last = game.atBats(side).empty() ? -1 : game.atBats(side).back().inning;
    for (int i = 0; i < std::min(last, innings); ++i) {
        auto& runs = halves[static_cast<std::size_t>(i)];
        if (!runs) {
            runs = game.innings[static_cast<std::size_t>(i)].half(side).runs;
        }
    }
    return halves;
}

BoxTeam teamOf(const GameDocument& game, Side side, int innings) {
    StatsContext counts;
    accumulateSide(counts, game, side);
    BoxTeam team;
    team.name = textOf(game.team(side).header.name);
    team.innings = lineScore(game, side, innings);
    team.batting = battersOf(game, side);
    for (BoxBatter& batter : team.batting) {
        if (const int r = findBatting(counts, batter.name); r >= 0) {
            copyLine(batter, counts.batting[static_cast<std::size_t>(r)]);
        }
    }
    letterPinchMen(game, side, team.batting);
    team.pitching = pitchersOf(game, side, counts);
    // A name that holds two places (rare: a player who left and came back
    // under another place in an edited file) is counted once.
    std::vector<std::string> counted;
    for (const BoxBatter& batter : team.batting) {
        if (std::find(counted.begin(), counted.end(), batter.name) == counted.end()) {
            addTo(team.totals, batter);
            counted.push_back(batter.name);
        }
    }
    team.R = team.totals.R;
    team.H = team.totals.H;
    // Every fielder's errors, the pitchers' of a game with a designated
    // hitter too.
    for (const BattingStats& row : counts.batting) {
        team.E += row.E;
    }
    for (const AtBat& atBat : game.atBats(side)) {
        if (atBat.isOut == 0 && atBat.scored == 0 && atBat.base >= 1 && atBat.base <= 3) {
            ++team.LOB;
        }
    }
    for (const int outs : OutsOnPlays(game.atBats(other(side)))) {
        if (outs == 2) {
            ++team.DP;
        } else if (outs >= 3) {
            ++team.TP;
        }
    }
    return team;
}

} // namespace

std::string inningsPitched(int outs) {
    return std::to_string(outs / 3) + "." + std::to_string(outs % 3);
}

BoxScore boxScoreOf(const GameDocument& game, std::string file) {
    BoxScore box;
    box.file = std::move(file);
    box.year = 1900 + game.info.dateYear;
    box.month = game.info.dateMonth;
    box.day = game.info.dateDay;
    box.startHour = game.info.timeHour;
    box.startMinute = game.info.timeMinute;
    if (const std::string field = textOf(game.info.fieldName); !isPlaceholder(field)) {
        box.field = field;
    }
    for (const PlayerName& umpire : game.info.umpires) {
        if (const std::string name = textOf(umpire); !isPlaceholder(name)) {
            box.umpires.push_back(name);
        }
    }
    // The visitors bat in every inning played.
    const int innings = game.visitorAtBats.empty() ? 0 : game.visitorAtBats.back().inning + 1;
    box.visitor = teamOf(game, Side::Visitor, innings);
    box.home = teamOf(game, Side::Home, innings);
    for (const auto& [name, pitcher] :
         {std::pair{&box.win, &game.winningPitcher}, std::pair{&box.loss, &game.losingPitcher},
          std::pair{&box.save, &game.savePitcher}}) {
        if (const std::string who = nameOf(*pitcher); !isPlaceholder(who)) {
            *name = who;
        }
    }
    // The home team's last half, not batted, is the x of a game that ended
    // without it: one over, its pitchers of record recorded, or the home
    // team ahead once the regulation innings are in. Otherwise the half is
    // still to come in a game being scored, and has no place in the line yet.
    const bool endedWithoutIt =
        !box.win.empty() || (box.home.R > box.visitor.R && innings >= game.regulationInnings());
    if (!box.home.innings.empty() && !box.home.innings.back() && !endedWithoutIt) {
        box.home.innings.pop_back();
    }
    box.notes = boxNotesOf(game, box);
    return box;
}
