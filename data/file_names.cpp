/*
 * Works on file paths: fills in a missing extension, drops paths that reach a file already listed,
 * and tells a file's kind from its extension. Only the duplicate check asks the file system; the
 * others look at the text alone.
 */
#include "data/file_names.h"

#include <cctype>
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
        // A failed stat short-circuits before the insert, so a missing path is kept even when it
        // is repeated.
        if (::stat(path.c_str(), &info) != 0 || seen.insert({info.st_dev, info.st_ino}).second) {
            once.push_back(path);
        }
    }
    return once;
}

FileKind kindOfFileName(std::string_view path) {
    // Searching for either character stops a folder's dot from counting: "a.gam/b" finds the slash
    // and is Other.
    const auto dot = path.find_last_of("./");
    if (dot == std::string_view::npos || path[dot] != '.') {
        return FileKind::Other;
    }
    std::string extension(path.substr(dot + 1));
    for (char& letter : extension) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    if (extension == "gam") {
        return FileKind::Game;
    }
    return extension == "tem" ? FileKind::Team : FileKind::Other;
}
