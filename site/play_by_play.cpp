/*
 * Turns the at-bat records of a game into sentences, one half inning at a time. playByPlay gives
 * each at-bat of a half a slot of text, plus one slot for what comes after the last, and fills
 * them in a single pass. A batter's own play opens his slot, while runs and outs on the bases may
 * land in a later one. Runners who score wait in a queue until a later batter's turn accounts for
 * them. The functions above it choose the words from the codes of a record.
 */
#include "site/play_by_play.h"

#include "data/fixed_text.h"
#include "resources/picture_geometry.h"
#include "scoring/turn_of_out.h"

#include <cmath>
#include <deque>
#include <span>

namespace {

std::string nameOf(const Player& player) {
    return textOf(player.name);
}

const char* fielderWord(PositionCode position) {
    switch (position) {
    case PositionCode::Pitcher:
        return "the pitcher";
    case PositionCode::Catcher:
        return "the catcher";
    case PositionCode::First:
        return "first";
    case PositionCode::Second:
        return "second";
    case PositionCode::Third:
        return "third";
    case PositionCode::ShortStop:
        return "short";
    case PositionCode::LeftField:
        return "left";
    case PositionCode::CenterField:
        return "center";
    case PositionCode::RightField:
        return "right";
    case PositionCode::ShortField:
        return "short field";
    default:
        return "";
    }
}

// Where a ball went: the fielder who first handled it, or the side of the
// field its location lies on, seen from home plate.
std::string direction(const AtBat& atBat) {
    // A fielder on record settles the matter: if his position has no word, nothing is said, even
    // when the ball's location is known.
    if (atBat.fielderCount > 0 && !atBat.fielders[0].isEmpty()) {
        const std::string word = fielderWord(atBat.fielders[0].position);
        return word.empty() ? "" : " to " + word;
    }
    if (!atBat.hasHitLocation()) {
        return "";
    }
    const double across = atBat.hitX - field_picture::kHome.x;
    // The picture's y grows downward, so home plate's y less the ball's gives the distance out.
    const double out = field_picture::kHome.y - atBat.hitY;
    const double angle = std::atan2(across, out) * 180.0 / 3.14159265358979;
    // The angle is 0 straight out and positive to the right. A ball 20 across and 100 out lies at
    // about 11 degrees and went to center; 30 across makes it about 17, to right.
    return angle < -15 ? " to left" : angle > 15 ? " to right" : " to center";
}

std::string reached(const AtBat& atBat) {
    switch (atBat.reachCode) {
    case ReachCode::Single:
        return "singles" + direction(atBat);
    case ReachCode::Bunt:
        return "bunts for a single" + direction(atBat);
    case ReachCode::Double:
        return "doubles" + direction(atBat);
    case ReachCode::Triple:
        return "triples" + direction(atBat);
    case ReachCode::HomeRun:
        return "homers" + direction(atBat);
    case ReachCode::BaseOnBalls:
        return "walks";
    case ReachCode::IntentionalWalk:
        return "is walked intentionally";
    case ReachCode::HitByPitch:
        return "is hit by a pitch";
    case ReachCode::AwardedBase:
        return "is awarded first base";
    case ReachCode::Interference:
        return "reaches on interference";
    case ReachCode::FieldersChoice:
        return "reaches on a fielder's choice";
    case ReachCode::Error:
    case ReachCode::AssistWithError:
    case ReachCode::SacrificeWithError: {
        // An error by a position without a word, or with none recorded, is told without naming
        // anyone.
        const std::string by = fielderWord(atBat.errorFielders[0].position);
        return by.empty() ? "reaches on an error" : "reaches on an error by " + by;
    }
    case ReachCode::DroppedThirdStrikeWildPitch:
        return "strikes out and reaches on a wild pitch";
    case ReachCode::DroppedThirdStrikePassedBall:
        return "strikes out and reaches on a passed ball";
    case ReachCode::PlacedOnFirst:
        return "is placed on first";
    case ReachCode::PlacedOnSecond:
        return "is placed on second";
    case ReachCode::None:
        break;
    }
    return "";
}

// Serves for runners as well as batters, which is why outs on the bases stand among the batter's
// outs here.
std::string batterOut(const AtBat& atBat) {
    switch (atBat.outCode) {
    case OutCode::StrikeOutSwinging:
        return "strikes out swinging";
    case OutCode::StrikeOutLooking:
        return "strikes out looking";
    case OutCode::DroppedThirdStrikeOut:
        return "strikes out";
    case OutCode::BuntFoul:
        return "strikes out bunting foul";
    case OutCode::GroundOut:
        return "grounds out" + direction(atBat);
    case OutCode::FlyOut:
        return "flies out" + direction(atBat);
    case OutCode::FoulFlyOut:
        return "fouls out" + direction(atBat);
    case OutCode::LineDrive:
        return "lines out" + direction(atBat);
    case OutCode::InfieldFly:
        return "pops out on the infield fly rule";
    case OutCode::DoublePlay:
    case OutCode::GroundedIntoDoublePlay:
        return "grounds into a double play" + direction(atBat);
    case OutCode::TriplePlay:
        return "hits into a triple play";
    case OutCode::SacrificeFly:
        return "hits a sacrifice fly" + direction(atBat);
    case OutCode::SacrificeBunt:
    case OutCode::Sacrifice:
        return "sacrifices" + direction(atBat);
    case OutCode::BuntOut:
        return "bunts out" + direction(atBat);
    case OutCode::CaughtStealing:
        return "is caught stealing";
    case OutCode::PickedOff:
        return "is picked off";
    case OutCode::ForcedOut:
        return "is forced out";
    case OutCode::TaggedOut:
        return "is tagged out";
    case OutCode::None:
        return "";
    default:
        return "is out";
    }
}

// A runner's out on the bases, after he reached.
bool outAsRunner(const AtBat& atBat) {
    return atBat.isOut != 0 && atBat.onBase != 0;
}

} // namespace

std::vector<HalfInning> playByPlay(const GameDocument& game) {
    std::vector<HalfInning> halves;
    // The visitors bat first in an inning, so their last at-bat gives the number of innings for
    // both sides. Innings count from 0, hence the 1 added; without a visitor's at-bat there is
    // nothing to tell.
    const int innings = game.visitorAtBats.empty() ? 0 : game.visitorAtBats.back().inning + 1;
    for (int inning = 0; inning < innings; ++inning) {
        for (const Side side : {Side::Visitor, Side::Home}) {
            const std::vector<AtBat>& all = game.atBats(side);
            const auto [first, end] = game.atBatsOfInning(side, static_cast<int16_t>(inning));
            // A half nobody batted in is left out, such as the home half of a last inning that was
            // not needed.
            if (first == end) {
                continue;
            }
            // A view into the game's own records, not a copy. The same index then serves for the
            // half, its turns of outs and its slots of text.
            const std::span<const AtBat> half(all.data() + first, end - first);
            const std::vector<TurnOfOut> turns = TurnsOfOuts(half);
            HalfInning told{inning, side == Side::Visitor, {}, 0};
            std::vector<std::string> turn(half.size() + 1);
            std::deque<std::string> scoring; // runners whose run is still to tell
            auto tell = [&turn](std::size_t at, const std::string& what) {
                turn[at] += (turn[at].empty() ? "" : ", ") + what;
            };
            for (std::size_t i = 0; i < half.size(); ++i) {
                const AtBat& atBat = half[i];
                const std::string batter = nameOf(atBat.batter);
                std::string play;
                if (isPlacedRunner(atBat.reachCode)) {
                    play = batter + " " + reached(atBat);
                } else if (atBat.onBase != 0) {
                    play = batter + " " + reached(atBat);
                } else if (atBat.isOut != 0) {
                    play = batter + " " + batterOut(atBat);
                }
                if (!play.empty()) {
                    // An earlier runner's out may already be in this slot. The batter's play goes
                    // in front of it, so his name opens the sentence.
                    turn[i] = play + (turn[i].empty() ? "" : ", " + turn[i]);
                }
                int driven = atBat.rbi;
                // The batter's own run is among his RBI but is told by "homers". A home run with
                // one man on has 2 RBI, which leaves 1 runner to take from the queue.
                if (atBat.reachCode == ReachCode::HomeRun && atBat.scored != 0) {
                    --driven;
                }
                // The runner who has waited longest is told first. RBI beyond the number of
                // waiting runners are passed over.
                while (driven-- > 0 && !scoring.empty()) {
                    tell(i, scoring.front() + " scores");
                    scoring.pop_front();
                }
                // Without an RBI, the first batter to put the ball in play or reach gets all the
                // waiting runs. A placed runner did not bat, so he gets none.
                if (!scoring.empty() && atBat.rbi == 0 &&
                    (PutBallInPlay(atBat) || atBat.onBase != 0) &&
                    !isPlacedRunner(atBat.reachCode)) {
                    while (!scoring.empty()) {
                        tell(i, scoring.front() + " scores");
                        scoring.pop_front();
                    }
                }
                // This comes after the queue was served, so that a run is never told in the turn
                // of the player who scored it, a home run apart.
                if (atBat.scored != 0) {
                    ++told.runs;
                    if (atBat.reachCode != ReachCode::HomeRun) {
                        // The run goes under the name of the record's runner, while the play
                        // itself is told under its batter.
                        scoring.push_back(nameOf(atBat.runner));
                    }
                }
                if (outAsRunner(atBat)) {
                    const int at = turns[i].batterUp;
                    // A negative turn means none was found, and the out stays in the runner's own
                    // slot. A turn past the last batter goes to the extra slot at the end.
                    const std::size_t when =
                        at < 0 ? i : std::min(static_cast<std::size_t>(at), half.size());
                    tell(when, nameOf(atBat.runner) + " " + batterOut(atBat));
                }
            }
            // Runs that no later batter accounted for close the half.
            for (const std::string& runner : scoring) {
                tell(half.size(), runner + " scores");
            }
            for (const std::string& play : turn) {
                if (!play.empty()) {
                    told.plays.push_back(play);
                }
            }
            halves.push_back(std::move(told));
        }
    }
    return halves;
}
