#include "commands.h"
#include "site/site_pages.h"
#include "site/site_season.h"
#include "site/site_writer.h"

#include <cstdio>

// kvbtool site OUTDIR GAME.gam...
//
// Writes the season of the games as a static web site into OUTDIR: the
// index, a page a game, a club and a player, and their style. Pages whose
// bytes are already there are left alone. A game that cannot be read is
// named on standard error and left out; a page that cannot be saved makes
// the exit status 1.

int runSite(const std::vector<std::string>& args) {
    std::vector<std::string> words;
    for (const std::string& arg : args) {
        if (arg.starts_with("--")) {
            return fail("site: unknown option " + arg);
        }
        words.push_back(arg);
    }
    if (words.size() < 2) {
        return fail("site: an output folder and at least one game file are needed "
                    "(usage: kvbtool site OUTDIR GAME.gam...)");
    }
    const std::string folder = words.front();
    const Season season = readSeason(std::vector<std::string>(words.begin() + 1, words.end()));
    for (const std::string& file : season.unreadFiles) {
        std::fprintf(stderr, "kvbtool: site: %s could not be read and is left out\n", file.c_str());
    }
    const SiteWritten written = writeSitePages(folder, sitePages(season));
    for (const std::string& failure : written.failures) {
        std::fprintf(stderr, "kvbtool: site: %s\n", failure.c_str());
    }
    std::printf("%d pages written, %d unchanged, %zu games\n", written.written, written.unchanged,
                season.games.size());
    return written.failures.empty() ? 0 : 1;
}
