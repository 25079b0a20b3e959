#pragma once

#include <string_view>

// "st", "nd", "rd" or "th" for an inning, a base or a place in the batting
// order: 1st, 2nd, 3rd, 4th .. 20th, 21st, 22nd, 23rd, 31st.
constexpr std::string_view ordinalSuffix(int n) {
    if (n > 20) {
        n -= 20;
        while (n > 10) {
            n -= 10;
        }
    }
    switch (n) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}
