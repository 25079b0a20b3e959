#include "data/file_access.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string systemError(int error) {
    return std::strerror(error);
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

// Reads until `limit` bytes or the end of the file, whichever comes first.
FileResult readUpTo(const std::string& path, std::size_t limit, std::vector<uint8_t>& bytes) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        return openFailure(path, errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return FileResult::failure(FileResult::Status::CannotOpen,
                                   "The file " + path + " cannot be opened: it is not a file.");
    }
    std::vector<uint8_t> content;
    content.reserve(std::min<std::size_t>(limit, static_cast<std::size_t>(info.st_size)));
    std::array<uint8_t, 65536> chunk{};
    while (content.size() < limit) {
        const std::size_t wanted = std::min(chunk.size(), limit - content.size());
        const ssize_t got = ::read(file.get(), chunk.data(), wanted);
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
        content.insert(content.end(), chunk.begin(), chunk.begin() + got);
    }
    bytes = std::move(content);
    return FileResult::success();
}

} // namespace

FileResult readWholeFile(const std::string& path, std::size_t maxBytes, const std::string& kind,
                         std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> content;
    auto result = readUpTo(path, maxBytes + 1, content);
    if (!result) {
        return result;
    }
    if (content.size() > maxBytes) {
        return FileResult::failure(FileResult::Status::Refused,
                                   "The file " + path + " is too large to be a " + kind + ".");
    }
    bytes = std::move(content);
    return FileResult::success();
}

FileResult readFileStart(const std::string& path, std::size_t count, std::vector<uint8_t>& bytes) {
    return readUpTo(path, count, bytes);
}

FileResult saveFileSafely(const std::string& path, std::span<const uint8_t> bytes) {
    const auto failed = [&path](const std::string& why) {
        return FileResult::failure(FileResult::Status::WriteFailed,
                                   "Could not save " + path + ": " + why + ".");
    };

    // The new file takes the old one's permissions; a first save gets the
    // usual ones for a new file.
    struct stat target {};
    const bool targetExists = ::stat(path.c_str(), &target) == 0;
    if (targetExists && !S_ISREG(target.st_mode)) {
        return failed("it is not a file");
    }

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = path + ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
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

    if (targetExists) {
        ::fchmod(file.get(), target.st_mode & 07777);
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(file.get(), bytes.data() + written, bytes.size() - written);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return abandon(errno);
        }
        written += static_cast<std::size_t>(put);
    }
    if (::fsync(file.get()) != 0) {
        return abandon(errno);
    }
    if (!file.close()) {
        return abandon(errno);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return abandon(errno);
    }
    return FileResult::success();
}
