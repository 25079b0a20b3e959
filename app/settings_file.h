#pragma once

#include "data/game_settings.h"

#include <filesystem>
#include <string>

// kvbopt.ini: the user's options as text lines,
//   "Sound is: %d\n"
//   "Hit to:   %d\n"   (three blanks after the colon)
//   "Live pages: FOLDER\n"   (only while live pages are on)
// kept in the user's configuration folder (userSettingsFile). A file without
// the third line, as every earlier version wrote it, has live pages off.
inline constexpr const char* kSettingsFileName = "kvbopt.ini";

// The program's folder under the user's configuration folder.
inline constexpr const char* kSettingsFolderName = "kestrova";

// The user's kvbopt.ini, given the values of XDG_CONFIG_HOME and HOME (null
// when unset): XDG_CONFIG_HOME/kestrova/kvbopt.ini when XDG_CONFIG_HOME is an
// absolute path (freedesktop ignores a relative one), else
// HOME/.config/kestrova/kvbopt.ini; empty when neither can be used.
std::filesystem::path userSettingsFile(const char* configHome, const char* home);

// The exact bytes of the file for `settings`.
std::string settingsFileText(const GameSettings& settings);

// Reads the file into `settings`. A missing or unreadable file, or a line that
// does not carry its number, leaves the value as it was. Any number other than
// 0 counts as on.
void readSettingsFile(const std::filesystem::path& path, GameSettings& settings);

// Replaces the file with its lines; false when it cannot be written, which
// the program passes over silently (the options then keep their old values
// on the next start).
bool writeSettingsFile(const std::filesystem::path& path, const GameSettings& settings);

// The options at start-up: from the user's file, or, while there is none,
// from `startFolderFile`, the kvbopt.ini that earlier versions kept in the
// folder the program was started from.
void readUserSettings(const std::filesystem::path& userFile,
                      const std::filesystem::path& startFolderFile, GameSettings& settings);

// Writes `settings` into `path`, making its folder, only when they differ
// from what the file holds (a missing file holds sound and "Hit To" on and
// no live pages), so a run
// that changed nothing writes nothing. False when a write was needed and
// failed.
bool writeChangedSettings(const std::filesystem::path& path, const GameSettings& settings);
