#pragma once

#include "scoring/repaint_listener.h"

#include <algorithm>
#include <vector>

// Remembers every part of the screen the engine asked to repaint.
class RecordingRepaint : public RepaintListener {
public:
    std::vector<RepaintArea> areas;

    void repaint(RepaintArea area) override { areas.push_back(area); }
    bool saw(RepaintArea area) const {
        return std::find(areas.begin(), areas.end(), area) != areas.end();
    }
};
