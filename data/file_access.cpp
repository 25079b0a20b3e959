#include "data/file_access.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <new>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// strerror_r: saves may run on several threads at once, and strerror may
// hand every caller the same buffer.
std::string systemError(int error) {
    std::array<char, 256> buffer{};
    return ::strerror_r(error, buffer.data(), buffer.size());
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int get() const { return m_fd; }
    // Closes now so that a failing close can be reported.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

FileResult openFailure(const std::string& path, int error) {
    if (error == ENOENT) {
        return FileResult::failure(FileResult::Status::Missing,
                                   "The file " + path + " does not exist.");
    }
    return FileResult::failure(FileResult::Status::CannotOpen,
                               "The file " + path + " cannot be opened: " + systemError(error) +
                                   ".");
}

// Only a plain file is read: a folder, a pipe or a device is refused before
// anything waits on it.
FileResult plainFileCheck(const std::string& path, const struct stat& info,
                          const std::string& kind) {
    if (S_ISDIR(info.st_mode)) {
        return FileResult::failure(FileResult::Status::CannotOpen,
                                   path + " is a folder, not a " + kind + ".");
    }
    if (!S_ISREG(info.st_mode)) {
        return FileResult::failure(FileResult::Status::CannotOpen,
                                   path + " is a pipe or a device, not a " + kind + ".");
    }
    return FileResult::success();
}

FileResult tooLarge(const std::string& path, const std::string& kind) {
    return FileResult::failure(FileResult::Status::Refused,
                               "The file " + path + " is too large to be a " + kind + ".");
}

// Reads until `limit` bytes or the end of the file, whichever comes first.
// A file larger than `largest` is refused before it is read.
FileResult readUpTo(const std::string& path, std::size_t limit, std::size_t largest,
                    const std::string& kind, std::vector<uint8_t>& bytes) {
    // Without O_NONBLOCK, opening a pipe nobody writes to would wait forever.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) {
        return openFailure(path, errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return openFailure(path, errno);
    }
    if (auto refused = plainFileCheck(path, info, kind); !refused) {
        return refused;
    }
    if (static_cast<uint64_t>(info.st_size) > largest) {
        return tooLarge(path, kind);
    }
    // Read straight into the result, with room for one byte more than the
    // file had, so that the usual file takes one read and one more to see
    // its end; a file that grows meanwhile is read on to `limit`.
    std::vector<uint8_t> content;
    std::size_t filled = 0;
    try {
        content.resize(std::min<std::size_t>(limit, static_cast<std::size_t>(info.st_size) + 1));
        while (filled < limit) {
            if (filled == content.size()) {
                content.resize(std::min(limit, filled + std::max<std::size_t>(filled, 65536)));
            }
            const ssize_t got =
                ::read(file.get(), content.data() + filled, content.size() - filled);
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return FileResult::failure(FileResult::Status::CannotOpen,
                                           "The file " + path +
                                               " cannot be read: " + systemError(errno) + ".");
            }
            if (got == 0) {
                break;
            }
            filled += static_cast<std::size_t>(got);
        }
    } catch (const std::bad_alloc&) {
        return FileResult::failure(FileResult::Status::CannotOpen,
                                   "There is not enough memory to read " + path + ".");
    }
    content.resize(filled);
    bytes = std::move(content);
    return FileResult::success();
}

// 64-bit FNV-1a, to give each game's temporary file a short name of its own.
std::string nameHash(const std::string& name) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    static const char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = digits[hash & 15];
        hash >>= 4;
    }
    return text;
}

struct SavePlace {
    std::string folder; // "." for a bare name
    std::string name;
};

SavePlace placeOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// A link is saved through: the file it finally names is replaced, the link
// stays. A link to nowhere names the file the save makes.
std::string throughLinks(const std::string& path) {
    std::string target = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return target;
        }
        std::array<char, 4096> link{};
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size() - 1);
        if (length < 0) {
            return target;
        }
        std::string next(link.data(), static_cast<std::size_t>(length));
        if (!next.starts_with('/')) {
            next = placeOf(target).folder + "/" + next;
        }
        target = next;
    }
    return target;
}

// Temporary files are named ".~<hash of the game's name>-<process>-<try>.kvbsave":
// short enough beside any name the system allows, and findable by the next
// save of the same file.
std::string temporaryPrefix(const SavePlace& place) {
    return ".~" + nameHash(place.name) + "-";
}
constexpr const char* kTemporarySuffix = ".kvbsave";

// Removes what saves of these files killed half-way left behind: temporary
// files of processes that no longer run. One read of the folder serves every
// file named.
void removeLeftovers(const std::string& folderPath, const std::set<std::string>& prefixes) {
    DIR* folder = ::opendir(folderPath.c_str());
    if (folder == nullptr) {
        return;
    }
    // Every prefix is as long: the hash is of a fixed width.
    const std::size_t prefixLength = temporaryPrefix({}).size();
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.size() <= prefixLength || !name.ends_with(kTemporarySuffix) ||
            prefixes.count(name.substr(0, prefixLength)) == 0) {
            continue;
        }
        const long pid = std::strtol(name.c_str() + prefixLength, nullptr, 10);
        const bool running = pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        if (!running) {
            ::unlinkat(::dirfd(folder), name.c_str(), 0);
        }
    }
    ::closedir(folder);
}

// Writes every byte; the error of the write that failed, or 0.
int writeAll(int fd, std::span<const uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        written += static_cast<std::size_t>(put);
    }
    return 0;
}

} // namespace

FileResult readWholeFile(const std::string& path, std::size_t maxBytes, const std::string& kind,
                         std::vector<uint8_t>& bytes) {
    // A file larger than any of its kind is refused before it is read, and
    // one that grows past it while being read, after.
    std::vector<uint8_t> content;
    auto result = readUpTo(path, maxBytes + 1, maxBytes, kind, content);
    if (!result) {
        return result;
    }
    if (content.size() > maxBytes) {
        return tooLarge(path, kind);
    }
    bytes = std::move(content);
    return FileResult::success();
}

FileResult readFileStart(const std::string& path, std::size_t count, const std::string& kind,
                         std::vector<uint8_t>& bytes) {
    return readUpTo(path, count, std::numeric_limits<std::size_t>::max(), kind, bytes);
}

FileResult saveFileSafely(const std::string& path, std::span<const uint8_t> bytes, SaveBy by) {
    const auto failed = [&path](const std::string& why) {
        return FileResult::failure(FileResult::Status::WriteFailed,
                                   "Could not save " + path + ": " + why + ".");
    };

    const std::string target = by == SaveBy::Batch ? path : throughLinks(path);
    const SavePlace place = placeOf(target);
    // The new file takes the old one's permissions; a first save gets the
    // usual ones for a new file, as does a batch's save over a link.
    struct stat existing {};
    const bool targetExists = ::lstat(target.c_str(), &existing) == 0 && !S_ISLNK(existing.st_mode);
    if (targetExists && S_ISDIR(existing.st_mode)) {
        return failed("it is a folder");
    }
    if (targetExists && !S_ISREG(existing.st_mode)) {
        return failed("it is not a file");
    }
    // Checked on the bits rather than by access(): an administrator may
    // write anything, but a file marked read-only is meant to stay as it is.
    if (targetExists && (existing.st_mode & 0222) == 0) {
        return failed("the file is read-only");
    }

    if (by == SaveBy::Scorer) {
        removeLeftovers(place.folder, {temporaryPrefix(place)});
    }
    const std::string prefix =
        place.folder + "/" + temporaryPrefix(place) + std::to_string(::getpid()) + "-";
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = prefix + std::to_string(attempt) + kTemporarySuffix;
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return failed(systemError(errno));
        }
    }
    if (fd < 0) {
        return failed("no temporary file could be made beside it");
    }
    FileDescriptor file(fd);
    const auto abandon = [&temporary, &failed](int error) {
        ::unlink(temporary.c_str());
        return failed(systemError(error));
    };

    if (targetExists && ::fchmod(file.get(), existing.st_mode & 07777) != 0) {
        return abandon(errno);
    }
    if (const int error = writeAll(file.get(), bytes); error != 0) {
        return abandon(error);
    }
    if (by == SaveBy::Scorer && ::fsync(file.get()) != 0) {
        return abandon(errno);
    }
    if (!file.close()) {
        return abandon(errno);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return abandon(errno);
    }
    if (by == SaveBy::Batch) {
        return FileResult::success();
    }
    // The rename itself lives in the folder: flushed, the new file survives
    // a power cut.
    FileDescriptor folder(::open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0 || ::fsync(folder.get()) != 0) {
        const int error = errno;
        // Some file systems cannot flush a folder; the file is saved anyway.
        if (error != EINVAL && error != EROFS) {
            return failed("the folder could not be flushed: " + systemError(error));
        }
    }
    return FileResult::success();
}

FileResult saveOutputFile(const std::string& path, std::span<const uint8_t> bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) {
        return saveFileSafely(path, bytes);
    }
    const auto failed = [&path](int error) {
        return FileResult::failure(FileResult::Status::WriteFailed,
                                   "Could not save " + path + ": " + systemError(error) + ".");
    };
    // Opening a pipe waits for its reader, as writing to one does.
    FileDescriptor device(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (device.get() < 0) {
        return failed(errno);
    }
    if (const int error = writeAll(device.get(), bytes); error != 0) {
        return failed(error);
    }
    if (!device.close()) {
        return failed(errno);
    }
    return FileResult::success();
}

void removeSaveLeftovers(const std::string& folder, const std::vector<std::string>& names) {
    std::set<std::string> prefixes;
    for (const std::string& name : names) {
        prefixes.insert(temporaryPrefix({folder, name}));
    }
    removeLeftovers(folder, prefixes);
}

void removeSaveLeftovers(const std::string& folder,
                         const std::function<std::vector<std::string>()>& names) {
    DIR* opened = ::opendir(folder.c_str());
    if (opened == nullptr) {
        return;
    }
    bool leftovers = false;
    while (const dirent* entry = ::readdir(opened)) {
        const std::string name = entry->d_name;
        leftovers = leftovers || (name.starts_with(".~") && name.ends_with(kTemporarySuffix));
    }
    ::closedir(opened);
    if (leftovers) {
        removeSaveLeftovers(folder, names());
    }
}

FileResult flushFolderToDisk(const std::string& folder) {
    const auto failed = [&folder](const std::string& why) {
        return FileResult::failure(FileResult::Status::WriteFailed,
                                   "Could not flush " + folder + " to disk: " + why + ".");
    };
    FileDescriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.get() < 0) {
        return failed(systemError(errno));
    }
    // One flush of the folder's whole file system costs one wait for the
    // disk, where a flush a file would cost one each; it also reports a
    // write that failed on the way to the disk.
    if (::syncfs(opened.get()) != 0) {
        return failed(systemError(errno));
    }
    return FileResult::success();
}
