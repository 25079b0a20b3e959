#pragma once

#include <filesystem>

// The user's home folder: $HOME, else the one the user database names, else
// the root folder. Never a relative path, so nothing lands in whatever folder
// setup was started in.
std::filesystem::path homeFolder();
