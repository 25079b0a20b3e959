/*
 * Converts a text file into a team file: the import builds a Team in memory, which then takes the
 * output name and is written. A failed import writes nothing.
 */
#include "commands.h"
#include "data/file_names.h"
#include "data/team_file.h"
#include "data/team_import.h"

int runImport(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        return fail("usage: kvbtool import TEXTFILE OUT");
    }
    const std::string& textFile = args[0];
    TeamImport imported = importTeamFile(textFile);
    if (!imported.ok) {
        // Line number 0 means the reason belongs to no particular line.
        if (imported.lineNumber == 0) {
            return fail(imported.reason);
        }
        return fail("import of " + textFile + " abandoned at line " +
                    std::to_string(imported.lineNumber) + ": " + imported.reason);
    }
    Team& team = imported.team;
    team.fileName = withDefaultExtension(args[1], ".tem");
    const auto written = writeTeamFile(team, team.fileName);
    if (!written) {
        return fail(written.reason());
    }
    return 0;
}
