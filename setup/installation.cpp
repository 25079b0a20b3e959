/*
 * Runs one install from an already parsed setup.inf, reporting everything through the prompts
 * object. install() checks the totals line, settles the destination folder, passes the listed
 * files one by one to installFile(), then marks the program executable and writes the program
 * group. Bytes done and failed files are kept in members that installFile() updates and install()
 * turns into progress and the final message. A failed file is counted and the run goes on, except
 * that a full disk ends it. open() comes before install(), because it finds out whether the menu
 * folders can be written and makeProgramGroup() relies on that answer.
 */
#include "setup/installation.h"

#include "setup/careful_files.h"
#include "setup/file_expansion.h"
#include "setup/home_folder.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kNoProgramManager = "Cannot establish DDE link to DDE Server.";

// Files of the original distribution that are never copied onto themselves
// and count as installed with these sizes.
struct KnownSize {
    const char* name;
    std::uint64_t bytes;
};
constexpr KnownSize kKnownSizes[] = {{"bwcc.dll", 157472}, {"lumbrix.doc", 19482}};

// The match is exact, including case. The size comes from the table alone, without a look at the
// disk; any other name gives nullopt and takes the normal copy path.
std::optional<std::uint64_t> knownSize(const std::string& sourceName) {
    for (const KnownSize& known : kKnownSizes) {
        if (sourceName == known.name) {
            return known.bytes;
        }
    }
    return std::nullopt;
}

// Two wordings: a line with a comma but an unacceptable source has that source quoted back, while
// a missing comma or an unacceptable destination gets the general description of a file line.
std::string refusal(const FileLine& line) {
    const std::string refused = "File line \"" + line.text + "\" is refused: ";
    if (line.hasComma && !isPlainFileName(line.source)) {
        return refused + "its source \"" + line.source +
               "\" is not the name of a file in the distribution folder.";
    }
    return refused + "a file line is a source name, a comma and a destination file name without "
                     "a folder.";
}

// The path a failed copy's box names: the source for what is wrong with it,
// the destination for what went wrong in writing.
const fs::path& failedPath(CopyCode code, const fs::path& source, const fs::path& destination) {
    // The default also takes in codes that belong to neither side, such as NoMemory and BadHandle,
    // so those boxes name the destination.
    switch (code) {
    case CopyCode::SourceNotValid:
    case CopyCode::SourceFormat:
    case CopyCode::UnknownAlgorithm:
        return source;
    default:
        return destination;
    }
}

// True when `path` is a regular file itself, not a link to one.
bool isInstalledFile(const fs::path& path) {
    // symlink_status looks at the name itself, where status would follow a link. A missing or
    // unreachable path gives another type instead of throwing, so the answer is then false.
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

} // namespace

fs::path nativePath(const std::string& text) {
    // Empty text stays empty rather than turning into some folder, so that createDestination() can
    // say that none was given.
    if (text.empty()) {
        return {};
    }
    std::string expanded = text;
    // Only a bare "~" or "~/" is expanded; "~other/x" is kept as an ordinary relative name. With
    // the home folder /home/u, "~/games/" becomes "/home/u/games/" here.
    if (expanded == "~" || expanded.starts_with("~/")) {
        expanded = homeFolder().string() + expanded.substr(1);
    }
    std::error_code error;
    fs::path path = fs::absolute(expanded, error).lexically_normal();
    // A trailing slash leaves an empty last component, so "/home/u/games/" is cut to
    // "/home/u/games". The root folder has no relative part and is kept as "/".
    if (path.filename().empty() && path.has_relative_path()) {
        path = path.parent_path();
    }
    return path;
}

double progressFraction(std::uint64_t bytesDone, std::uint64_t totalBytes, bool everyFileDone) {
    // Handled apart because there is nothing to divide by. Otherwise 7013 of 14026 bytes gives
    // 0.5, and 15000 of 14026 is held at 1.0 when the stated total is too small.
    if (totalBytes == 0) {
        return everyFileDone ? 1.0 : 0.0;
    }
    return std::min(1.0, static_cast<double>(bytesDone) / static_cast<double>(totalBytes));
}

// m_values is filled from the member m_inf, not from the parameter, which has been moved from by
// then. This depends on m_inf being declared before m_values in the class.
Installation::Installation(std::optional<SetupInf> inf, fs::path infPath, MenuFolders menus,
                           SetupPrompts& prompts)
    : m_inf(std::move(inf)), m_values(m_inf.value_or(SetupInf{})), m_infPath(std::move(infPath)),
      m_menus(std::move(menus)), m_prompts(prompts) {}

void Installation::open() {
    if (!m_inf) {
        tellSetupInfMissing();
    }
    const std::optional<MenuFailure> problem = menuFoldersProblem(m_menus);
    // Remembered for makeProgramGroup(), which skips the group when this is false. The problem is
    // told once here and does not prevent an install.
    m_menusWritable = !problem;
    if (problem) {
        m_prompts.message(kNoProgramManager + "\n" + problem->path.string() + ": " +
                              problem->reason,
                          "Error", BoxIcon::Exclamation);
    }
}

void Installation::tellSetupInfMissing() {
    // Opened again only to say why it could not be read.
    const Descriptor again(openRegularFile(m_infPath));
    // errno still holds the reason from openRegularFile, so no other call may come between. If the
    // file can be opened this time, the box shows the path alone.
    const std::string why = again.valid() ? "" : ": " + unreadableReason(errno);
    m_prompts.message(m_infPath.string() + why, "File Not Found", BoxIcon::None);
}

fs::path Installation::defaultDestination() const {
    // Line 2 is a folder below the root of a drive, in the distribution's
    // convention with backslashes; here it is a folder below the home folder.
    std::string folder = m_values.destinationFolder;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    // Leading slashes must go, since joining an absolute path with / would discard the home
    // folder. "\GAMES\KEST" becomes "/GAMES/KEST", then "GAMES/KEST" below home. Text that is
    // empty or all slashes leaves just the home folder.
    folder.erase(0, folder.find_first_not_of('/'));
    return homeFolder() / folder;
}

bool Installation::createDestination(const fs::path& destination) {
    std::error_code error;
    // True only for a folder made just now, which needs no question. Just one level is created, so
    // a missing parent folder ends up as an error below.
    if (!destination.empty() && fs::create_directory(destination, error)) {
        return true;
    }
    // What remains is a failure or something that already exists. An existing name must be a
    // folder, and one that may be entered, before the person is asked whether to continue;
    // answering No also returns false and stops the install.
    std::string why;
    if (destination.empty()) {
        why = "No destination folder was given.";
    } else if (error && error != std::errc::file_exists) {
        why = destination.string() + ": " + systemReason(error.value());
    } else if (!fs::is_directory(destination, error)) {
        why = destination.string() + ": " + systemReason(ENOTDIR);
    } else if (::access(destination.c_str(), X_OK) != 0) {
        why = destination.string() + ": " + systemReason(errno);
    }
    if (!why.empty()) {
        m_prompts.message("An Error Occured in Creating the Destination Directory.\n" + why,
                          "Error", BoxIcon::Exclamation);
        return false;
    }
    return m_prompts.askYesNo("Destination Already Exists.  Continue ?",
                              "Directory Already Exists");
}

InstallOutcome Installation::install(const InstallPlaces& places) {
    if (!m_inf) {
        tellSetupInfMissing();
        return InstallOutcome::Stopped;
    }
    if (!m_values.hasTotals || m_values.count < 1) {
        m_prompts.message("Line 6 of " + m_infPath.string() + ", \"" + m_values.totalsLine +
                              "\", does not give the total bytes and the number of files to "
                              "install (at least 1), as in \"14026, 3\": nothing is installed.",
                          "setup.inf", BoxIcon::Exclamation);
        return InstallOutcome::Stopped;
    }
    if (!createDestination(places.destination)) {
        return InstallOutcome::Stopped;
    }
    // Done only once the person has accepted the folder, and before new temporary files are made
    // in it.
    removeLeftoverTemporaries(places.destination);
    std::error_code error;
    // On an error, such as a source folder that does not exist, this is false, and each file then
    // reports its own failure.
    const bool samePlace = fs::equivalent(places.source, places.destination, error);
    const std::uint64_t total = m_values.totalBytes;
    // Reset here so that a second install on the same object starts counting afresh.
    m_bytesDone = 0;
    m_failed = 0;
    m_prompts.showProgress(0.0, 0, total);

    const std::size_t count = m_values.installCount();
    for (std::size_t index = 0; index < count; ++index) {
        if (!installFile(m_values.files[index], places, samePlace)) {
            return InstallOutcome::Stopped;
        }
        // Matters only when the total is 0: the bar then stays at 0 until the last file and jumps
        // to full if none has failed.
        const bool everyFileDone = index + 1 == count && m_failed == 0;
        m_prompts.showProgress(progressFraction(m_bytesDone, total, everyFileDone), m_bytesDone,
                               total);
    }
    // With no files to go through, the loop never reports progress, so the bar is filled here.
    if (count == 0) {
        m_prompts.showProgress(progressFraction(0, total, true), 0, total);
    }

    // Runs even after failed files, and before the group is written. Failed files take precedence
    // in the closing message over a group that could not be made.
    makeStartable(places.destination);
    const bool grouped = makeProgramGroup(places.destination);
    if (m_failed > 0) {
        m_prompts.message(std::to_string(m_failed) + " of " + std::to_string(count) +
                              " files could not be installed. Baseball Kestrova is not "
                              "completely installed.",
                          "Setup Incomplete", BoxIcon::Exclamation);
        return InstallOutcome::Incomplete;
    }
    if (!grouped) {
        m_prompts.message("Baseball Kestrova is installed but could not be added to the "
                          "Quorvel Software program group.",
                          "Setup Incomplete", BoxIcon::Exclamation);
        return InstallOutcome::Incomplete;
    }
    m_prompts.message("Baseball Kestrova has been successfully installed and added to the "
                      "Quorvel Software program group.",
                      "Setup Complete", BoxIcon::Information);
    return InstallOutcome::Complete;
}

// True means go on with the next line, not that the file was installed; failures are counted in
// m_failed. The line is checked before its names are joined to the folders, so a refused name
// never becomes a path.
bool Installation::installFile(const FileLine& line, const InstallPlaces& places, bool samePlace) {
    if (!isInstallable(line)) {
        m_prompts.message(refusal(line), "setup.inf", BoxIcon::Exclamation);
        ++m_failed;
        return true;
    }
    const fs::path from = places.source / line.source;
    const fs::path to = places.destination / line.destination;
    std::error_code error;
    if (samePlace && knownSize(line.source)) {
        m_bytesDone += *knownSize(line.source);
        return true;
    }
    // equivalent() follows links, so the first test is needed: a link in the destination that
    // points to the source is not taken as installed but goes on to be copied.
    if (isInstalledFile(to) && fs::equivalent(from, to, error)) {
        // Already in place: copying a file onto itself would empty it.
        m_bytesDone += fs::file_size(from, error);
        return true;
    }
    m_prompts.showFile(line.source, to.string());
    const CopyResult copy = copyExpanding(from, to);
    if (!copy.failure) {
        m_bytesDone += copy.bytesWritten;
        return true;
    }
    const CopyFailureBox box = copyFailureBox(*copy.failure, line.source, to.string());
    m_prompts.message(box.text + "\n" + failedPath(*copy.failure, from, to).string() +
                          (copy.systemError != 0 ? ": " + unreadableReason(copy.systemError) : ""),
                      box.caption, BoxIcon::None);
    ++m_failed;
    // Any other failure concerns this file alone, while a full disk would be likely to fail the
    // following ones too.
    if (*copy.failure != CopyCode::NoSpace) {
        return true;
    }
    m_prompts.message("An Error Occured In Writing Destination File ...Destination Disk Full ?",
                      "Error", BoxIcon::Exclamation);
    // install() returns at once after false, without its own progress call, so the last state is
    // shown here. The failed file adds no bytes.
    m_prompts.showProgress(progressFraction(m_bytesDone, m_values.totalBytes, false), m_bytesDone,
                           m_values.totalBytes);
    return false;
}

void Installation::makeStartable(const fs::path& destination) const {
    // A program that came compressed has the permissions of its compressed
    // file; whoever may read it may start it. The file itself is changed,
    // never what a link of its name points to.
    if (!isPlainFileName(m_values.firstItemFile)) {
        return;
    }
    // Mode and change both go through this one descriptor, so they apply to the same file even if
    // the name is replaced meanwhile.
    const Descriptor program(openRegularFile(destination / m_values.firstItemFile));
    struct stat status {};
    if (!program.valid() || ::fstat(program.fd(), &status) != 0) {
        return;
    }
    // Shifting a read bit right by two gives the execute bit of the same class: 0640 has the read
    // bits 0440, which become 0110, and the result is 0750.
    const mode_t readable = status.st_mode & (S_IRUSR | S_IRGRP | S_IROTH);
    ::fchmod(program.fd(), (status.st_mode & 07777) | (readable >> 2));
}

std::optional<MenuItem> Installation::groupItem(const std::string& name, const std::string& file,
                                                const fs::path& destination) const {
    // A missing file, a link or a name that is not plain gives no item, so the menu gets no entry
    // for something that was not installed.
    if (!isPlainFileName(file) || !isInstalledFile(destination / file)) {
        return std::nullopt;
    }
    return MenuItem{name, destination / file};
}

bool Installation::makeProgramGroup(const fs::path& destination) {
    if (!m_menusWritable) {
        return true; // told at opening: nobody to make the group
    }
    // The program's icon, when the distribution brings one, is named after it.
    const fs::path icon = destination / (m_values.firstItemFile + ".png");
    // The icon name is the whole file name plus ".png", so "a.exe" looks for "a.exe.png". The
    // plain-name test comes before the lookup on disk, and whatever is absent is passed on as
    // nullopt.
    const GroupItems items{
        groupItem("Quorvel Baseball Kestrova", m_values.firstItemFile, destination),
        groupItem(m_values.secondItemDescription, m_values.secondItemFile, destination),
        isPlainFileName(m_values.firstItemFile) && isInstalledFile(icon) ? std::optional(icon)
                                                                         : std::nullopt};
    const std::optional<MenuFailure> failure = writeProgramGroup(m_menus, items);
    if (failure) {
        m_prompts.message("The menu entry could not be written.\n" + failure->path.string() + ": " +
                              failure->reason,
                          "Error", BoxIcon::Exclamation);
    }
    return !failure;
}
