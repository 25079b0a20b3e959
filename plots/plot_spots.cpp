/*
 * Groups equal points into counted spots; the map holds each point's index in the vector, so
 * points A, B, A give A twice, then B once.
 */
#include "plots/plot_spots.h"

#include <map>
#include <utility>

std::vector<PlotSpot> plotSpots(const std::vector<PlotPoint>& points) {
    std::vector<PlotSpot> spots;
    std::map<std::pair<int, int>, std::size_t> where;
    for (const PlotPoint point : points) {
        const auto [found, added] = where.try_emplace({point.x, point.y}, spots.size());
        if (added) {
            spots.push_back({point, 0});
        }
        ++spots[found->second].count;
    }
    return spots;
}
