#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The unattended install for scripts: setup --dest DIR [--yes].
struct UnattendedRequest {
    std::string destination;
    bool yes = false; // answers Yes to "Destination Already Exists.  Continue ?"
};

// The request the arguments (without the program name) make; nothing when
// they are not --dest DIR with an optional --yes.
std::optional<UnattendedRequest> parseUnattended(const std::vector<std::string>& arguments);

// Installs from `sourceFolder` (which holds setup.inf) without the dialog,
// printing the text of every message box and question on `out`, one line
// each. Returns the exit status: 0 when the installation is complete, 1
// otherwise.
int runUnattended(const UnattendedRequest& request, const std::filesystem::path& sourceFolder,
                  std::ostream& out);

// The folder the running program lies in.
std::filesystem::path programFolder();

// The distribution folder: the folder setup was started in when it holds a
// setup.inf, else the folder setup itself lies in.
std::filesystem::path distributionFolder(const std::filesystem::path& startedIn,
                                         const std::filesystem::path& programFolder);
