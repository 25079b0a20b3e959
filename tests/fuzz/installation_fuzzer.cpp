#include "setup/installation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Answers Yes to the question about an existing destination and says nothing.
struct QuietPrompts final : SetupPrompts {
    void message(const std::string&, const std::string&, BoxIcon) override {}
    bool askYesNo(const std::string&, const std::string&) override { return true; }
    void showFile(const std::string&, const std::string&) override {}
    void showProgress(double, std::uint64_t, std::uint64_t) override {}
};

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every name under `folder` with its kind and, for files, contents and
// permissions: what must stay as it was.
std::vector<std::string> stateOf(const fs::path& folder) {
    std::vector<std::string> state;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::file_status status = entry->symlink_status();
        std::string line = entry->path().string() + " " +
                           std::to_string(static_cast<int>(status.type())) + " " +
                           std::to_string(static_cast<int>(status.permissions()));
        if (status.type() == fs::file_type::regular) {
            line += " " + contentsOf(entry->path());
        }
        state.push_back(line);
    }
    std::sort(state.begin(), state.end());
    return state;
}

// A name setup gives its temporary files: ".quorvel-setup-PID-N".
bool isTemporaryName(const std::string& name) {
    const std::string prefix = ".quorvel-setup-";
    const std::size_t dash = name.find('-', prefix.size());
    const auto digits = [&](std::size_t from, std::size_t to) {
        return from < to && std::all_of(name.begin() + static_cast<std::ptrdiff_t>(from),
                                        name.begin() + static_cast<std::ptrdiff_t>(to),
                                        [](char c) { return c >= '0' && c <= '9'; });
    };
    return name.starts_with(prefix) && dash != std::string::npos && digits(prefix.size(), dash) &&
           digits(dash + 1, name.size());
}

// Only regular files and the link that was there before; no temporary file
// but one that setup.inf names itself.
bool onlyInstalledFiles(const fs::path& folder, const fs::path& keptLink, const SetupInf& inf) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::file_type type = entry->symlink_status().type();
        const std::string name = entry->path().filename().string();
        const bool named =
            std::any_of(inf.files.begin(), inf.files.end(),
                        [&](const FileLine& line) { return line.destination == name; });
        if ((isTemporaryName(name) && !named) ||
            (type != fs::file_type::regular && type != fs::file_type::directory &&
             entry->path() != keptLink)) {
            return false;
        }
    }
    return true;
}

// A menu entry's lines hold no control character.
bool entryIsOneLinePerKey(const fs::path& entry) {
    const std::string text = contentsOf(entry);
    return std::none_of(text.begin(), text.end(), [](char c) {
        return c != '\n' && (static_cast<unsigned char>(c) < 0x20 || c == 0x7f);
    });
}

struct Places {
    fs::path outside;
    fs::path distribution;
    fs::path destination;
    fs::path menus;
};

// A hostile distribution folder beside a folder it must not touch: a plain
// program and document, a link out, a FIFO and a subfolder. Made once.
const Places& places() {
    static const Places made = [] {
        const char* base = std::getenv("KVB_FUZZ_DIR");
        const fs::path work = fs::path(base != nullptr ? base : "/tmp") /
                              ("kvb-install-fuzz-" + std::to_string(::getpid()));
        Places p{work / "outside", work / "dist", work / "dest", work / "menus"};
        fs::remove_all(work);
        fs::create_directories(p.outside);
        fs::create_directories(p.distribution / "sub");
        writeFile(p.outside / "secret", "someone else's file");
        fs::permissions(p.outside / "secret", fs::perms::owner_read | fs::perms::owner_write);
        writeFile(p.distribution / "kvb", "program");
        writeFile(p.distribution / "readme.txt", "read me");
        writeFile(p.distribution / "sub" / "file", "in a subfolder");
        fs::create_symlink(p.outside / "secret", p.distribution / "link");
        ::mkfifo((p.distribution / "fifo").c_str(), 0600);
        return p;
    }();
    return made;
}

} // namespace

// Any bytes as setup.inf over a hostile distribution folder, into a
// destination that already holds a link named like the program: nothing
// outside the destination and the menu folders changes, no link is followed
// and no temporary file stays, and a complete install had a count and only
// installable lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Places& p = places();
    static const std::vector<std::string> outsideBefore = stateOf(p.outside);
    static const std::vector<std::string> distributionBefore = stateOf(p.distribution);
    std::error_code error;
    fs::remove_all(p.destination, error);
    fs::remove_all(p.menus, error);
    fs::create_directories(p.destination);
    const fs::path keptLink = p.destination / "kvb";
    fs::create_symlink(p.outside / "secret", keptLink);

    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const SetupInf inf = parseSetupInf(in);
    QuietPrompts prompts;
    Installation installation(inf, p.distribution / "setup.inf",
                              {p.menus / "share", p.menus / "config"}, prompts);
    installation.open();
    const InstallOutcome outcome = installation.install({p.distribution, p.destination});

    bool complete = true;
    for (std::size_t i = 0; i < inf.installCount(); ++i) {
        complete = complete && isInstallable(inf.files[i]);
    }
    const fs::path applications = p.menus / "share" / "applications";
    bool sound =
        stateOf(p.outside) == outsideBefore && stateOf(p.distribution) == distributionBefore &&
        onlyInstalledFiles(p.destination, keptLink, inf) &&
        onlyInstalledFiles(p.menus, fs::path(), SetupInf{}) &&
        (outcome != InstallOutcome::Complete || (inf.hasTotals && inf.count >= 1 && complete));
    for (const char* entry : {"quorvel-kestrova.desktop", "quorvel-kestrova-document.desktop"}) {
        sound = sound &&
                (!fs::exists(applications / entry) || entryIsOneLinePerKey(applications / entry));
    }
    if (!sound) {
        std::fprintf(stderr, "install outcome %d broke a rule\n", static_cast<int>(outcome));
        std::abort();
    }
    return 0;
}
