/*
 * Takes the first absolute path that the environment or the user database offers, and falls back
 * on the root folder when neither does.
 */
#include "setup/home_folder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && std::filesystem::path(home).is_absolute()) {
        return home;
    }
    const passwd* user = ::getpwuid(::getuid());
    if (user != nullptr && user->pw_dir != nullptr &&
        std::filesystem::path(user->pw_dir).is_absolute()) {
        return user->pw_dir;
    }
    return "/";
}
