#include "setup/careful_files.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Temporary files are named ".quorvel-setup-PID-N": the process that writes
// them and a number of its own.
constexpr std::string_view kTemporaryPrefix = ".quorvel-setup-";

// The process id in a name setup gives its temporary files; 0 for any other name.
pid_t writerOf(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix)) {
        return 0;
    }
    name.remove_prefix(kTemporaryPrefix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash + 1 == name.size()) {
        return 0;
    }
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
    if (error != std::errc() || end != name.data() + dash || pid <= 0) {
        return 0;
    }
    unsigned long number = 0;
    const auto [numberEnd, numberError] =
        std::from_chars(name.data() + dash + 1, name.data() + name.size(), number);
    return numberError == std::errc() && numberEnd == name.data() + name.size() ? pid : 0;
}

// Creates a file of a name nothing else uses beside `destination`. The
// destination's own name is left out of it: it may already be as long as a
// name can be.
int createTemporaryBeside(const fs::path& destination, mode_t mode, fs::path& temporary) {
    const std::string stem = std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = destination.parent_path() / (stem + std::to_string(attempt));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

} // namespace

Descriptor::~Descriptor() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

int Descriptor::release() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

bool Descriptor::close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
}

int openRegularFile(const fs::path& path) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused
    // below. For a regular file the flag changes nothing, but it is cleared.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.valid() || ::fstat(file.fd(), &status) != 0) {
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    const int flags = ::fcntl(file.fd(), F_GETFL);
    if (flags < 0 || ::fcntl(file.fd(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return -1;
    }
    return file.release();
}

ReplacementFile::ReplacementFile(fs::path destination, mode_t mode)
    : m_destination(std::move(destination)),
      m_file(createTemporaryBeside(m_destination, mode, m_temporary)) {
    if (!m_file.valid()) {
        m_error = errno;
        m_temporary.clear();
    }
}

ReplacementFile::~ReplacementFile() {
    if (!m_committed && !m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
    }
}

bool ReplacementFile::write(const char* bytes, std::size_t size) {
    while (size > 0 && m_error == 0) {
        const ssize_t put = ::write(m_file.fd(), bytes, size);
        if (put < 0) {
            if (errno != EINTR) {
                m_error = errno;
            }
            continue;
        }
        bytes += put;
        size -= static_cast<std::size_t>(put);
    }
    return m_error == 0;
}

bool ReplacementFile::commit() {
    if (!m_file.valid() || m_error != 0) {
        return false;
    }
    if (!m_file.close() || ::rename(m_temporary.c_str(), m_destination.c_str()) != 0) {
        m_error = errno;
        return false;
    }
    m_committed = true;
    return true;
}

int replaceFileContents(const fs::path& path, const std::string& text) {
    ReplacementFile file(path, 0666);
    if (file.valid() && file.write(text.data(), text.size()) && file.commit()) {
        return 0;
    }
    return file.error();
}

void removeLeftoverTemporaries(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const pid_t writer = writerOf(entry->path().filename().native());
        // A writer that still runs may be a setup beside this one.
        std::error_code statusError;
        if (writer != 0 && writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH &&
            entry->symlink_status(statusError).type() == fs::file_type::regular) {
            ::unlink(entry->path().c_str());
        }
    }
}

std::string systemReason(int error) {
    return std::strerror(error);
}

std::string unreadableReason(int error) {
    switch (error) {
    case ELOOP:
        return "a link, not a file of its own folder";
    case EINVAL:
        return "not a regular file";
    default:
        return systemReason(error);
    }
}
