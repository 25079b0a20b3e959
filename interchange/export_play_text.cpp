// The text of a play: the basic play of the batter with its fielders and
// location, the codes of bases and putouts, and the pitch sequence and count
// of his turn.

#include "data/play_codes.h"
#include "interchange/export_writer.h"
#include "interchange/hit_locations.h"
#include "scoring/on_base.h"

#include <algorithm>

namespace event_export {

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

std::string throwSpoiledOn(const AtBat& atBat, int erring) {
    const int count = std::min<int>(atBat.assistCount, kMaxFielders);
    if (count < 2 ||
        positionNumber(atBat.assists[static_cast<std::size_t>(count - 1)].position) != erring) {
        return {};
    }
    return chainOf(atBat.assists, static_cast<int16_t>(count - 1));
}

// The pitches up to the second strike, where a pinch hitter comes in to
// take over the strikeout; the whole when they never reach it.
std::size_t GameWriter::secondStrike(const std::string& pitches) {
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
std::string GameWriter::countOf(const std::string& pitches) {
    int balls = 0;
    int strikes = 0;
    for (const char pitch : pitches) {
        balls += pitch == 'B' ? 1 : 0;
        strikes += pitch == 'S' || pitch == 'C' || (pitch == 'F' && strikes < 2) ? 1 : 0;
    }
    return std::to_string(std::min(balls, 3)) + std::to_string(std::min(strikes, 2));
}

std::string GameWriter::scoredText(const AtBat& runner, int to) {
    return to == 4 && runner.earned == 0 ? "(UR)" : "";
}

std::string GameWriter::pitchesOf(const AtBat& atBat, bool inPlay) {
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
    if (atBat.outCode == OutCode::StrikeOutLooking && !pitches.empty() && pitches.back() == 'S') {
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
std::pair<std::string, bool> GameWriter::basicPlay(const AtBat& atBat) {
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
            return {"C/E2", countsInterferedPitch(atBat)};
        case ReachCode::FieldersChoice:
            return {"FC" + fielder + where, true};
        case ReachCode::SacrificeWithError: {
            const std::string sacrifice = isSafeSacrificeFly(atBat) ? "/SF" : "/SH";
            // No error charged: the fielder's choice everyone was safe on.
            return {erring.empty()
                        ? "FC" + fielder + sacrifice + where
                        : throwSpoiledOn(atBat, erring[0] - '0') + "E" + erring + sacrifice,
                    true};
        }
        case ReachCode::DroppedThirdStrikeWildPitch:
            return {"K+WP", false};
        case ReachCode::DroppedThirdStrikePassedBall:
            return {"K+PB", false};
        case ReachCode::AssistWithError:
            if (!erring.empty()) {
                return {throwSpoiledOn(atBat, erring[0] - '0') + "E" + erring + where, true};
            }
            [[fallthrough]];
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
        return {"K" + (chain == "2" ? std::string() : chain), false};
    case OutCode::Interference:
        return {outs + "/BINT", false};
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

} // namespace event_export
