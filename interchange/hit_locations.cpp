#include "interchange/hit_locations.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

struct Direction {
    std::string_view code;
    double angle;    // degrees from the line home - second base, right field positive
    double distance; // picture pixels from home plate at normal depth
};

// The fielders and the gaps between them. The picture's bases lie 23
// pixels apart across and up, so the infield grass ends about 45 pixels
// from home and the outfield fence about 110.
constexpr std::array<Direction, 19> kDirections = {{
    {"2", 0, 10},    {"25", -30, 12}, {"23", 30, 12},  {"1", 0, 24},   {"15", -15, 26},
    {"13", 15, 26},  {"5", -38, 45},  {"56", -28, 48}, {"6", -16, 50}, {"6M", -5, 52},
    {"4M", 5, 52},   {"4", 16, 50},   {"34", 28, 48},  {"3", 38, 45},  {"7", -28, 85},
    {"78", -14, 88}, {"8", 0, 90},    {"89", 14, 88},  {"9", 28, 85},
}};

struct Depth {
    std::string_view suffix;
    double change; // pixels added to the normal depth
};

constexpr std::array<Depth, 4> kDepths = {{{"S", -12}, {"D", 12}, {"XD", 20}, {"", 0}}};

constexpr int16_t kHomeX = 91;
constexpr int16_t kHomeY = 137;

HitLocation pointAt(double angle, double distance) {
    const double radians = angle * std::numbers::pi / 180.0;
    return {static_cast<int16_t>(std::lround(kHomeX + distance * std::sin(radians))),
            static_cast<int16_t>(std::lround(kHomeY - distance * std::cos(radians)))};
}

} // namespace

std::optional<HitLocation> hitPointFor(std::string_view code) {
    // The longest direction that begins the code ("78" before "7").
    const Direction* direction = nullptr;
    for (const Direction& candidate : kDirections) {
        if (code.starts_with(candidate.code) &&
            (direction == nullptr || candidate.code.size() > direction->code.size())) {
            direction = &candidate;
        }
    }
    if (direction == nullptr) {
        return std::nullopt;
    }
    std::string_view rest = code.substr(direction->code.size());
    double angle = direction->angle;
    double distance = direction->distance;
    // "L": toward the foul line of that side; a trailing "F": in foul ground.
    if (rest.starts_with("L")) {
        angle += angle < 0 ? -10 : 10;
        rest.remove_prefix(1);
    }
    bool foul = false;
    if (rest.ends_with("F")) {
        foul = true;
        rest.remove_suffix(1);
    }
    // "M" (middle), "W" (warning track) and archaic marks add nothing.
    if (rest.starts_with("M")) {
        rest.remove_prefix(1);
    }
    if (rest.ends_with("W")) {
        rest.remove_suffix(1);
    }
    bool known = false;
    for (const Depth& depth : kDepths) {
        if (rest == depth.suffix) {
            distance += depth.change;
            known = true;
            break;
        }
    }
    if (!known) {
        return std::nullopt;
    }
    if (foul) {
        angle = angle < 0 || (angle == 0 && direction->code == "25") ? -52 : 52;
    }
    return pointAt(angle, distance);
}

std::string locationCodeNear(HitLocation point) {
    // Every code the import reads a point from, toward the foul line ("L")
    // and in foul ground ("F") included, so that the point an imported
    // game holds is written back as the code it came from.
    std::string best;
    double bestDistance = 0;
    for (const Direction& direction : kDirections) {
        for (const std::string_view line : {"", "L"}) {
            for (const Depth& depth : kDepths) {
                for (const std::string_view foul : {"", "F"}) {
                    const std::string code = std::string(direction.code) + std::string(line) +
                                             std::string(depth.suffix) + std::string(foul);
                    const HitLocation at = *hitPointFor(code);
                    const double dx = at.x - point.x;
                    const double dy = at.y - point.y;
                    const double squared = dx * dx + dy * dy;
                    if (best.empty() || squared < bestDistance) {
                        best = code;
                        bestDistance = squared;
                    }
                }
            }
        }
    }
    return best;
}
