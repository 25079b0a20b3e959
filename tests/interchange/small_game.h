#pragma once

#include <string>

// A short game written as an event file, for a case of a few plays: the
// Visitors (VIS) at the Homers (HOM), each nine starters (ids v1..v9 and
// h1..h9, fielding positions 1 to 9 in batting order: the pitcher bats
// first) and, with the designated hitter, a pitcher of his own (v10, h10)
// while the ninth man is the hitter. `records` are the game's play and sub
// records; the game ends called, with the earned runs given as `data,er`
// records, so that it stops wherever the case stops.
inline std::string smallGame(const std::string& records, bool designatedHitter = false,
                             const std::string& earnedRuns = "") {
    std::string text = "id,HOM201906010\nversion,2\ninfo,visteam,VIS\ninfo,hometeam,HOM\n"
                       "info,date,2019/06/01\ninfo,number,0\ninfo,usedh,";
    text += designatedHitter ? "true\n" : "false\n";
    for (const char* side : {"v", "h"}) {
        const std::string team = side[0] == 'v' ? "0" : "1";
        const std::string club = side[0] == 'v' ? "Vis" : "Hom";
        for (int place = 1; place <= 9; ++place) {
            const int position = designatedHitter && place == 1 ? 10 : place;
            const std::string id = std::string(side) + std::to_string(place);
            text += "start," + id + ",\"" + club + " Player " + std::to_string(place) + "\"," +
                    team + "," + std::to_string(place) + "," + std::to_string(position) + "\n";
        }
        if (designatedHitter) {
            text +=
                "start," + std::string(side) + "10,\"" + club + " Player 10\"," + team + ",0,1\n";
        }
    }
    text += records;
    const std::string pitcher = designatedHitter ? "10" : "1";
    text += earnedRuns.empty() ? "data,er,v" + pitcher + ",0\ndata,er,h" + pitcher + ",0\n"
                               : earnedRuns;
    return text;
}
