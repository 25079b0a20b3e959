#include "site/site_names.h"

#include <cstdint>
#include <cstdio>

namespace {

// FNV-1a over the parts, each followed by a byte no name holds.
std::string hashed(std::string_view prefix, std::initializer_list<std::string_view> parts) {
    uint64_t hash = 14695981039346656037ull;
    for (const std::string_view part : parts) {
        for (const char c : part) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        hash = (hash ^ 0xffu) * 1099511628211ull;
    }
    char name[64];
    std::snprintf(name, sizeof name, "%.*s-%016llx.html", static_cast<int>(prefix.size()),
                  prefix.data(), static_cast<unsigned long long>(hash));
    return name;
}

} // namespace

std::string clubPageName(std::string_view club) {
    return hashed("club", {club});
}

std::string playerPageName(std::string_view club, std::string_view player) {
    return hashed("player", {club, player});
}

std::string gamePageName(std::string_view gameFile, int year, int month, int day) {
    // The file's own name, not its folder: the same games written from
    // another folder keep their pages.
    const auto slash = gameFile.find_last_of('/');
    const std::string_view name =
        slash == std::string_view::npos ? gameFile : gameFile.substr(slash + 1);
    char date[16];
    std::snprintf(date, sizeof date, "%04d%02d%02d", year, month, day);
    return hashed(std::string("game-") + date, {name});
}
