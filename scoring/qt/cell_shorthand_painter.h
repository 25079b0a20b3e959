#pragma once

#include "data/at_bat.h"
#include "scoring/qt/cell_geometry.h"

class QPainter;

// The scorer's shorthand of one at-bat in a cell, for the screen's
// scorecard and the printed scoresheet alike, each at its own geometry. The
// box itself, the filled diamond of a run and the count are the caller's:
// the screen floods its picture, paper fills plain shapes.

// The lines: the runner's path, the hit line, the out circle, the K written
// backwards and the stub where he was put out. `diamondShift` moves the
// diamond's marks (the highlight picture draws its diamond lower right).
void paintCellMarks(QPainter& painter, const CellGeometry& geometry, const AtBat& atBat,
                    QPoint diamondShift = {});

// The marks and every text (cellTexts), in a cell whose top-left corner is
// at `origin`.
void paintCellShorthand(QPainter& painter, QPoint origin, const CellGeometry& geometry,
                        const AtBat& atBat, QPoint diamondShift = {});
