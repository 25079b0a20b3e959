/*
 * Searches for a dot only after the last '/', so "a.b/game" gains the extension while "a/.game"
 * does not.
 */
#include "data/file_names.h"

std::string withDefaultExtension(std::string_view path, std::string_view extension) {
    const auto slash = path.find_last_of('/');
    const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string result(path);
    if (name.find('.') == std::string_view::npos) {
        result += extension;
    }
    return result;
}
