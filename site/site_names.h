#pragma once

#include <string>
#include <string_view>

// The file names of the pages. Every name is the site's own: a prefix and
// sixteen hex digits of a hash of what the page is of, so no name or text
// from a game file ever becomes part of a path, and a page keeps its name
// from one writing of the site to the next.
std::string clubPageName(std::string_view club);
std::string playerPageName(std::string_view club, std::string_view player);
std::string gamePageName(std::string_view gameFile, int year, int month, int day);
