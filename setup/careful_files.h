#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

// How setup touches files that others may have prepared: a distribution
// folder from another league, a destination or menu folder that already
// holds something. It reads only regular files and never waits on a FIFO or
// device, it follows no link it is handed, and it writes a file only under a
// temporary name beside it, renamed over the final name once every write and
// the close have succeeded, so a link there is replaced, not written through.

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
    int fd() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Hands the descriptor over to the caller, who closes it.
    int release();
    // False (with errno set) when the system reports an error on closing,
    // as it may for a write that failed late.
    bool close();

private:
    int m_fd;
};

// Opens `path` for reading when it is a regular file and not a link: -1 with
// errno set otherwise (ELOOP for a link, EINVAL for anything that is not a
// regular file). A FIFO is opened without waiting for a writer and refused.
int openRegularFile(const std::filesystem::path& path);

// A file being written in place of `destination`. It is created beside it
// under a temporary name that setup recognises as its own; commit() renames
// it over `destination`. Destroyed without a commit, or when the commit
// fails, it removes the temporary file and leaves `destination` as it was.
class ReplacementFile {
public:
    // `mode` as for open(2), the umask applied.
    ReplacementFile(std::filesystem::path destination, mode_t mode);
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();

    // False when the temporary file could not be made; error() says why.
    bool valid() const { return m_file.valid(); }
    int fd() const { return m_file.fd(); }
    // The errno of the first failure, 0 while there was none.
    int error() const { return m_error; }

    // Writes all of `bytes`; false (and error() set) when a write fails.
    bool write(const char* bytes, std::size_t size);
    // Closes the file and renames it over the destination. False when a
    // write before, the close or the rename failed; error() says why.
    bool commit();

private:
    std::filesystem::path m_destination;
    std::filesystem::path m_temporary;
    Descriptor m_file;
    int m_error = 0;
    bool m_committed = false;
};

// Writes `text` to `path` through a ReplacementFile: 0, or the errno of the
// failure (nothing then changed at `path`).
int replaceFileContents(const std::filesystem::path& path, const std::string& text);

// Removes the temporary files that a setup killed while writing left in
// `folder`: its own names, of a process that no longer runs.
void removeLeftoverTemporaries(const std::filesystem::path& folder);

// The system's reason for `error`, as strerror gives it.
std::string systemReason(int error);

// Why openRegularFile failed with `error`, in words for the person: a link
// and what is not a regular file are named so, any other failure by the
// system's reason.
std::string unreadableReason(int error);
