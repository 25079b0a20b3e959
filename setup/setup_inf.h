#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

// One file of the distribution: the name it has in the source folder
// (spaces kept) and the name it gets in the destination folder (spaces
// removed). `text` is the whole line as read, for messages about it.
struct FileLine {
    std::string source;
    std::string destination;
    std::string text;
    bool hasComma = false;
};

// What setup.inf says: the dialog's caption, the default destination folder
// (a folder under the user's home), the two program-group items and the
// files to install.
struct SetupInf {
    std::string caption;
    std::string destinationFolder;
    std::string secondItemDescription;
    std::string firstItemFile;
    std::string secondItemFile;
    // Line 6 as read, and whether it gave both the total and the count.
    std::string totalsLine;
    bool hasTotals = false;
    std::uint64_t totalBytes = 0;
    int count = 0;
    std::vector<FileLine> files;

    // The file lines an install works through: the first `count`, and never
    // more than were read.
    std::size_t installCount() const;
};

// Reads setup.inf text. Each line keeps at most 254 characters (lines 4 and 5
// at most 99) and loses its line break (LF or CR LF) only where it has one;
// the rest of an overlong line is dropped, so the lines after it stay in
// place. Empty file lines are skipped. A Ctrl-Z ends the text.
SetupInf parseSetupInf(std::istream& in);

// Reads the setup.inf file at `path`; nothing when it cannot be read or is
// not a regular file (a FIFO is refused without waiting for a writer).
std::optional<SetupInf> readSetupInf(const std::filesystem::path& path);

// True when `name` is a plain file name: not empty, not "." or "..", and
// without a folder separator ('/' here, '\' in the distribution's own
// convention), so joined to a folder it names a file inside that folder.
bool isPlainFileName(const std::string& name);

// True when an install may copy the line's file: it has a comma, a plain
// source name (a file of the distribution folder and nothing else) and a
// plain destination name (a file inside the destination).
bool isInstallable(const FileLine& line);
