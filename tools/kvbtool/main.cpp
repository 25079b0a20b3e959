/*
 * Looks up the first argument in a table of subcommands and hands the rest to the function found,
 * whose return value becomes the exit status. The out-of-memory handling is set up first, so it is
 * in place before the table and the argument strings are allocated. Without a known subcommand the
 * usage text goes to standard error and the status is 1.
 */
#include "app/out_of_memory.h"
#include "commands.h"

#include <iostream>
#include <map>

namespace {

constexpr const char* kUsage =
    "usage: kvbtool dump [--team|--game] FILE\n"
    "       kvbtool import TEXTFILE OUT\n"
    "       kvbtool newgame --visitor V.tem --home H.tem [options] OUT.gam\n"
    "       kvbtool score [--no-hit-to] GAME.gam SCRIPT\n"
    "       kvbtool stats --team NAME [--pitching] [--sort KEY] [--innings N] [--json] "
    "GAME.gam...\n"
    "       kvbtool print game [--visitor|--home] [--paper letter|a4] GAME.gam OUT.pdf\n"
    "       kvbtool print blank [--pages N] [--paper letter|a4] OUT.pdf\n"
    "       kvbtool print stats --team NAME [--paper letter|a4] OUT.pdf GAME.gam...\n"
    "       kvbtool print plot --batter NAME --pitcher NAME [--paper letter|a4] OUT.pdf "
    "GAME.gam...\n"
    "       kvbtool plot --batter NAME --pitcher NAME [--json] GAME.gam...\n"
    "       kvbtool retro import EVENTFILE... OUTDIR [--game ID]...\n"
    "       kvbtool retro export GAME.gam...\n";

} // namespace

int main(int argc, char** argv) {
    endOnUnhandledOutOfMemory("kvbtool");
    const std::map<std::string, int (*)(const std::vector<std::string>&)> commands = {
        {"dump", runDump},   {"import", runImport}, {"newgame", runNewGame}, {"score", runScore},
        {"stats", runStats}, {"print", runPrint},   {"plot", runPlot},       {"retro", runRetro},
    };
    if (argc < 2) {
        std::cerr << kUsage;
        return 1;
    }
    const auto command = commands.find(argv[1]);
    if (command == commands.end()) {
        std::cerr << "kvbtool: unknown command '" << argv[1] << "'\n" << kUsage;
        return 1;
    }
    // The range starts after the subcommand's name: `kvbtool score G.gam S` passes two strings,
    // and `kvbtool score` an empty vector.
    return command->second(std::vector<std::string>(argv + 2, argv + argc));
}
