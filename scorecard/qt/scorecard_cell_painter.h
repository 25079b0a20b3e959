#pragma once

#include "data/at_bat.h"

#include <QImage>
#include <QPoint>

class QPainter;

// Draws one at-bat in a scorecard box in the scorer's shorthand: the path
// around the diamond, how the batter reached and advanced, how and in which
// out he was retired, the fielders, RBIs, earned or unearned, and the count.
// The box is composed in an image first, so that the diamond and the count
// boxes can be flood-filled inside their outlines.
class ScorecardCellPainter {
public:
    ScorecardCellPainter();

    // The box of `atBat` with its top-left corner at `origin`; the current
    // at-bat is drawn on the highlight picture.
    void paintCell(QPainter& target, QPoint origin, const AtBat& atBat, bool current) const;
    // The inning mark: a red slash across the box's bottom-right corner.
    static void paintHalfEnd(QPainter& target, QPoint origin);

    QImage cellImage(const AtBat& atBat, bool current) const;

private:
    QImage m_cell;
    QImage m_highlight;
};
