/*
 * Edits copies of both batting orders and writes them into the game only when everything passes.
 * buildPlaces lays out a team by batting order and keeps the result twice, as places and
 * openingPlaces; choose and readTeam then alter places alone. confirm runs check, tests the room
 * in the history, clears the flag of a removed designated hitter and calls apply for each team.
 * apply learns what changed by comparing the two lists, and players are matched by sameName
 * throughout. openingPlaces is not rebuilt afterwards, so a further round of changes starts from a
 * new object.
 */
#include "teams/lineup_changes.h"

#include "data/cp1252.h"

#include <algorithm>

namespace {

std::string nameOf(const Player& player) {
    return utf8FromCp1252(textOf(player.name));
}

// Depends on the order of the enum: a code placed between Pitcher and ShortField counts as a
// fielding position and may then be held by only one man of a team.
bool isFieldingPosition(PositionCode position) {
    return position >= PositionCode::Pitcher && position <= PositionCode::ShortField;
}

// The pitcher's place when its designated hitter is being removed and its
// player also takes another place: he stays in the lineup there, so this
// place neither counts him twice nor sends him to the bench.
bool leavesLineup(const LineupPlaces& places, int index) {
    if (!places.removeDH || !places.isPitcherPlace(index)) {
        return false;
    }
    const Player& player = places.places[static_cast<std::size_t>(index)];
    // Stops before the last place, which is the pitcher's place itself, so that he is not matched
    // with himself.
    for (int other = 0; other + 1 < places.placeCount(); ++other) {
        if (sameName(places.places[static_cast<std::size_t>(other)], player)) {
            return true;
        }
    }
    return false;
}

std::optional<LineupRefusal> checkTeam(const Team& team, const LineupPlaces& places) {
    const std::string teamName = utf8FromCp1252(textOf(team.header.name));
    const int count = places.placeCount();
    for (int i = 0; i < count; ++i) {
        if (leavesLineup(places, i)) {
            continue;
        }
        const Player& a = places.places[static_cast<std::size_t>(i)];
        for (int j = 0; j < count; ++j) {
            if (j == i || leavesLineup(places, j)) {
                continue;
            }
            const Player& b = places.places[static_cast<std::size_t>(j)];
            // Tested before the positions, so one man entered twice at the same position is
            // reported as a duplicate player and not as two men sharing a position.
            if (sameName(a, b)) {
                return LineupRefusal{"Duplicate Player", "For " + teamName + ", Player " +
                                                             nameOf(a) +
                                                             " is in the Lineup more than once"};
            }
            if (a.position == b.position && isFieldingPosition(a.position)) {
                return LineupRefusal{"Duplicate Positions Assigned",
                                     "For " + teamName + ", both " + nameOf(a) + " and " +
                                         nameOf(b) + " are positioned at " +
                                         std::string(positionLongName(a.position))};
            }
        }
    }
    // A pinch hitter or pinch runner passes as well, so a team may go on while a substitute bats
    // or runs for its pitcher. After "REMOVE DH" the pitcher's place reads Bench, so one of the
    // other places has to satisfy this test.
    const bool pitcherPresent =
        std::any_of(places.places.begin(), places.places.end(), [](const Player& player) {
            return player.position == PositionCode::Pitcher ||
                   player.position == PositionCode::PinchHitter ||
                   player.position == PositionCode::PinchRunner;
        });
    if (!pitcherPresent) {
        return LineupRefusal{"No Pitcher Assigned", "Team " + teamName + " has no Pitcher"};
    }
    return std::nullopt;
}

bool onRoster(const Team& team, const Player& player) {
    return std::any_of(team.players.begin(), team.players.end(),
                       [&player](const Player& entry) { return sameName(entry, player); });
}

} // namespace

std::string placeText(const LineupPlaces& places, int index) {
    if (places.isPitcherPlace(index)) {
        return "PI";
    }
    const std::string number = std::to_string(index + 1);
    return number.size() < 2 ? " " + number : number;
}

std::string lineupRosterRow(const Player& player) {
    std::string number = uniformText(player.uniformNumber);
    if (number.size() < 2) {
        number = " " + number;
    }
    return number + " - " + nameOf(player) + (player.battingOrder == 0 ? "*" : "");
}

LineupPlaces buildPlaces(const Team& team) {
    LineupPlaces built;
    // A pitcher with a batting order of his own already has a normal place, so no extra one is
    // added even if the flag is set.
    built.hasPitcherPlace = team.usesDesignatedHitter == 1 && team.pitcher.battingOrder == 0;
    // With 9 batters and a pitcher's place the count is 10, and "PI" is index 9.
    const int count = team.header.batterCount + (built.hasPitcherPlace ? 1 : 0);
    // A place nobody holds has no player and no fielding position: it must
    // neither clash with the pitcher nor stand in for him.
    Player nobody;
    nobody.position = PositionCode::Bench;
    // The count is held at 0 or more because a negative one would turn into a huge size in the
    // cast.
    built.places.assign(static_cast<std::size_t>(std::max(count, 0)), nobody);
    for (const Player& player : team.players) {
        // Order 4 goes to index 3. An order beyond the count is left out, and of two players with
        // the same order the later one on the roster holds the place.
        if (player.battingOrder != 0 && player.battingOrder <= count) {
            built.places[static_cast<std::size_t>(player.battingOrder - 1)] = player;
        }
    }
    if (built.hasPitcherPlace) {
        // Comes after the loop, so the pitcher holds the last place even if a roster player's
        // order pointed there.
        built.places.back() = team.pitcher;
    }
    built.openingPlaces = built.places;
    return built;
}

// The places are copies, but the game is held by reference: it must outlive this object, and it
// must be the same game as the document given to confirm(), which is the one written to.
LineupChanges::LineupChanges(const GameDocument& game, const ProgramValues& values)
    : m_game(game), m_shown(values.state.topHalf == 1 ? Side::Home : Side::Visitor),
      m_home(buildPlaces(game.home)), m_visitor(buildPlaces(game.visitor)) {}

std::optional<int> LineupChanges::rosterRowOf(Side side, int index) const {
    // An index outside the places throws here, whereas choose() answers it with false.
    const Player& place = places(side).places.at(static_cast<std::size_t>(index));
    const auto& roster = team(side).players;
    for (int row = static_cast<int>(roster.size()) - 1; row >= 0; --row) {
        if (sameName(roster[static_cast<std::size_t>(row)], place)) {
            return row;
        }
    }
    return std::nullopt;
}

int LineupChanges::positionRowOf(Side side, int index) const {
    const LineupPlaces& shown = places(side);
    // choose() stores Bench on this place for "REMOVE DH", so without this test the list would
    // come back showing the Bench row.
    if (shown.removeDH && shown.isPitcherPlace(index)) {
        return kRemoveDesignatedHitterRow;
    }
    return positionNumber(shown.places.at(static_cast<std::size_t>(index)).position);
}

bool LineupChanges::choose(Side side, int index, const PlaceChoice& choice) {
    LineupPlaces& edited = placesOf(side);
    const auto& roster = team(side).players;
    // Places beyond the rows shown keep their players.
    if (index < 0 || index >= std::min(edited.placeCount(), kLineupRows)) {
        return false;
    }
    // Every test stands before the first write; that is what leaves the place untouched when the
    // answer is false.
    if (choice.rosterRow &&
        (*choice.rosterRow < 0 || *choice.rosterRow >= static_cast<int>(roster.size()))) {
        return false;
    }
    if (choice.positionRow) {
        const int row = *choice.positionRow;
        const bool removeRow = row == kRemoveDesignatedHitterRow;
        if (row < 0 || row > kRemoveDesignatedHitterRow ||
            (removeRow && !edited.isPitcherPlace(index))) {
            return false;
        }
    }
    Player& place = edited.places[static_cast<std::size_t>(index)];
    if (choice.rosterRow) {
        // The whole roster entry is copied, its position included, so a player chosen without a
        // position row brings his roster position along.
        place = roster[static_cast<std::size_t>(*choice.rosterRow)];
    }
    if (choice.positionRow) {
        // Another row chosen on the pitcher's place takes "REMOVE DH" back.
        const bool removeDH = *choice.positionRow == kRemoveDesignatedHitterRow;
        if (edited.isPitcherPlace(index)) {
            edited.removeDH = removeDH;
        }
        place.position =
            removeDH ? PositionCode::Bench : static_cast<PositionCode>(*choice.positionRow);
    }
    // Set on every accepted call, because a copied roster entry brings its own order: index 3 gets
    // 4, and the pitcher's place gets 0.
    place.battingOrder = edited.isPitcherPlace(index) ? 0 : static_cast<int16_t>(index + 1);
    return true;
}

void LineupChanges::readTeam(Side side, const std::vector<PlaceChoice>& rows) {
    const int count = std::min(static_cast<int>(rows.size()), places(side).placeCount());
    for (int i = 0; i < count; ++i) {
        // The answer is ignored on purpose of reading on: a row that choose() turns down keeps its
        // place as it was, and the rows after it are still read.
        choose(side, i, rows[static_cast<std::size_t>(i)]);
    }
}

std::optional<LineupRefusal> LineupChanges::check() const {
    if (auto refusal = checkTeam(team(Side::Visitor), m_visitor)) {
        return refusal;
    }
    return checkTeam(team(Side::Home), m_home);
}

bool LineupChanges::confirm(ScoringContext& context, AtBat& working) {
    if (const auto refusal = check()) {
        context.prompts.showMessage(refusal->caption, refusal->text, MessageIcon::Exclamation);
        return false;
    }
    // Each place may add an entry to its team's lineup history, which a game
    // file counts in one word.
    for (const Side side : {Side::Visitor, Side::Home}) {
        // Counts the worst case, one entry for every place, although apply() records only changed
        // ones: 45 entries and 10 places are tested as 55. Both teams are tested before anything
        // is written, so a full history of the home team also stops the visitors' changes.
        const std::size_t most = context.document.history(side).size() +
                                 static_cast<std::size_t>(places(side).placeCount());
        if (most > kMaxLineupEntries) {
            context.prompts.showMessage(
                "Lineup History Full",
                "No more lineup changes fit in this game: a game file holds at most " +
                    std::to_string(kMaxLineupEntries) + " lineup entries for each team.",
                MessageIcon::Exclamation);
            return false;
        }
    }
    // Must come before apply(), whose fourth step reads this flag; were it still set, the man on
    // the removed place could be made the pitcher.
    for (const Side side : {Side::Visitor, Side::Home}) {
        if (places(side).removeDH) {
            context.document.team(side).usesDesignatedHitter = 0;
        }
    }
    apply(context, working, Side::Visitor);
    apply(context, working, Side::Home);
    for (const auto area :
         {RepaintArea::Situation, RepaintArea::Scorecard, RepaintArea::ScoreWindow,
          RepaintArea::PitcherWindow, RepaintArea::AtBatView, RepaintArea::PanelCaption}) {
        context.repaint.repaint(area);
    }
    return true;
}

void LineupChanges::apply(ScoringContext& context, AtBat& working, Side side) {
    GameDocument& game = context.document;
    Team& team = game.team(side);
    const LineupPlaces& edited = places(side);
    const ProgramState& state = context.values.state;
    const bool atBat = context.battingSide() == side;

    // 1. Whoever left the lineup goes to the bench.
    for (const Player& opening : edited.openingPlaces) {
        // Looks through all places and not just his old one, so a man who only moved within the
        // order is not benched.
        const bool stays =
            std::any_of(edited.places.begin(), edited.places.end(),
                        [&opening](const Player& p) { return sameName(p, opening); });
        if (stays) {
            continue;
        }
        const auto left =
            std::find_if(team.players.begin(), team.players.end(),
                         [&opening](const Player& p) { return sameName(p, opening); });
        if (left != team.players.end()) {
            // An order of 0 is what marks the bench, as the "*" in lineupRosterRow shows. His
            // position on the roster stays as it was.
            left->battingOrder = 0;
        }
    }

    // 2. Every player whose place or position changed, and every man new to
    // his place, is written back and recorded.
    std::vector<Player> changed;
    std::optional<Player> newPitcher;
    for (int i = 0; i < edited.placeCount(); ++i) {
        // A pitcher whose place is removed and who holds no other place is not skipped: he is
        // written back below with Bench and order 0.
        if (leavesLineup(edited, i)) {
            continue;
        }
        const Player& place = edited.places[static_cast<std::size_t>(i)];
        const Player& opening = edited.openingPlaces[static_cast<std::size_t>(i)];
        const bool newToPlace = !sameName(place, opening);
        if (!onRoster(team, place)) {
            const std::string label =
                edited.isPitcherPlace(i) ? std::string("PI") : std::to_string(i + 1);
            // Only a place that was altered brings a message; an untouched place whose player is
            // missing from the roster is passed over silently.
            if (newToPlace || place.position != opening.position) {
                const std::string who =
                    textOf(place.name).empty()
                        ? "no player holds place " + label
                        : nameOf(place) + " of place " + label + " is not on the roster";
                context.prompts.showMessage("Player Not Found",
                                            "For " + utf8FromCp1252(textOf(team.header.name)) +
                                                ", " + who + ": that place was not changed",
                                            MessageIcon::Exclamation);
            }
            continue;
        }
        for (Player& player : team.players) {
            if (!sameName(player, place)) {
                continue;
            }
            // A reliever who already reads Pitcher and bats nowhere on the
            // roster still enters the game when he takes the pitcher's place.
            if (player.battingOrder == place.battingOrder && player.position == place.position &&
                !newToPlace) {
                continue;
            }
            player.position = place.position;
            player.battingOrder = place.battingOrder;
            // The half-inning is stamped before the copies are made, so the history entry and the
            // copy used in step 3 both say when he came in.
            player.entryInning = state.currentInning;
            player.entryTop = state.topHalf;
            game.history(side).push_back(player);
            changed.push_back(player);
            // check() has already refused two places at Pitcher, so no more than one place can set
            // this.
            if (player.position == PositionCode::Pitcher) {
                newPitcher = player;
            }
        }
    }

    // 3. A new man in the slot at bat takes over the at-bat being scored.
    if (atBat && working.isOut == 0 && working.scored == 0) {
        for (const Player& player : changed) {
            if (player.battingOrder != game.currentSlot) {
                continue;
            }
            // A batter already on base keeps the credit for the at-bat, so the new man only runs
            // for him. Before that he takes over both parts.
            if (working.onBase == 0) {
                working.batter = player;
            }
            working.runner = player;
        }
    }

    // 4. The man put on the designated hitter's pitcher place pitches.
    if (team.usesDesignatedHitter == 1 && edited.hasPitcherPlace) {
        const Player& last = edited.places.back();
        if (!sameName(last, team.pitcher)) {
            const auto found = std::find_if(team.players.begin(), team.players.end(),
                                            [&last](const Player& p) { return sameName(p, last); });
            if (found != team.players.end()) {
                // Taken from the roster and not from the edited place, because step 2 has stamped
                // the roster entry with his entry inning.
                newPitcher = *found;
            }
        }
    }

    // 5. The new pitcher faces the batter who has not yet reached base.
    if (newPitcher) {
        team.pitcher = *newPitcher;
        // The at-bat is pitched by the team in the field. A change by the team at bat sets only
        // its own pitcher and leaves this at-bat alone.
        if (!atBat && working.isOut == 0 && working.onBase == 0) {
            working.pitcher = *newPitcher;
        }
    }

    // 6. A pinch runner takes the base of the man he runs for in this inning:
    // the at-bat whose runner held his place, who is its batter unless
    // someone already ran for him; failing that, the at-bat of his place in
    // the order (a courtesy batter or runner stands there).
    auto& atBats = game.atBats(side);
    // The inning is compared too, so a man left on base in an earlier inning is not taken for one
    // who is on base now.
    const auto stillOnBase = [&state](const AtBat& a) {
        return a.inning == state.currentInning && a.onBase == 1 && a.isOut == 0 && a.scored == 0;
    };
    for (int i = 0; i < edited.placeCount(); ++i) {
        const Player& place = edited.places[static_cast<std::size_t>(i)];
        const Player& replaced = edited.openingPlaces[static_cast<std::size_t>(i)];
        // A pinch runner who already held the place at the start has been dealt with before, and
        // the pitcher's place has no turn at bat, so neither looks for a base.
        if (place.position != PositionCode::PinchRunner || sameName(place, replaced) ||
            edited.isPitcherPlace(i)) {
            continue;
        }
        auto onBase = std::find_if(atBats.begin(), atBats.end(), [&](const AtBat& a) {
            return stillOnBase(a) && sameName(a.runner, replaced);
        });
        // If B already runs for A and C now replaces B, the first search finds the at-bat by its
        // runner B. If a courtesy runner stands there instead, his name is in no place, and only
        // the batting order leads to the at-bat.
        if (onBase == atBats.end()) {
            onBase = std::find_if(atBats.begin(), atBats.end(), [&](const AtBat& a) {
                return stillOnBase(a) && a.batter.battingOrder == place.battingOrder;
            });
        }
        const auto runner = std::find_if(team.players.begin(), team.players.end(),
                                         [&place](const Player& p) { return sameName(p, place); });
        // With nobody of that place on base, no at-bat changes; the substitution itself was
        // already recorded in step 2.
        if (onBase != atBats.end() && runner != team.players.end()) {
            onBase->runner = *runner;
        }
    }
}
