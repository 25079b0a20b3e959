#include "club_games.h"

#include "commands.h"

#include <cstdio>

std::string clubGamesRefusal(const StatsContext& context, const std::string& command,
                             const std::string& club) {
    // The window shows an empty table for a club no game holds; on the
    // command line a misspelt club is an error, not a season without games.
    if (context.clubGames == 0) {
        std::string refusal = "no game given holds the club '" + club + "'";
        if (!context.unreadFiles.empty()) {
            refusal += " (" + std::to_string(context.unreadFiles.size()) + " of the " +
                       std::to_string(context.gameFiles.size()) + " could not be read)";
        }
        return refusal;
    }
    for (const std::string& unread : context.unreadFiles) {
        std::fprintf(stderr, "kvbtool: %s: %s could not be read and adds nothing\n",
                     command.c_str(), unread.c_str());
    }
    return {};
}
