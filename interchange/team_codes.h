#pragma once

#include <map>
#include <string>
#include <vector>

// A club's three-letter code in an event file, made from its name: "BOS" from
// "Boston Red Sox".
std::string teamCodeFor(const std::string& name);

// The codes of all clubs of one export, by name. Clubs of the same city would
// share the code of their name ("Chicago White Sox" and "Chicago Cubs" both
// "CHI"), and a reader would take them for one club; so each club whose code
// another shares takes its initials instead ("CWS", "CCU"; "NYY", "NYM"), and
// what still meets an earlier name's code is numbered ("CH1"). The codes depend only on the set of
// names, not on the order of the games, so a club has the same code in every game of the export.
std::map<std::string, std::string> teamCodesFor(const std::vector<std::string>& names);
