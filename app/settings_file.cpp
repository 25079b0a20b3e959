#include "app/settings_file.h"

#include "data/file_access.h"

#include <cstdio>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

// A few short lines; anything much longer is not the settings file.
constexpr std::size_t kMaxSettingsFileSize = 64u * 1024u;

constexpr const char* kLivePagesLabel = "Live pages: ";

// Parses "<label>%d" at the start of `line`; leaves `value` alone when the
// label or the number is missing.
void parseOption(const std::string& line, std::string_view label, int16_t& value) {
    if (line.compare(0, label.size(), label) != 0) {
        return;
    }
    int number = 0;
    if (std::sscanf(line.c_str() + label.size(), "%d", &number) == 1) {
        value = number != 0 ? 1 : 0;
    }
}

} // namespace

std::string settingsFileText(const GameSettings& settings) {
    return "Sound is: " + std::to_string(settings.soundOn) +
           "\nHit to:   " + std::to_string(settings.hitToOn) + "\n" +
           (settings.livePagesFolder.empty()
                ? std::string()
                : std::string(kLivePagesLabel) + settings.livePagesFolder + "\n");
}

void readSettingsFile(const std::filesystem::path& path, GameSettings& settings) {
    // Read as any other file: a pipe or a folder in its place is passed over
    // rather than waited on.
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path.string(), kMaxSettingsFileSize, "settings file", bytes)) {
        return;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    // Lines were read into an 80-byte buffer; longer ones carry no option.
    std::string line;
    if (std::getline(in, line)) {
        parseOption(line.substr(0, 79), "Sound is: ", settings.soundOn);
    }
    if (std::getline(in, line)) {
        parseOption(line.substr(0, 79), "Hit to:   ", settings.hitToOn);
    }
    // A line of this program's own: a folder's path is read whole.
    if (std::getline(in, line) && line.starts_with(kLivePagesLabel)) {
        std::string folder = line.substr(std::string_view(kLivePagesLabel).size());
        if (folder.ends_with('\r')) {
            folder.pop_back();
        }
        settings.livePagesFolder = folder;
    }
}

bool writeSettingsFile(const std::filesystem::path& path, const GameSettings& settings) {
    const std::string text = settingsFileText(settings);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    return saveFileSafely(path.string(), std::span<const uint8_t>(bytes, text.size())).ok();
}

std::filesystem::path userSettingsFile(const char* configHome, const char* home) {
    std::filesystem::path folder;
    if (configHome != nullptr && std::filesystem::path(configHome).is_absolute()) {
        folder = configHome;
    } else if (home != nullptr && *home != '\0') {
        folder = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return folder / kSettingsFolderName / kSettingsFileName;
}

void readUserSettings(const std::filesystem::path& userFile,
                      const std::filesystem::path& startFolderFile, GameSettings& settings) {
    std::error_code error;
    const bool userFileExists = std::filesystem::exists(userFile, error);
    readSettingsFile(userFileExists ? userFile : startFolderFile, settings);
}

bool writeChangedSettings(const std::filesystem::path& path, const GameSettings& settings) {
    GameSettings stored;
    readSettingsFile(path, stored);
    if (stored.soundOn == settings.soundOn && stored.hitToOn == settings.hitToOn &&
        stored.livePagesFolder == settings.livePagesFolder) {
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    return writeSettingsFile(path, settings);
}
