#pragma once

#include "data/at_bat.h"

#include <array>
#include <string>

#include <QImage>

// What the panel's picture shows besides the at-bat itself: the names of
// the fielders (positions 1..10) and of the runners on first, second and
// third, each empty when not shown. Names are Windows-1252, as recorded.
struct AtBatPictureNames {
    std::array<std::string, 10> fielders;
    std::array<std::string, 3> runners;
};

// Draws the Current Batter panel's picture of an at-bat: the field, the
// batter's path and how he got there, how he was put out, the fielders, the
// count, RBIs and the earned-run decision.
class AtBatPainter {
public:
    static constexpr int kWidth = 175;
    static constexpr int kHeight = 170;

    AtBatPainter();

    QImage paint(const AtBat& atBat, const AtBatPictureNames& names) const;

private:
    QImage m_field;
};
