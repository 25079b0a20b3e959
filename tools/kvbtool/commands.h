#pragma once

#include <string>
#include <vector>

// Each subcommand takes its own arguments (without the subcommand's name),
// prints its result on standard output and returns the exit status: 0 on
// success, 1 after a one-line message on standard error.
int runDump(const std::vector<std::string>& args);
int runImport(const std::vector<std::string>& args);
int runNewGame(const std::vector<std::string>& args);
int runScore(const std::vector<std::string>& args);
int runStats(const std::vector<std::string>& args);
int runPlot(const std::vector<std::string>& args);
// The only subcommand that starts Qt (offscreen). kvbtool's runPrint runs
// kvbtool-print beside it, whose runPrint draws the printouts.
int runPrint(const std::vector<std::string>& args);
int runRetro(const std::vector<std::string>& args);
int runBox(const std::vector<std::string>& args);
int runSite(const std::vector<std::string>& args);

// "kvbtool: <message>" on standard error; returns 1.
int fail(const std::string& message);
