#pragma once

#include "data/player.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// The codes below are stored in game files: their numbers must never change.

// One step that changed an at-bat, kept in order so Clear Last can take the
// latest back.
enum class ScoringAction : int16_t {
    None = 0,
    Strike = 1,
    Ball = 2,
    Foul = 3,
    OnBase = 4,
    Out = 5,
    Advance = 6, // one base gained
    Rbi = 7,
    OutNumberUp = 8,
    OutNumberDown = 9,
};

// How the batter reached base; 0 = not on base yet.
enum class ReachCode : int16_t {
    None = 0,
    Single = 1,
    Double = 2,
    Triple = 3,
    HomeRun = 4,
    BaseOnBalls = 5,
    IntentionalWalk = 6,
    HitByPitch = 7,
    AwardedBase = 8,
    Interference = 9,
    FieldersChoice = 10,
    Error = 11,
    AssistWithError = 12,
    SacrificeWithError = 13,
    DroppedThirdStrikeWildPitch = 14,
    DroppedThirdStrikePassedBall = 15,
    Bunt = 16,
    // A runner the extra-inning rule puts on base at the start of a half:
    // no plate appearance, and he counts as a runner who reached on an error.
    PlacedOnFirst = 17,
    PlacedOnSecond = 18,
};

inline bool isPlacedRunner(ReachCode code) {
    return code == ReachCode::PlacedOnFirst || code == ReachCode::PlacedOnSecond;
}

// How the batter or runner was put out; 0 = not out.
enum class OutCode : int16_t {
    None = 0,
    StrikeOutSwinging = 1,
    StrikeOutLooking = 2,
    GroundOut = 3,
    FlyOut = 4,
    FoulFlyOut = 5,
    DoublePlay = 6,
    TriplePlay = 7,
    SacrificeFly = 8,
    SacrificeBunt = 9,
    Interference = 10,
    DroppedThirdStrikeOut = 11,
    BuntFoul = 12,
    ForcedOut = 13,
    TaggedOut = 14,
    CaughtStealing = 15,
    LeftBaseEarly = 16,
    DidNotTagUp = 17,
    PickedOff = 18,
    LeftBasePath = 19,
    MissedBase = 20,
    IllegallyBattedBall = 21,
    BattedOutOfTurn = 22,
    HitByFairBall = 23,
    TouchedByOwnBattedBall = 24,
    LineDrive = 25,
    CalledOut = 26,
    CircleViolation = 27,
    LeadingOffViolation = 28,
    HeadFirstSlide = 29,
    Sacrifice = 30,
    GroundedIntoDoublePlay = 31,
    InfieldFly = 32,
    ThrownBat = 33,
    BuntOut = 34,
};

// How a runner gained a base after the first; 0 = not recorded. The
// "Previous" codes stand for a misplay already charged on the same play.
enum class AdvanceCode : int16_t {
    None = 0,
    StolenBase = 1,
    BattedForward = 2,
    AwardedBase = 3,
    WildPitch = 4,
    PassedBall = 5,
    Balk = 6,
    Error = 7,
    PreviousError = 8,
    PreviousWildPitch = 9,
    PreviousPassedBall = 10,
    PreviousBalk = 11,
};

// A fielder who handled the ball: a fielding position 1..10 (0 = empty entry)
// and the name of the player there, empty when he is not to be credited.
struct FielderEntry {
    PositionCode position = PositionCode::Bench;
    PlayerName name{};

    bool isEmpty() const { return position == PositionCode::Bench; }
    friend bool operator==(const FielderEntry&, const FielderEntry&) = default;
};

inline constexpr std::size_t kFielderEntrySize = 27;
inline constexpr int kMaxFielders = 4;
inline constexpr int kMaxActions = 25;

// Where a batter stands: 0 none, 1..3 the bases, 4 home (scored).
inline constexpr int16_t kHomePlate = 4;

// "No location entered": the centre of the panel's field picture.
inline constexpr int16_t kNoHitX = 91;
inline constexpr int16_t kNoHitY = 137;

// Everything the scorer records about one plate appearance: the 525-byte
// record of game files. A default-constructed AtBat is a new one.
struct AtBat {
    Player batter;
    Player pitcher;
    Player runner; // who runs the bases for this at-bat
    int16_t strikes = 0;
    int16_t balls = 0;
    int16_t pitches = 0;
    int16_t onBase = 0;
    ReachCode reachCode = ReachCode::None;
    int16_t base = 0;
    int16_t rbi = 0;
    int16_t isOut = 0;
    OutCode outCode = OutCode::None;
    int16_t scored = 0;
    int16_t earned = 0;
    // Not out: the outs made in the half when the panel opened (0..2).
    // Out: which out of the half he was (1..3).
    int16_t outNumber = 0;
    int16_t fielderCount = 0;
    std::array<FielderEntry, kMaxFielders> fielders{};
    int16_t assistCount = 0;
    std::array<FielderEntry, kMaxFielders> assists{};
    // Entry k: the fielder whose error let the runner reach base k + 1.
    std::array<FielderEntry, kMaxFielders> errorFielders{};
    // Entry k: how the runner reached base k + 2.
    std::array<AdvanceCode, 3> advanceCodes{};
    int16_t inning = 39;
    int16_t reserved465 = 0; // never interpreted; copied with the record
    int16_t reserved467 = 0;
    int16_t hitX = kNoHitX;
    int16_t hitY = kNoHitY;
    int16_t lastAction = -1; // index of the last used entry of `actions`
    std::array<ScoringAction, kMaxActions> actions{};

    int actionCount() const { return lastAction + 1; }
    bool hasHitLocation() const { return hitX != kNoHitX || hitY != kNoHitY; }

    friend bool operator==(const AtBat&, const AtBat&) = default;
};

inline constexpr std::size_t kAtBatRecordSize = 525;

// Resets every field to the value of a new at-bat.
void NewAtBat(AtBat& atBat);

// A side's at-bats stand one half-inning after another: each half as the
// index of its first at-bat and the index past its last.
std::vector<std::pair<int, int>> halvesOf(std::span<const AtBat> atBats);

// Records `action` as the latest of the at-bat. The list holds 25 actions:
// when it is full nothing changes and the result is false.
bool AppendAction(AtBat& atBat, ScoringAction action);
bool actionListFull(const AtBat& atBat);
