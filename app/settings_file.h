#pragma once

#include "app/game_settings.h"

#include <filesystem>
#include <string>

// kvbopt.ini: the user's two options as two text lines,
//   "Sound is: %d\n"
//   "Hit to:   %d\n"   (three blanks after the colon)
// kept in the directory the program was started from.
inline constexpr const char* kSettingsFileName = "kvbopt.ini";

// The exact bytes of the file for `settings`.
std::string settingsFileText(const GameSettings& settings);

// Reads the file into `settings`. A missing or unreadable file, or a line that
// does not carry its number, leaves the value as it was. Any number other than
// 0 counts as on.
void readSettingsFile(const std::filesystem::path& path, GameSettings& settings);

// Replaces the file with both lines; false when it cannot be written, which
// the program passes over silently (the options then keep their old values
// on the next start).
bool writeSettingsFile(const std::filesystem::path& path, const GameSettings& settings);
