/*
 * Turns decoded team and game records into JSON trees by copying field after field, without
 * checking or correcting values. Small helpers build the leaves, such as texts, codes and
 * fielders; the record functions nest them, and two top functions assemble a whole team file or
 * game file. Nothing is shared between calls, so the functions can run in any order. Keys come out
 * in the order they are written here, because ordered_json keeps insertion order, so moving a line
 * changes the output.
 */
#include "record_json.h"

#include "data/cp1252.h"

using nlohmann::ordered_json;

namespace {

// The conversion matters because nlohmann's dump() throws by default on bytes that are not valid
// UTF-8. For example, é is the single byte 0xE9 in cp1252 and becomes 0xC3 0xA9.
template <std::size_t N> std::string text(const FixedText<N>& field) {
    return utf8FromCp1252(textOf(field));
}

// Codes go out as their numeric value, so a value without a named enumerator still shows, and
// renaming an enumerator leaves the output alone.
template <typename Code> int number(Code code) {
    return static_cast<int>(code);
}

ordered_json fielderJson(const FielderEntry& fielder) {
    // nlohmann makes a braced list an object only when every entry is a pair that starts with a
    // string; one entry of another shape would turn the whole result into an array.
    return {{"position", number(fielder.position)}, {"name", text(fielder.name)}};
}

// Writes all kMaxFielders slots, used or not, so an entry keeps its slot's index.
ordered_json fieldersJson(const std::array<FielderEntry, kMaxFielders>& fielders) {
    ordered_json list = ordered_json::array();
    for (const auto& fielder : fielders) {
        list.push_back(fielderJson(fielder));
    }
    return list;
}

ordered_json playersJson(const std::vector<Player>& players) {
    // Starting from array() makes an empty roster print as [] and not as null.
    ordered_json list = ordered_json::array();
    for (const auto& player : players) {
        list.push_back(playerJson(player));
    }
    return list;
}

ordered_json halfJson(const HalfInningEntry& half) {
    return {{"firstAtBat", half.firstAtBat},
            {"lastAtBat", half.lastAtBat},
            {"runs", half.runs},
            {"unfinishedEnds", half.unfinishedEnds},
            {"closed", half.closed}};
}

ordered_json atBatsJson(const std::vector<AtBat>& atBats) {
    ordered_json list = ordered_json::array();
    for (const auto& atBat : atBats) {
        list.push_back(atBatJson(atBat));
    }
    return list;
}

ordered_json gameInfoJson(const GameInfo& info) {
    // Every umpire slot gives an entry; a blank one stays as an empty string, so positions in the
    // list do not shift.
    ordered_json umpires = ordered_json::array();
    for (const auto& umpire : info.umpires) {
        umpires.push_back(text(umpire));
    }
    return {{"fieldName", text(info.fieldName)},
            {"umpires", umpires},
            {"homeTeamName", text(info.homeTeamName)},
            {"visitorTeamName", text(info.visitorTeamName)},
            {"dateYear", info.dateYear},
            {"dateDay", info.dateDay},
            {"dateMonth", info.dateMonth},
            {"timeMinute", info.timeMinute},
            {"timeHour", info.timeHour},
            {"season", info.season},
            {"lineupLength", info.lineupLength}};
}

ordered_json gameTeamJson(const Team& team) {
    return {{"fileName", team.fileName},
            {"header", teamHeaderJson(team.header)},
            {"players", playersJson(team.players)},
            {"pitcher", playerJson(team.pitcher)},
            {"usesDesignatedHitter", team.usesDesignatedHitter}};
}

} // namespace

// The one shape of a player, shared by rosters, at-bats, pitchers and histories: a key changed
// here changes in all of them.
ordered_json playerJson(const Player& player) {
    return {{"name", text(player.name)},           {"uniformNumber", player.uniformNumber},
            {"position", number(player.position)}, {"battingOrder", player.battingOrder},
            {"entryInning", player.entryInning},   {"entryTop", player.entryTop}};
}

// batterCount is the header's own number, not the length of the players list, so the two can be
// compared in the output. The reserved fields are passed on uninterpreted.
ordered_json teamHeaderJson(const TeamHeader& header) {
    return {{"name", text(header.name)},         {"coach", text(header.coach)},
            {"manager", text(header.manager)},   {"reserved75", header.reserved75},
            {"batterCount", header.batterCount}, {"reserved79", header.reserved79}};
}

ordered_json atBatJson(const AtBat& atBat) {
    ordered_json assists = ordered_json::array();
    for (const auto& fielder : atBat.assists) {
        assists.push_back(fielderJson(fielder));
    }
    ordered_json advanceCodes = ordered_json::array();
    for (const auto code : atBat.advanceCodes) {
        advanceCodes.push_back(number(code));
    }
    ordered_json actions = ordered_json::array();
    // Stops at the smaller of the at-bat's own count and kMaxActions, so a count that is too large
    // cannot read past the array. A count of 3 writes slots 0, 1 and 2; zero or less gives [].
    for (int i = 0; i < atBat.actionCount() && i < kMaxActions; ++i) {
        actions.push_back(number(atBat.actions[static_cast<std::size_t>(i)]));
    }
    // fielderCount and assistCount stand beside lists that are written in full, so a reader needs
    // the counts to tell used slots from the rest.
    return {{"batter", playerJson(atBat.batter)},
            {"pitcher", playerJson(atBat.pitcher)},
            {"runner", playerJson(atBat.runner)},
            {"strikes", atBat.strikes},
            {"balls", atBat.balls},
            {"pitches", atBat.pitches},
            {"onBase", atBat.onBase},
            {"reachCode", number(atBat.reachCode)},
            {"base", atBat.base},
            {"rbi", atBat.rbi},
            {"isOut", atBat.isOut},
            {"outCode", number(atBat.outCode)},
            {"scored", atBat.scored},
            {"earned", atBat.earned},
            {"outNumber", atBat.outNumber},
            {"fielderCount", atBat.fielderCount},
            {"fielders", fieldersJson(atBat.fielders)},
            {"assistCount", atBat.assistCount},
            {"assists", assists},
            {"errorFielders", fieldersJson(atBat.errorFielders)},
            {"advanceCodes", advanceCodes},
            {"inning", atBat.inning},
            {"hitX", atBat.hitX},
            {"hitY", atBat.hitY},
            {"lastAction", atBat.lastAction},
            {"actions", actions}};
}

// The "kind" value tells this result from that of gameFileJson, which says "game".
ordered_json teamFileJson(const TeamSection& section) {
    return {{"kind", "team"},
            {"fileName", text(section.storedFileName)},
            {"header", teamHeaderJson(section.header)},
            {"players", playersJson(section.players)}};
}

ordered_json gameFileJson(const GameFileContents& contents) {
    const GameDocument& doc = contents.document;
    ordered_json game = {{"kind", "game"},
                         {"info", gameInfoJson(doc.info)},
                         {"home", gameTeamJson(doc.home)},
                         {"visitor", gameTeamJson(doc.visitor)},
                         {"stateFlag", contents.stateFlag}};
    // With a zero flag the result ends after stateFlag: the keys below are absent, not null or
    // empty, so a reader must test for them.
    if (contents.stateFlag == 0) {
        return game;
    }
    game["programState"] = {{"soundOn", contents.state.soundOn},
                            {"currentInning", contents.state.currentInning},
                            {"topHalf", contents.state.topHalf},
                            {"outs", contents.state.outs}};
    game["visitorSkipCount"] = doc.visitorSkipCount;
    game["homeSkipCount"] = doc.homeSkipCount;
    game["visitorIndex"] = contents.visitorIndex;
    game["homeIndex"] = contents.homeIndex;
    ordered_json innings = ordered_json::array();
    for (const auto& inning : doc.innings) {
        // Each inning becomes one object holding both halves, the visitor's first.
        innings.push_back({{"visitor", halfJson(inning.visitor)}, {"home", halfJson(inning.home)}});
    }
    game["innings"] = innings;
    game["currentSlot"] = doc.currentSlot;
    game["visitorAtBats"] = atBatsJson(doc.visitorAtBats);
    game["homeAtBats"] = atBatsJson(doc.homeAtBats);
    // The three pitchers are written unconditionally; one that was never filled in still appears
    // as a player object.
    game["winningPitcher"] = playerJson(doc.winningPitcher);
    game["savePitcher"] = playerJson(doc.savePitcher);
    game["losingPitcher"] = playerJson(doc.losingPitcher);
    game["homeHistory"] = playersJson(doc.homeHistory);
    game["visitorHistory"] = playersJson(doc.visitorHistory);
    // The rules as they apply: the length, and the first inning with placed
    // runners (0 when none are placed).
    game["rules"] = {{"regulationInnings", doc.regulationInnings()},
                     {"placedRunners", placedRunnersName(doc.rules.placed)},
                     {"placedFrom", doc.rules.placed == PlacedRunners::None
                                        ? 0
                                        : doc.rules.firstPlacedInning(doc.usualInnings())}};
    return game;
}
