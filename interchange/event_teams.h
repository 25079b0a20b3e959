#pragma once

#include "data/game_document.h"
#include "interchange/event_file.h"

#include <map>
#include <string>
#include <string_view>

// The teams of an imported game: names from the team file, rosters of
// everyone named on the game's start and sub records.

// "NYA" -> "New York Yankees", from the lines of a team file
// ("NYA,A,New York,Yankees"). Lines that are not one are skipped.
std::map<std::string, std::string> readTeamFile(std::string_view text);

// Retrosheet's position numbers (10 designated hitter, 11 pinch hitter,
// 12 pinch runner) as the program's.
PositionCode positionFromEvent(int position);
int eventPosition(PositionCode position);

// Everyone who appears in a game, by Retrosheet id: the name as stored
// (Windows-1252, at most 24 bytes) and the team.
struct GamePeople {
    std::map<std::string, std::string> names;
    std::map<std::string, int> teams;
};

// Sets up `document` as New Game and Start Game would: both teams with
// their starting lineups, the designated hitters and starting pitchers, the
// lineup histories and the header (teams, date, time, season, site and
// umpires). False with `error` set when a name cannot be stored or a
// lineup is incomplete.
bool setUpImportedGame(const EventGame& game, const std::map<std::string, std::string>& teamNames,
                       GameDocument& document, GamePeople& people, std::string& error);
