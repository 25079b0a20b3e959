#pragma once

#include "site/site_season.h"

#include <map>
#include <string>

// The pages of a season's site, each a whole HTML document: the index
// (standings, latest results with their line scores, league leaders, every
// club and every game), a page a game (its box score and its play-by-play),
// a page a club (schedule and results, its batting and pitching tables,
// sortable by any column with a few lines of script and readable without),
// a page a player (his season lines, his game log, his hit chart) and the
// style they share. Every text from a file is escaped; every file name is
// the site's own (site_names).
//
// Keyed by file name, relative to the site's folder.
using SitePages = std::map<std::string, std::string>;

SitePages sitePages(const Season& season);

// Only the index and the page of the game at `gameFile` (and the style):
// what a live page rewrites after each at-bat.
SitePages livePages(const Season& season, const std::string& gameFile);

inline constexpr const char* kSiteStyleName = "style.css";
