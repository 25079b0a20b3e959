/*
 * Turns one On Base choice into changes on the batter's record and then moves the runners already
 * on base. recordOnBase lets recordChoice fill in the base, the count and any error or assist
 * entries, asking for fielders on the way where the play needs them. The returned FollowUp carries
 * the decision on the runners past the shared steps, adding the pitch and listing the OnBase
 * action, which come before any runner moves. The predicates that follow sort reach codes by fixed
 * lists and change nothing.
 */
#include "scoring/on_base.h"

#include "data/play_codes.h"
#include "scoring/fielders.h"
#include "scoring/runner_moves.h"

namespace {

// A triple or home run leaves nothing to ask because the runners ahead all score, and a walk, hit
// by pitch or awarded base pushes them by force. Other reaches need the scorer's answer.
enum class FollowUp { AskRunners, ScoreAll, Force };

// Slot j holds the code for gaining base j + 2, since first base is covered by reachCode. A triple
// passes 2 and so fills the slots for second and third.
void fillAdvanceCodes(AtBat& batter, int upTo) {
    for (int j = 0; j < upTo; ++j) {
        batter.advanceCodes[static_cast<std::size_t>(j)] = AdvanceCode::BattedForward;
    }
}

// The fielders who handled the ball on a play where one of them erred are
// kept as assists; the one charged with the error gets no credit.
void moveFieldersToAssists(AtBat& batter, PositionCode errorPosition) {
    // Runs over every slot, used or not, so that assists left from an earlier entry are
    // overwritten.
    for (std::size_t k = 0; k < kMaxFielders; ++k) {
        FielderEntry& fielder = batter.fielders[k];
        batter.assists[k].position = fielder.position;
        // The erring fielder keeps his position and his place in the count, but his name is
        // blanked. With shortstop and first baseman entered and the error on first, both positions
        // are kept and only the shortstop is named.
        batter.assists[k].name = fielder.position == errorPosition ? PlayerName{} : fielder.name;
        fielder.position = PositionCode::Bench;
    }
    batter.assistCount = batter.fielderCount;
    batter.fielderCount = 0;
}

// chargeError leaves its answer in fielders[0], a slot that later entry steps reuse, so it is
// copied at once to errorFielders[0], the slot for the error that gave first base.
PositionCode chargeReachError(ScoringContext& context, AtBat& batter) {
    chargeError(context, batter);
    batter.errorFielders[0] = batter.fielders[0];
    return batter.fielders[0].position;
}

// The fields, sounds and follow-up of one choice.
FollowUp recordChoice(ScoringContext& context, AtBat& batter, ReachCode choice) {
    batter.reachCode = choice;
    batter.base = 1;
    switch (choice) {
    case ReachCode::Single:
    case ReachCode::Bunt:
        context.play(SoundClip::Bat);
        return FollowUp::AskRunners;
    case ReachCode::Double:
        batter.base = 2;
        fillAdvanceCodes(batter, 1);
        context.play(SoundClip::Bat);
        return FollowUp::AskRunners;
    case ReachCode::Triple:
        batter.base = 3;
        fillAdvanceCodes(batter, 2);
        context.play(SoundClip::Bat);
        return FollowUp::ScoreAll;
    case ReachCode::HomeRun:
        batter.base = kHomePlate;
        batter.scored = 1;
        batter.earned = 1;
        // Stands for the batter's own run.
        batter.rbi = 1;
        fillAdvanceCodes(batter, 3);
        context.play(SoundClip::Bat);
        context.play(SoundClip::HomeRun);
        context.play(SoundClip::TuneLast);
        return FollowUp::ScoreAll;
    case ReachCode::BaseOnBalls:
    case ReachCode::IntentionalWalk:
        // The missing balls count as pitches, so this must run before balls is overwritten: 2
        // balls and 5 pitches become 4 balls and 7 pitches.
        batter.pitches = static_cast<int16_t>(batter.pitches + 4 - batter.balls);
        batter.balls = 4;
        context.play(SoundClip::Walk);
        return FollowUp::Force;
    case ReachCode::HitByPitch:
        context.play(SoundClip::Bat);
        context.play(SoundClip::Walk);
        return FollowUp::Force;
    case ReachCode::AwardedBase:
    case ReachCode::Interference:
        context.play(SoundClip::Click);
        context.play(SoundClip::Walk);
        return FollowUp::Force;
    case ReachCode::Error:
        chargeReachError(context, batter);
        // The charged fielder now stands in errorFielders[0], so he is not also counted among
        // those who fielded the ball.
        batter.fielderCount = 0;
        break;
    case ReachCode::DroppedThirdStrikeWildPitch:
    case ReachCode::DroppedThirdStrikePassedBall:
        // Fills up the strikes as the walk does the balls: 2 strikes and 4 pitches become 3 and 5.
        // Clear Last takes back the same difference, so the two must stay in step.
        batter.pitches = static_cast<int16_t>(batter.pitches + 3 - batter.strikes);
        batter.strikes = 3;
        break;
    case ReachCode::AssistWithError: {
        const PositionCode erred = chargeReachError(context, batter);
        // Entering the fielders empties the list that held the charged one, which is why his
        // position is kept in a local first.
        enterFielders(context, batter);
        moveFieldersToAssists(batter, erred);
        break;
    }
    case ReachCode::SacrificeWithError:
        // The argument is evaluated before the call's body runs, so the charge is already in
        // fielders[0] when the fielders are moved.
        moveFieldersToAssists(batter, chargeReachError(context, batter));
        break;
    case ReachCode::FieldersChoice:
    case ReachCode::None:
    // The extra-inning rule places runners; the On Base dialog offers no
    // such choice.
    case ReachCode::PlacedOnFirst:
    case ReachCode::PlacedOnSecond:
        break;
    }
    // Only the cases that break get here; the others have played their own sounds and returned.
    context.play(SoundClip::Click);
    return FollowUp::AskRunners;
}

// A sacrifice with no error charged (a fielder's choice on which everyone
// was safe) moves the runners as a batted ball does.
RunnerQuestion runnerQuestionAfter(const AtBat& batter, ReachCode code) {
    RunnerQuestion question;
    switch (code) {
    case ReachCode::SacrificeWithError:
        question.code = batter.errorFielders[0].isEmpty() ? AdvanceCode::BattedForward
                                                          : AdvanceCode::PreviousError;
        break;
    case ReachCode::Error:
    case ReachCode::AssistWithError:
        question.code = AdvanceCode::PreviousError;
        break;
    case ReachCode::DroppedThirdStrikeWildPitch:
        question.code = AdvanceCode::PreviousWildPitch;
        break;
    default:
        question.code = AdvanceCode::BattedForward;
        break;
    }
    // Kept apart from the advance code: a sacrifice with a charged error moves runners as
    // PreviousError and still bats runs in, while a plain error does not.
    question.battedIn = battedInOnReach(code);
    return question;
}

} // namespace

bool isSafeSacrificeFly(const AtBat& batter) {
    if (batter.reachCode != ReachCode::SacrificeWithError) {
        return false;
    }
    const FielderEntry& handled =
        batter.errorFielders[0].isEmpty() ? batter.fielders[0] : batter.errorFielders[0];
    // Relies on the outfield positions standing together in the enum, from LeftField to
    // ShortField.
    return handled.position >= PositionCode::LeftField &&
           handled.position <= PositionCode::ShortField;
}

bool battedInOnReach(ReachCode code) {
    switch (code) {
    case ReachCode::Single:
    case ReachCode::Bunt:
    case ReachCode::Double:
    case ReachCode::Triple:
    case ReachCode::HomeRun:
    case ReachCode::SacrificeWithError:
    case ReachCode::FieldersChoice:
        return true;
    default:
        return false;
    }
}

// For a double, triple and home run these must match the bases recordChoice stores.
int baseOfReach(ReachCode code) {
    switch (code) {
    case ReachCode::Double:
    case ReachCode::PlacedOnSecond:
        return 2;
    case ReachCode::Triple:
        return 3;
    case ReachCode::HomeRun:
        return kHomePlate;
    default:
        return 1;
    }
}

// The reaches that bat runs in, plus the two error reaches, where the ball was in play but brings
// no credit.
bool isBattedBallReach(ReachCode code) {
    switch (code) {
    case ReachCode::Single:
    case ReachCode::Bunt:
    case ReachCode::Double:
    case ReachCode::Triple:
    case ReachCode::HomeRun:
    case ReachCode::FieldersChoice:
    case ReachCode::Error:
    case ReachCode::AssistWithError:
    case ReachCode::SacrificeWithError:
        return true;
    default:
        return false;
    }
}

void recordOnBase(ScoringContext& context, AtBat& batter, ReachCode choice) {
    const FollowUp followUp = recordChoice(context, batter, choice);
    // Clear Last tests the same predicate to take this pitch off again.
    if (reachAddsPitch(choice)) {
        ++batter.pitches;
    }
    batter.onBase = 1;
    AppendAction(batter, ScoringAction::OnBase);

    const RunnersOnBaseList runners = runnersAhead(context);
    switch (followUp) {
    case FollowUp::AskRunners:
        askRunners(context, batter, runners, runnerQuestionAfter(batter, choice));
        break;
    case FollowUp::ScoreAll:
        ScoreAllRunners(context, batter, runners);
        break;
    case FollowUp::Force:
        ForceAdvanceRunners(context, batter, runners);
        break;
    }
}
