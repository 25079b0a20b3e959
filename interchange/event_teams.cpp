/*
 * Builds the opening state of a game document from the records of one imported game. Text is
 * converted to Windows-1252 and refused when it does not fit; the starters are checked as a
 * lineup, joined to their rosters and given their places, and the players of sub records follow
 * them onto the roster. The header is filled last, and the lineup histories are built from the
 * finished document. The first fault ends the import with a message naming a line, and the
 * document may then be half filled.
 */
#include "interchange/event_teams.h"

#include "data/cp1252.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace {

constexpr std::size_t kMaxNameBytes = 24;

// The name as a team file stores it, or why it cannot be: empty with
// `whyNot` set.
std::string storedName(const std::string& text, std::string& whyNot) {
    // The checks run in this order because each needs the one before: conversion wants valid
    // UTF-8, and the control and length tests look at the converted bytes. An empty result stands
    // for a refusal, so callers deal with empty text before they ask.
    if (!isValidUtf8(text)) {
        whyNot = "it is not UTF-8 text";
        return {};
    }
    const auto bytes = cp1252FromUtf8(text);
    if (!bytes) {
        whyNot = "it holds a character that Windows-1252 has no byte for";
        return {};
    }
    // The five bytes Windows-1252 leaves undefined stand for C1 controls.
    const bool control = std::any_of(bytes->begin(), bytes->end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
               byte == 0x90 || byte == 0x9D;
    });
    if (control) {
        whyNot = "it holds a control character";
        return {};
    }
    // The length is that of the converted text, so an accented letter of two UTF-8 bytes counts as
    // one.
    if (bytes->size() > kMaxNameBytes) {
        whyNot =
            "it takes " + std::to_string(bytes->size()) + " bytes in Windows-1252, at most 24 fit";
        return {};
    }
    return *bytes;
}

// Digits at the front are enough: "12abc" gives 12. The fallback is for text that does not begin
// with a number or whose number overflows an int.
int number(const std::string& text, int fallback) {
    int value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : fallback;
}

// "2019/03/28" and "1:12PM" into the header.
void storeDateAndTime(const EventGame& game, GameInfo& info) {
    const std::string date = game.infoValue("date");
    // The exact length keeps the substr calls below within the text. A date of another length
    // leaves the header's date as it was.
    if (date.size() == 10) {
        const int year = number(date.substr(0, 4), 1997);
        // The year is kept twice, as years since 1900 and as its last two digits: 2019 gives 119
        // and 19.
        info.dateYear = static_cast<int16_t>(year - 1900);
        info.season = static_cast<int16_t>(year % 100);
        info.dateMonth = static_cast<uint8_t>(number(date.substr(5, 2), 1));
        info.dateDay = static_cast<uint8_t>(number(date.substr(8, 2), 1));
    }
    const std::string time = game.infoValue("starttime");
    // Two characters must follow the colon for the minutes. In "1:12PM" the colon is at 1 and the
    // size 6 is at least 4.
    const auto colon = time.find(':');
    if (colon != std::string::npos && time.size() >= colon + 3) {
        int hour = number(time.substr(0, colon), 0);
        const int minute = number(time.substr(colon + 1, 2), 0);
        const bool afternoon = time.find("PM") != std::string::npos;
        // Converts to a 24-hour clock: 1:12PM becomes 13:12, 12:05PM stays 12:05 and 12:05AM
        // becomes 0:05.
        if (afternoon && hour < 12) {
            hour += 12;
        } else if (!afternoon && hour == 12) {
            hour = 0;
        }
        info.timeHour = static_cast<int16_t>(hour);
        info.timeMinute = static_cast<int16_t>(minute);
    }
}

// The team's name as stored: its name in the team file when that can be
// stored, else its code; empty with `whyNot` set when neither can.
std::optional<std::string> teamName(const std::map<std::string, std::string>& teamNames,
                                    const std::string& code, std::string& whyNot) {
    if (const auto found = teamNames.find(code); found != teamNames.end()) {
        // The reason is dropped, because a team-file name that cannot be stored gives way to the
        // code.
        std::string unused;
        if (std::string name = storedName(found->second, unused); !name.empty()) {
            return name;
        }
    }
    // A game without a team code is accepted with an empty name; the import fails for a code that
    // is there but cannot be stored.
    if (code.empty()) {
        return code;
    }
    std::string stored = storedName(code, whyNot);
    if (stored.empty()) {
        return std::nullopt;
    }
    return stored;
}

// Why the starting lineups are not nine batting places and positions of
// each team, each taken once, with at most the pitcher out of the order;
// nothing when they are.
std::optional<std::string> startingLineupFault(const EventGame& game) {
    // The second index is the batting place (0 to 9) or the position (0 to 10). readEventPlayer
    // has limited team and place, and the test for positions above 10 below must stay ahead of the
    // use of positionTaken.
    std::array<std::array<bool, 10>, 2> placeTaken{};
    std::array<std::array<bool, 11>, 2> positionTaken{};
    // Keyed by team as well as id, so a player starting for both teams passes here and is refused
    // by `join` in setUpImportedGame.
    std::map<std::pair<int, std::string>, int> positionOf;
    for (const EventPlayer& starter : game.starters) {
        const std::string at = "line " + std::to_string(starter.line) + ": ";
        const std::string team = starter.team == 0 ? "the visitors'" : "the home team's";
        const auto t = static_cast<std::size_t>(starter.team);
        // Tested before places and positions, so that a player listed twice is named as such
        // rather than reported as a place taken twice.
        if (const auto earlier = positionOf.find({starter.team, starter.id});
            earlier != positionOf.end()) {
            const bool twoWay = (earlier->second == 10 && starter.position == 1) ||
                                (earlier->second == 1 && starter.position == 10);
            return at + "the player " + quotedText(starter.id) +
                   (twoWay ? " starts both as designated hitter and as pitcher, which a game "
                             "file cannot hold"
                           : " has two start records");
        }
        positionOf[{starter.team, starter.id}] = starter.position;
        if (starter.position > 10) {
            return at + "a pinch hitter or pinch runner does not start the game";
        }
        if (starter.slot == 0 && starter.position != 1) {
            return at + "only the pitcher starts out of the batting order (place 0)";
        }
        if (starter.slot != 0) {
            if (placeTaken[t][static_cast<std::size_t>(starter.slot)]) {
                return at + team + " batting place " + std::to_string(starter.slot) +
                       " is taken twice";
            }
            placeTaken[t][static_cast<std::size_t>(starter.slot)] = true;
        }
        if (positionTaken[t][static_cast<std::size_t>(starter.position)]) {
            return at + team + " position " + std::to_string(starter.position) + " is taken twice";
        }
        positionTaken[t][static_cast<std::size_t>(starter.position)] = true;
    }
    // Places that nobody took are not noticed here; setUpImportedGame looks for them once the
    // rosters are filled.
    return std::nullopt;
}

} // namespace

std::map<std::string, std::string> readTeamFile(std::string_view text) {
    std::map<std::string, std::string> names;
    for (const std::string_view line : textLines(text)) {
        const auto fields = splitRecord(line);
        // The code is the first field and the name is the third and fourth joined:
        // "XYZ,A,North,Hawks" files "North Hawks" under XYZ. Shorter lines are skipped, and a
        // repeated code takes the later name.
        if (fields.size() >= 4 && !fields[0].empty()) {
            names[fields[0]] = fields[2] + " " + fields[3];
        }
    }
    return names;
}

PositionCode positionFromEvent(int position) {
    if (position >= 1 && position <= 9) {
        // The cast relies on PositionCode giving the nine fielding positions the values 1 to 9.
        return static_cast<PositionCode>(position);
    }
    switch (position) {
    case 10:
        return PositionCode::DesignatedHitter;
    case 11:
        return PositionCode::PinchHitter;
    case 12:
        return PositionCode::PinchRunner;
    default:
        return PositionCode::Bench;
    }
}

int eventPosition(PositionCode position) {
    switch (position) {
    case PositionCode::DesignatedHitter:
        return 10;
    case PositionCode::PinchHitter:
        return 11;
    case PositionCode::PinchRunner:
        return 12;
    default:
        return positionNumber(position);
    }
}

// `document` is started anew but `people` is not cleared. It must come in empty, since an id
// already in it would keep that player off the new roster.
bool setUpImportedGame(const EventGame& game, const std::map<std::string, std::string>& teamNames,
                       GameDocument& document, GamePeople& people, std::string& error) {
    document = GameDocument{};
    const std::array<std::string, 2> codes = {game.infoValue("visteam"),
                                              game.infoValue("hometeam")};
    const std::array<const char*, 2> teamsOf = {"the visitors' team ", "the home team "};
    const std::array<const char*, 2> sidesHave = {"the visitors have", "the home team has"};
    for (int team = 0; team < 2; ++team) {
        Team& side = team == 0 ? document.visitor : document.home;
        const std::string& code = codes[static_cast<std::size_t>(team)];
        std::string whyNot;
        const auto name = teamName(teamNames, code, whyNot);
        if (!name) {
            error = "line " + std::to_string(game.line) + ": " +
                    teamsOf[static_cast<std::size_t>(team)] + quotedText(code) +
                    " cannot be stored: " + whyNot;
            return false;
        }
        setText(side.header.name, *name);
        setText(side.header.coach, " ");
        setText(side.header.manager, " ");
        side.header.batterCount = 9;
    }
    // Everyone on the start and sub records joins his team's roster once,
    // in the order he first appears; a player stays with one team.
    auto join = [&](const EventPlayer& player) {
        const std::string at =
            "line " + std::to_string(player.line) + ": the player " + quotedText(player.id);
        // A known player adds nothing, so a starter who reappears on a sub record keeps his roster
        // entry with his starting position and place.
        if (const auto known = people.teams.find(player.id); known != people.teams.end()) {
            if (known->second != player.team) {
                error = at + " is on both teams";
                return false;
            }
            return true;
        }
        if (player.name.empty()) {
            error = at + " has no name";
            return false;
        }
        std::string whyNot;
        const std::string name = storedName(player.name, whyNot);
        if (name.empty()) {
            error = "line " + std::to_string(player.line) + ": the name " +
                    quotedText(player.name) + " cannot be stored: " + whyNot;
            return false;
        }
        Player entry;
        setText(entry.name, name);
        entry.uniformNumber = -1;
        // Everyone joins as a bench player out of the order; the loop over the starters then gives
        // them their positions and places, while substitutes stay as they are.
        entry.position = PositionCode::Bench;
        entry.battingOrder = 0;
        if (!(player.team == 0 ? document.visitor : document.home).addPlayer(entry)) {
            error = at + " does not fit in " +
                    (player.team == 0 ? "the visitors'" : "the home team's") + " roster (at most " +
                    std::to_string(kMaxRosterSize) + " players)";
            return false;
        }
        // Recorded after addPlayer has succeeded, so an id in `people` stands for a player who is
        // on a roster.
        people.names[player.id] = name;
        people.teams[player.id] = player.team;
        return true;
    };
    // Must come before the starters are joined: for a second start record of the same player
    // `join` would succeed without adding anyone, and the loop below would then overwrite the
    // entry of whoever is last on the roster.
    if (const auto fault = startingLineupFault(game)) {
        error = *fault;
        return false;
    }
    for (const EventPlayer& starter : game.starters) {
        if (!join(starter)) {
            return false;
        }
        Team& side = starter.team == 0 ? document.visitor : document.home;
        // The player just joined, as addPlayer puts a new entry at the end.
        Player& entry = side.players.back();
        entry.position = positionFromEvent(starter.position);
        entry.battingOrder = static_cast<int16_t>(starter.slot);
        if (entry.position == PositionCode::Pitcher) {
            // Copied after position and batting place are set, so that the copy carries both. A
            // pitcher in place 0 does not bat, which means that the team uses a designated hitter.
            side.pitcher = entry;
            side.usesDesignatedHitter = starter.slot == 0 ? 1 : 0;
        }
    }
    for (const EventRecord& record : game.events) {
        // Sub records were kept unread among the events, so a malformed one comes to light here.
        // Going through them after the starters puts the starters first on each roster.
        EventPlayer player;
        if (record.kind() == "sub") {
            if (std::string whyNot; !readEventPlayer(record, player, whyNot)) {
                error = "line " + std::to_string(record.line) +
                        ": a sub record that cannot be read: " + whyNot;
                return false;
            }
            if (!join(player)) {
                return false;
            }
        }
    }
    for (int team = 0; team < 2; ++team) {
        const Team* side = team == 0 ? &document.visitor : &document.home;
        const std::string at =
            "line " + std::to_string(game.line) + ": " + sidesHave[static_cast<std::size_t>(team)];
        // The lineup check found places taken twice; this finds the empty ones, such as place 9
        // when just eight batters have start records.
        for (int16_t slot = 1; slot <= 9; ++slot) {
            if (isBlankPlayer(side->findByBattingOrder(slot)) ||
                textOf(side->findByBattingOrder(slot).name).empty()) {
                error = at + " no batter in slot " + std::to_string(slot);
                return false;
            }
        }
        // The pitcher is set by the starter loop above, so another position here means that no
        // start record had position 1.
        if (side->pitcher.position != PositionCode::Pitcher) {
            error = at + " no starting pitcher";
            return false;
        }
    }
    GameInfo& info = document.info;
    info.visitorTeamName = document.visitor.header.name;
    info.homeTeamName = document.home.header.name;
    setText(info.fieldName, game.infoValue("site").empty() ? " " : game.infoValue("site"));
    const std::array<const char*, 4> umpires = {"umphome", "ump1b", "ump2b", "ump3b"};
    for (std::size_t i = 0; i < umpires.size(); ++i) {
        const std::string umpire = game.infoValue(umpires[i]);
        // An umpire who is not named, or is given as "(none)", leaves his field at its default.
        if (!umpire.empty() && umpire != "(none)") {
            setText(info.umpires[i], umpire);
        }
    }
    storeDateAndTime(game, info);
    // Takes no arguments and works on the document itself, so it has to follow the filling of
    // rosters, batting places and pitchers.
    document.buildLineupHistories();
    return true;
}
