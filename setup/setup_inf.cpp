/*
 * Turns the text of setup.inf into a SetupInf and decides which of its file lines may be copied.
 * Reading takes the whole file into memory before parsing, so a read error gives nothing rather
 * than half a list. Parsing goes by position: six fixed lines, then one file per line. Unusable
 * file lines are kept, and isInstallable tells them apart later.
 */
#include "setup/setup_inf.h"

#include "setup/careful_files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <sstream>
#include <unistd.h>

namespace {

constexpr std::size_t kLineLimit = 254;
constexpr std::size_t kItemFileLimit = 99;

// Reads one line without its line break, keeping at most `limit` characters.
// False at the end of the text.
bool readLine(std::istream& in, std::size_t limit, std::string& line) {
    // At the end of the stream getline can leave the string untouched. Without this, the last line
    // would come back again and again, and the loop in parseSetupInf would not end.
    line.clear();
    if (!std::getline(in, line) && line.empty()) {
        return false;
    }
    // A Ctrl-Z ends a text file written on the distribution's own system.
    if (const std::size_t end = line.find('\x1A'); end != std::string::npos) {
        line.resize(end);
        in.setstate(std::ios::eofbit);
    }
    // The '\r' goes before the length is tested, so it does not count towards the limit.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line.size() > limit) {
        line.resize(limit);
    }
    return true;
}

FileLine splitFileLine(const std::string& text) {
    FileLine file;
    file.text = text;
    // The first comma splits the line: "A B.EXE, my file.exe" gives the source "A B.EXE" and the
    // destination "myfile.exe". Without a comma the whole line is the source.
    const std::size_t comma = text.find(',');
    file.hasComma = comma != std::string::npos;
    file.source = text.substr(0, comma);
    if (file.hasComma) {
        std::string destination = text.substr(comma + 1);
        std::erase(destination, ' ');
        file.destination = std::move(destination);
    }
    return file;
}

} // namespace

std::size_t SetupInf::installCount() const {
    // A negative count is taken as 0; a count of 12 with 9 lines read gives 9.
    return std::min(files.size(), static_cast<std::size_t>(std::max(count, 0)));
}

SetupInf parseSetupInf(std::istream& in) {
    SetupInf inf;
    readLine(in, kLineLimit, inf.caption);
    readLine(in, kLineLimit, inf.destinationFolder);
    readLine(in, kLineLimit, inf.secondItemDescription);
    readLine(in, kItemFileLimit, inf.firstItemFile);
    readLine(in, kItemFileLimit, inf.secondItemFile);
    readLine(in, kLineLimit, inf.totalsLine);
    // As scanf reads it: a total without a count still gives the total.
    unsigned long total = 0;
    int count = 0;
    // "5000, 12" sets both values; "5000" alone gives the total, a count of 0 and no hasTotals, so
    // installCount is then 0.
    inf.hasTotals = std::sscanf(inf.totalsLine.c_str(), "%lu, %d", &total, &count) == 2;
    inf.totalBytes = total;
    inf.count = count;
    std::string line;
    while (readLine(in, kLineLimit, line)) {
        if (!line.empty()) {
            inf.files.push_back(splitFileLine(line));
        }
    }
    return inf;
}

std::optional<SetupInf> readSetupInf(const std::filesystem::path& path) {
    const Descriptor file(openRegularFile(path));
    if (!file.valid()) {
        return std::nullopt;
    }
    std::string text;
    std::array<char, 4096> chunk{};
    for (;;) {
        const ssize_t got = ::read(file.fd(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        text.append(chunk.data(), static_cast<std::size_t>(got));
    }
    std::istringstream in(std::move(text));
    return parseSetupInf(in);
}

bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

// The destination is tested with its spaces already removed, so ". ." arrives as ".." and is
// refused.
bool isInstallable(const FileLine& line) {
    return line.hasComma && isPlainFileName(line.source) && isPlainFileName(line.destination);
}
