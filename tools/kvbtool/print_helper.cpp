// kvbtool print, as kvbtool runs it: the printouts live in kvbtool-print,
// the one executable that links Qt, so that every other subcommand starts
// without loading the Qt libraries.

#include "commands.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <unistd.h>

namespace {

// kvbtool-print in the folder of this very executable, found through the
// kernel's link to it: neither PATH nor the current folder chooses what runs.
std::string helperPath(std::string& problem) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        problem = "cannot find kvbtool's own folder: " + error.message();
        return {};
    }
    return (self.parent_path() / "kvbtool-print").string();
}

} // namespace

int runPrint(const std::vector<std::string>& args) {
    std::string problem;
    const std::string helper = helperPath(problem);
    if (helper.empty()) {
        return fail("print: " + problem);
    }
    // The helper gets kvbtool's own command line: argv[0] as kvbtool was
    // started, then "print" and the printout's arguments.
    std::vector<char*> argv;
    argv.push_back(program_invocation_name);
    argv.push_back(const_cast<char*>("print"));
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::cout.flush();
    execv(helper.c_str(), argv.data());
    const int why = errno; // before building the message can change it
    return fail("print: cannot run " + helper + ": " + std::strerror(why));
}
