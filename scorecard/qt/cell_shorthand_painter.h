#pragma once

#include "scorecard/qt/cell_geometry.h"
#include "scoring/at_bat.h"

class QPainter;

// Writes the scorer's shorthand of one at-bat into a cell whose top-left
// corner is at `origin`: the runner's path and how he took each base, how
// the batter reached, the hit line, which out he was and how, the
// fielders, RBIs and earned or unearned. The same marks serve the screen's
// scorecard and the printed scoresheet, each at its own geometry. The box
// itself, the filled diamond of a run and the count are the caller's: the
// screen floods its picture, paper fills plain shapes.
void paintCellShorthand(QPainter& painter, QPoint origin, const CellGeometry& geometry,
                        const AtBat& atBat);
