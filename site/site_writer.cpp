/*
 * Brings a folder into line with a set of pages: it makes the folder, clears save leftovers under
 * the pages' names, then compares each page with the file on disk and saves those that differ. A
 * page that fails is reported and the others still go through. Only a folder that cannot be made
 * ends the work early.
 */
#include "site/site_writer.h"

#include "data/file_access.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The bytes of the regular file at `path`, or nothing: a link or anything
// else under a page's name is never read as the page.
bool holds(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    // symlink_status looks at the link itself, not its target. Comparing sizes first spares
    // reading a file that must differ.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)) ||
        std::filesystem::file_size(path, error) != bytes.size()) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string there((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return there == bytes;
}

} // namespace

SiteWritten writeSitePages(const std::string& folder, const SitePages& pages) {
    SiteWritten result;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        result.failures.push_back("Could not make the folder " + folder + ": " + error.message() +
                                  ".");
        return result;
    }
    std::vector<std::string> names;
    for (const auto& [name, bytes] : pages) {
        names.push_back(name);
    }
    removeSaveLeftovers(folder, names);
    for (const auto& [name, bytes] : pages) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        if (holds(path, bytes)) {
            ++result.unchanged;
            continue;
        }
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
        if (const auto saved = saveFileSafely(path.string(), {data, bytes.size()}, SaveBy::Batch);
            !saved) {
            result.failures.push_back(saved.reason());
            continue;
        }
        ++result.written;
    }
    // One flush serves the whole batch; if it fails, the reason is reported but the pages still
    // count as written.
    if (result.written > 0) {
        if (const auto flushed = flushFolderToDisk(folder); !flushed) {
            result.failures.push_back(flushed.reason());
        }
    }
    return result;
}
