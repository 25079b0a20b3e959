#pragma once

#include "setup/menu_entries.h"
#include "setup/setup_inf.h"
#include "setup/setup_prompts.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The folders an install copies from and to, as the dialog's two edits or
// the command line give them.
struct InstallPlaces {
    std::filesystem::path source;
    std::filesystem::path destination;
};

enum class InstallOutcome {
    Complete,   // every file installed, the group made
    Incomplete, // went through every file line, but some failed or were refused, or the
                // program group could not be written
    Stopped,    // nothing or only part done: no setup.inf, no destination, No, full disk
};

// A native path as the person typed it: a leading "~" is the home folder, a
// relative path is taken from the current folder. Empty for empty text.
std::filesystem::path nativePath(const std::string& text);

// The progress of an install as a fraction 0..1: bytes done against the
// total of setup.inf, never more than all; with a total of 0 it is complete
// only when every file is done.
double progressFraction(std::uint64_t bytesDone, std::uint64_t totalBytes, bool everyFileDone);

// One run of the setup program: what setup.inf says, and the install that
// copies and expands every file it lists and makes the program group.
class Installation {
public:
    // `inf` is empty when `infPath` could not be read.
    Installation(std::optional<SetupInf> inf, std::filesystem::path infPath, MenuFolders menus,
                 SetupPrompts& prompts);

    // What the person is told when setup opens: a missing setup.inf, and menu
    // folders that cannot be written (the program group then stays unmade, but
    // installing still copies every file).
    void open();

    bool hasSetupInf() const { return m_inf.has_value(); }
    // setup.inf's values, empty ones when it could not be read.
    const SetupInf& inf() const { return m_values; }
    // Line 2 of setup.inf under the home folder, its backslashes taken as
    // folder separators.
    std::filesystem::path defaultDestination() const;

    // Creates the destination (asking first when it exists), copies and
    // expands every file line into it, makes the program group and says how
    // it went.
    InstallOutcome install(const InstallPlaces& places);

private:
    bool createDestination(const std::filesystem::path& destination);
    // Installs one file line; false when the disk is full and the install stops.
    bool installFile(const FileLine& line, const InstallPlaces& places, bool samePlace);
    // The first item's file is the program: it gets leave to run.
    void makeStartable(const std::filesystem::path& destination) const;
    // False when the group could not be written (and the person was told).
    bool makeProgramGroup(const std::filesystem::path& destination);
    // The "File Not Found" box, with the reason setup.inf could not be read.
    void tellSetupInfMissing();
    std::optional<MenuItem> groupItem(const std::string& name, const std::string& file,
                                      const std::filesystem::path& destination) const;

    std::optional<SetupInf> m_inf;
    SetupInf m_values;
    std::filesystem::path m_infPath;
    MenuFolders m_menus;
    SetupPrompts& m_prompts;
    bool m_menusWritable = true;

    // The state of the install running.
    std::uint64_t m_bytesDone = 0;
    int m_failed = 0;
};
