#include "app/out_of_memory.h"
#include "commands.h"
#include "usage.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>

namespace {

bool asks(const std::vector<std::string>& args, const char* option) {
    return std::find(args.begin(), args.end(), option) != args.end();
}

int runCommandLine(int argc, char** argv) {
    const std::map<std::string, int (*)(const std::vector<std::string>&)> commands = {
        {"dump", runDump},   {"import", runImport}, {"newgame", runNewGame}, {"score", runScore},
        {"stats", runStats}, {"print", runPrint},   {"plot", runPlot},       {"retro", runRetro},
        {"box", runBox},     {"site", runSite},
    };
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << toolUsage();
        return 1;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        std::cout << toolUsage();
        return 0;
    }
    if (args[0] == "--version") {
        std::cout << toolVersion();
        return 0;
    }
    const auto command = commands.find(args[0]);
    if (command == commands.end()) {
        std::cerr << "kvbtool: unknown command '" << args[0] << "'\n" << toolUsage();
        return 1;
    }
    // --help and --version anywhere on a command's line, as GNU programs take
    // them; every command reads the other words that begin with "--" as
    // options too, never as a file or a name.
    if (asks(args, "--help")) {
        std::cout << *commandUsage(args[0]);
        return 0;
    }
    if (asks(args, "--version")) {
        std::cout << toolVersion();
        return 0;
    }
    return command->second(std::vector<std::string>(args.begin() + 1, args.end()));
}

// Standard output is often the very file asked for (an event file, a game as
// JSON): a command whose output could not all be written has failed, though
// it ran to its end. The reason is errno as the failed write left it; the
// write may have been any of the command's, and seldom does a call that
// fails after it change errno again.
int withOutputWritten(int status) {
    std::cout.flush();
    if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout)) {
        return status;
    }
    const int why = errno;
    if (status != 0) {
        return status; // the command has said what went wrong
    }
    return fail(why != 0 ? std::string("cannot write the output: ") + std::strerror(why)
                         : std::string("cannot write the output"));
}

} // namespace

int main(int argc, char** argv) {
    endOnUnhandledOutOfMemory("kvbtool");
    return withOutputWritten(runCommandLine(argc, argv));
}
