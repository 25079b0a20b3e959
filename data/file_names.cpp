#include "data/file_names.h"

#include <set>
#include <sys/stat.h>
#include <utility>

std::string withDefaultExtension(std::string_view path, std::string_view extension) {
    const auto slash = path.find_last_of('/');
    const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string result(path);
    if (name.find('.') == std::string_view::npos) {
        result += extension;
    }
    return result;
}

std::vector<std::string> eachFileOnce(const std::vector<std::string>& paths) {
    // A file is one file however it is reached: its device and its number
    // there, through any link.
    std::set<std::pair<dev_t, ino_t>> seen;
    std::vector<std::string> once;
    for (const std::string& path : paths) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 || seen.insert({info.st_dev, info.st_ino}).second) {
            once.push_back(path);
        }
    }
    return once;
}
