#include "flow/inning_marks.h"

#include "flow/half_innings.h"

namespace {

constexpr int16_t kLastInning = kInningCount - 1;

HalfInningEntry& halfOf(ScoringContext& context, int inning) {
    return context.document.innings[static_cast<std::size_t>(inning)].half(context.battingSide());
}

bool changed(ScoringLoop& loop) {
    loop.atBatsChanged();
    loop.countOuts();
    for (const auto area :
         {RepaintArea::Scorecard, RepaintArea::AtBatView, RepaintArea::PitcherWindow}) {
        loop.context().repaint.repaint(area);
    }
    return true;
}

} // namespace

bool moveMarkForward(ScoringLoop& loop) {
    ScoringContext& context = loop.context();
    const int16_t inning = context.values.state.currentInning;
    HalfInningEntry& half = context.battingHalf();
    if (half.closed == 0) {
        context.prompts.showMessage("Inning Incomplete!", "No Inning Mark in this Inning Yet",
                                    MessageIcon::Exclamation);
        return false;
    }
    if (inning == kLastInning) {
        return false;
    }
    HalfInningEntry& next = halfOf(context, inning + 1);
    // A newly opened half's last at-bat is one above its only at-bat until
    // it is recounted, so the mark can move over that at-bat too.
    if (half.lastAtBat + 1 >= next.lastAtBat) {
        return false;
    }
    auto& atBats = context.battingAtBats();
    ++half.lastAtBat;
    if (half.lastAtBat >= static_cast<int>(atBats.size())) {
        --half.lastAtBat;
        return false;
    }
    atBats[static_cast<std::size_t>(half.lastAtBat)].inning = inning;
    if (half.lastAtBat == static_cast<int>(atBats.size()) - 1) {
        emptyHalf(next);
        half.closed = 0;
        if (context.battingSide() == Side::Visitor) {
            loop.showAtBat(half.lastAtBat);
        }
    } else {
        ++next.firstAtBat;
    }
    return changed(loop);
}

bool moveMarkBackward(ScoringLoop& loop) {
    ScoringContext& context = loop.context();
    const int16_t inning = context.values.state.currentInning;
    auto& atBats = context.battingAtBats();
    // Only a half followed by later at-bats can give one up.
    if (atBats.empty() || atBats.back().inning == inning || inning == kLastInning) {
        return false;
    }
    HalfInningEntry& half = context.battingHalf();
    if (half.lastAtBat <= half.firstAtBat) {
        return false; // a half keeps at least one at-bat
    }
    HalfInningEntry& next = halfOf(context, inning + 1);
    --half.lastAtBat;
    // The at-bat given up opens the next half.
    next.firstAtBat = static_cast<int16_t>(half.lastAtBat + 1);
    if (next.firstAtBat >= 0 && next.firstAtBat < static_cast<int>(atBats.size())) {
        atBats[static_cast<std::size_t>(next.firstAtBat)].inning = static_cast<int16_t>(inning + 1);
    }
    loop.showAtBat(half.lastAtBat);
    return changed(loop);
}

bool deleteLastMark(ScoringLoop& loop) {
    ScoringContext& context = loop.context();
    HalfInningEntry& half = context.battingHalf();
    if (half.closed == 0) {
        context.prompts.showMessage("No Inning Mark!", "No Inning Mark in Last Inning",
                                    MessageIcon::Exclamation);
        return false;
    }
    half.closed = 0;
    return changed(loop);
}

bool deleteLastAtBat(ScoringLoop& loop) {
    ScoringContext& context = loop.context();
    ProgramValues& values = context.values;
    auto& atBats = context.battingAtBats();
    if (atBats.empty()) {
        return false;
    }
    const AtBat& last = atBats.back();
    const int16_t lastInning = std::clamp<int16_t>(last.inning, 0, kLastInning);
    const bool pendingNewAtBat = !sameName(loop.workingAtBat().batter, last.batter) &&
                                 context.batterIndex() == static_cast<int>(atBats.size());
    if (pendingNewAtBat) {
        // Nothing is removed: the new at-bat is dropped and the last stored
        // one is shown again, in a half that is open once more.
        values.state.currentInning = lastInning;
        HalfInningEntry& half = halfOf(context, lastInning);
        half.closed = 0;
        // A half opened last keeps its last at-bat one too high until it is
        // recounted; the at-bat shown is the last one it holds.
        half.lastAtBat = context.document.lastAtBatUpTo(context.battingSide(), lastInning);
        values.skipNextAppend = true;
        if (lastInning < kLastInning) {
            emptyHalf(halfOf(context, lastInning + 1));
        }
        loop.showAtBat(half.lastAtBat);
        return changed(loop);
    }
    if (atBats.size() == 1) {
        return false; // the first at-bat of a game stays
    }
    atBats.pop_back();
    const int16_t inning = std::clamp<int16_t>(atBats.back().inning, 0, kLastInning);
    HalfInningEntry& half = halfOf(context, inning);
    if (inning < values.state.currentInning && half.unfinishedEnds > 0) {
        values.skipNextAppend = true;
    }
    half.closed = 0;
    half.lastAtBat = static_cast<int16_t>(atBats.size() - 1);
    for (int later = inning + 1; later < kInningCount; ++later) {
        emptyHalf(halfOf(context, later));
    }
    values.state.currentInning = inning;
    loop.showAtBat(half.lastAtBat);
    return changed(loop);
}
