/*
 * Runs an install from the command line, with printed text in place of the dialog, and finds the
 * folder to install from. The parsed request supplies the destination and the fixed answer that
 * PrintedPrompts gives to each question. The installation is opened first, then checked for its
 * setup.inf, and only then told to install; its outcome becomes the exit status.
 */
#include "setup/unattended.h"

#include "setup/installation.h"

#include <algorithm>
#include <system_error>

namespace {

// Prints what a message box would say and answers questions as asked.
class PrintedPrompts final : public SetupPrompts {
public:
    PrintedPrompts(std::ostream& out, bool yes) : m_out(out), m_yes(yes) {}

    // A box of several lines (a message, then the path and the reason) is
    // printed on one.
    void message(const std::string& text, const std::string& caption, BoxIcon /*icon*/) override {
        std::string line = text;
        std::replace(line.begin(), line.end(), '\n', ' ');
        m_out << caption << ": " << line << '\n';
    }
    bool askYesNo(const std::string& text, const std::string& caption) override {
        m_out << caption << ": " << text << ' ' << (m_yes ? "Yes" : "No") << '\n';
        return m_yes;
    }
    void showFile(const std::string& /*sourceName*/, const std::string& /*destination*/) override {}
    void showProgress(double /*fraction*/, std::uint64_t /*done*/,
                      std::uint64_t /*total*/) override {}

private:
    std::ostream& m_out;
    bool m_yes;
};

} // namespace

std::optional<UnattendedRequest> parseUnattended(const std::vector<std::string>& arguments) {
    UnattendedRequest request;
    bool hasDestination = false;
    // Either option may come first, but a repeated one falls through to the last branch and voids
    // the request, as does an unknown word.
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (arguments[index] == "--yes" && !request.yes) {
            request.yes = true;
        } else if (arguments[index] == "--dest" && !hasDestination &&
                   index + 1 < arguments.size() && !arguments[index + 1].empty()) {
            // Stepping `index` on here keeps the folder's name from being read as an option in the
            // next round.
            request.destination = arguments[++index];
            hasDestination = true;
        } else {
            return std::nullopt;
        }
    }
    if (!hasDestination) {
        return std::nullopt;
    }
    return request;
}

int runUnattended(const UnattendedRequest& request, const std::filesystem::path& sourceFolder,
                  std::ostream& out) {
    // Declared before the installation that is given it, so it is destroyed after it.
    PrintedPrompts prompts(out, request.yes);
    const std::filesystem::path infPath = sourceFolder / "setup.inf";
    Installation installation(readSetupInf(infPath), infPath, userMenuFolders(), prompts);
    installation.open();
    if (!installation.hasSetupInf()) {
        return 1;
    }
    const InstallOutcome outcome =
        installation.install({sourceFolder, nativePath(request.destination)});
    out.flush();
    return outcome == InstallOutcome::Complete ? 0 : 1;
}

std::filesystem::path programFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, the current folder stands in; should that fail too, the result
    // is an empty path.
    return error ? std::filesystem::current_path(error) : program.parent_path();
}

std::filesystem::path distributionFolder(const std::filesystem::path& startedIn,
                                         const std::filesystem::path& programFolder) {
    std::error_code error;
    // main passes an empty path when the current folder cannot be determined. Joined to
    // "setup.inf" it would make a relative name, hence the test. Errors count as not holding the
    // file.
    const bool holdsSetupInf =
        !startedIn.empty() && std::filesystem::is_regular_file(startedIn / "setup.inf", error);
    return holdsSetupInf ? startedIn : programFolder;
}
