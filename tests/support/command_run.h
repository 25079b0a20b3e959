#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

// Runs a shell command line and collects what it printed on standard output
// and standard error, and its exit status.
struct CommandRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline CommandRun runCommand(const std::string& commandLine, const std::string& errFile) {
    CommandRun run;
    FILE* pipe = ::popen((commandLine + " 2>" + errFile).c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> chunk{};
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) {
        run.out.append(chunk.data(), got);
    }
    const int wait = ::pclose(pipe);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    if (FILE* err = std::fopen(errFile.c_str(), "r")) {
        while ((got = std::fread(chunk.data(), 1, chunk.size(), err)) > 0) {
            run.err.append(chunk.data(), got);
        }
        std::fclose(err);
    }
    return run;
}
