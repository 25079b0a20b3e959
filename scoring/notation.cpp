#include "scoring/notation.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::string_view kNothing = "  ";

// An error text names the fielder when one was recorded: "E6", or just "E".
std::string withFielder(std::string_view prefix, int position) {
    std::string text(prefix);
    if (position > 0) {
        text += std::to_string(position);
    }
    return text;
}

template <std::size_t N>
std::string fromTable(const std::array<std::string_view, N>& table, int code) {
    // Checked while the code is still signed, since a negative one would turn into a huge index.
    // For the 35 out texts, 34 is the last valid code and 35 gives blanks.
    if (code < 0 || code >= static_cast<int>(N)) {
        return std::string(kNothing);
    }
    return std::string(table[static_cast<std::size_t>(code)]);
}

// Indexed by code; a runner moved by the batter gets no letters.
constexpr std::array<std::string_view, 12> kAdvanceTexts = {
    kNothing, "SB", kNothing, "AB", "WP", "PB", "BK", "E", "~E", "~WP", "~PB", "~BK"};

// A placed runner's "PL" is his own mark: he did not bat.
constexpr std::array<std::string_view, 19> kReachTexts = {
    kNothing, "1B", "2B",    "3B",    "HR",     "BB",     "IW", "HP", "AB", "IF",
    "FC",     "E",  "AWE-E", "SAC-E", "DTS-WP", "DTS-PB", "B",  "PL", "PL"};

// Strike-outs are drawn as a K, forced and tagged runners show only their
// fielders.
constexpr std::array<std::string_view, 35> kOutTexts = {
    kNothing, kNothing, kNothing, "GO", "F",   "Fo",  "DP",  "TP",  "SF", "SB",  "I",   "DTS",
    "BF",     kNothing, kNothing, "CS", "LBE", "DNT", "PO",  "LBP", "MB", "IBB", "BOT", "HBB",
    "TBB",    "LD",     "CO",     "CV", "LOV", "HFS", "SAC", "GDP", "IF", "TB",  "BO"};

} // namespace

std::string advanceText(AdvanceCode code, int errorPosition) {
    // Only this code takes the position; "~E" comes from the table and never shows a number.
    if (code == AdvanceCode::Error) {
        return withFielder("E", errorPosition);
    }
    return fromTable(kAdvanceTexts, static_cast<int>(code));
}

std::string reachText(ReachCode code, int errorPosition) {
    switch (code) {
    case ReachCode::Error:
        return withFielder("E", errorPosition);
    case ReachCode::AssistWithError:
        return withFielder("AWE-E", errorPosition);
    case ReachCode::SacrificeWithError:
        // With no error charged: a fielder's choice on which everyone was safe.
        return errorPosition > 0 ? withFielder("SAC-E", errorPosition) : "SAC-FC";
    default:
        return fromTable(kReachTexts, static_cast<int>(code));
    }
}

std::string outText(OutCode code) {
    return fromTable(kOutTexts, static_cast<int>(code));
}

std::string fielderSequenceText(const AtBat& atBat) {
    std::string text;
    // The cap keeps the loop inside the array if the stored count is too large. A count of zero
    // gives an empty string, not two blanks.
    const int count = std::min<int>(atBat.fielderCount, kMaxFielders);
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            text += '-';
        }
        text +=
            std::to_string(positionNumber(atBat.fielders[static_cast<std::size_t>(i)].position));
    }
    return text;
}
