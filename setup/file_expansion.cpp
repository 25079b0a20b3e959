#include "setup/file_expansion.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mspack.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::array<unsigned char, 8> kSzddMagic = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr std::size_t kSzddMarkSize = 4; // "SZDD"
constexpr std::size_t kSzddHeaderSize = 14;
constexpr std::size_t kSzddModeOffset = 8;
constexpr unsigned char kSzddLzssMode = 'A';

// A file descriptor closed when it goes out of scope, unless closed before
// (where the close itself may report a failed write).
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int fd() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // False (with errno set) when the system reports an error on closing.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// One side of a copy. Writes keep the errno of a failure, so a full disk can
// be told from other failures after libmspack has turned it into its own code.
struct Stream {
    int fd = -1;
    std::uint64_t written = 0;
    int writeError = 0;
};

Stream* streamOf(mspack_file* file) {
    return reinterpret_cast<Stream*>(file);
}

int readSome(int fd, void* buffer, std::size_t bytes) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, bytes);
        if (got >= 0 || errno != EINTR) {
            return static_cast<int>(got);
        }
    }
}

bool writeAll(Stream& stream, const char* data, std::size_t bytes) {
    while (bytes > 0) {
        const ssize_t put = ::write(stream.fd, data, bytes);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            stream.writeError = errno;
            return false;
        }
        data += put;
        bytes -= static_cast<std::size_t>(put);
        stream.written += static_cast<std::uint64_t>(put);
    }
    return true;
}

// libmspack names its files by the strings it is given and hands them back to
// `open`; we give it our own open streams, so nothing is opened behind our back.
mspack_file* streamOpen(mspack_system* /*system*/, const char* name, int /*mode*/) {
    return reinterpret_cast<mspack_file*>(const_cast<char*>(name));
}
void streamClose(mspack_file* /*file*/) {}
int streamRead(mspack_file* file, void* buffer, int bytes) {
    return readSome(streamOf(file)->fd, buffer, static_cast<std::size_t>(bytes));
}
int streamWrite(mspack_file* file, void* buffer, int bytes) {
    const bool done = writeAll(*streamOf(file), static_cast<const char*>(buffer),
                               static_cast<std::size_t>(bytes));
    return done ? bytes : -1;
}
int streamSeek(mspack_file* file, off_t offset, int mode) {
    const int whence = mode == MSPACK_SYS_SEEK_START ? SEEK_SET
                       : mode == MSPACK_SYS_SEEK_CUR ? SEEK_CUR
                                                     : SEEK_END;
    return ::lseek(streamOf(file)->fd, offset, whence) < 0 ? -1 : 0;
}
off_t streamTell(mspack_file* file) {
    return ::lseek(streamOf(file)->fd, 0, SEEK_CUR);
}
void streamMessage(mspack_file* /*file*/, const char* /*format*/, ...) {}
void* streamAlloc(mspack_system* /*system*/, std::size_t bytes) {
    return std::malloc(bytes);
}
void streamFree(void* memory) {
    std::free(memory);
}
void streamCopy(void* from, void* to, std::size_t bytes) {
    std::memmove(to, from, bytes);
}

mspack_system streamSystem = {streamOpen, streamClose, streamRead,    streamWrite,
                              streamSeek, streamTell,  streamMessage, streamAlloc,
                              streamFree, streamCopy,  nullptr};

CopyCode writeFailure(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? CopyCode::NoSpace
                                                                : CopyCode::DestinationNotValid;
}

CopyCode libraryFailure(int error, const Stream& out) {
    switch (error) {
    case MSPACK_ERR_WRITE:
        return writeFailure(out.writeError);
    case MSPACK_ERR_NOMEMORY:
        return CopyCode::NoMemory;
    case MSPACK_ERR_ARGS:
        return CopyCode::BadValue;
    default:
        // Reading, seeking and every kind of damaged data.
        return CopyCode::SourceFormat;
    }
}

std::optional<CopyCode> expand(Stream& in, Stream& out) {
    int selfTest = MSPACK_ERR_OK;
    MSPACK_SYS_SELFTEST(selfTest);
    if (selfTest != MSPACK_ERR_OK) {
        return CopyCode::BadHandle;
    }
    msszdd_decompressor* decompressor = mspack_create_szdd_decompressor(&streamSystem);
    if (decompressor == nullptr) {
        return CopyCode::NoMemory;
    }
    std::optional<CopyCode> failure;
    msszddd_header* header = decompressor->open(decompressor, reinterpret_cast<const char*>(&in));
    if (header == nullptr) {
        failure = libraryFailure(decompressor->last_error(decompressor), out);
    } else {
        const int error =
            decompressor->extract(decompressor, header, reinterpret_cast<const char*>(&out));
        if (error != MSPACK_ERR_OK) {
            failure = libraryFailure(error, out);
        } else if (out.written != static_cast<std::uint64_t>(header->length)) {
            failure = CopyCode::SourceFormat;
        }
        decompressor->close(decompressor, header);
    }
    mspack_destroy_szdd_decompressor(decompressor);
    return failure;
}

std::optional<CopyCode> copyUnchanged(Stream& in, Stream& out) {
    std::array<char, 65536> chunk{};
    for (;;) {
        const int got = readSome(in.fd, chunk.data(), chunk.size());
        if (got < 0) {
            return CopyCode::SourceFormat;
        }
        if (got == 0) {
            return std::nullopt;
        }
        if (!writeAll(out, chunk.data(), static_cast<std::size_t>(got))) {
            return writeFailure(out.writeError);
        }
    }
}

// What the first bytes say: plain, compressed, or a compressed file that
// cannot be expanded.
enum class Kind { Plain, Compressed, Damaged, UnknownAlgorithm };

Kind kindOf(int fd) {
    std::array<unsigned char, kSzddHeaderSize> header{};
    std::size_t got = 0;
    while (got < header.size()) {
        const ssize_t part =
            ::pread(fd, header.data() + got, header.size() - got, static_cast<off_t>(got));
        if (part < 0 && errno == EINTR) {
            continue;
        }
        if (part <= 0) {
            break;
        }
        got += static_cast<std::size_t>(part);
    }
    // "SZDD" marks a compressed file; one whose signature or header does not
    // go on as it must is damaged, not a plain file to copy as it is.
    if (got < kSzddMarkSize ||
        !std::equal(kSzddMagic.begin(), kSzddMagic.begin() + kSzddMarkSize, header.begin())) {
        return Kind::Plain;
    }
    if (got < header.size() || !std::equal(kSzddMagic.begin(), kSzddMagic.end(), header.begin())) {
        return Kind::Damaged;
    }
    return header[kSzddModeOffset] == kSzddLzssMode ? Kind::Compressed : Kind::UnknownAlgorithm;
}

// A name beside `destination` that nothing else uses, opened exclusively.
// It leaves out the destination's own name, which may already be as long as
// a name can be.
int createTemporary(const std::filesystem::path& destination, mode_t mode,
                    std::filesystem::path& temporary) {
    const std::string stem = ".setup-" + std::to_string(::getpid()) + "-";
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

CopyResult copyExpanding(const std::filesystem::path& source,
                         const std::filesystem::path& destination) {
    Descriptor input(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat sourceStatus {};
    if (!input.valid() || ::fstat(input.fd(), &sourceStatus) != 0 ||
        !S_ISREG(sourceStatus.st_mode)) {
        return {0, CopyCode::SourceNotValid};
    }
    const Kind kind = kindOf(input.fd());
    if (kind == Kind::Damaged) {
        return {0, CopyCode::SourceFormat};
    }
    if (kind == Kind::UnknownAlgorithm) {
        return {0, CopyCode::UnknownAlgorithm};
    }

    std::filesystem::path temporary;
    Descriptor output(createTemporary(destination, sourceStatus.st_mode & 0777, temporary));
    if (!output.valid()) {
        return {0, errno == ENOSPC || errno == EDQUOT ? CopyCode::NoSpace
                                                      : CopyCode::DestinationNotValid};
    }
    Stream in{input.fd(), 0, 0};
    Stream out{output.fd(), 0, 0};
    std::optional<CopyCode> failure =
        kind == Kind::Compressed ? expand(in, out) : copyUnchanged(in, out);
    if (!output.close() && !failure) {
        failure = writeFailure(errno);
    }
    if (!failure && ::rename(temporary.c_str(), destination.c_str()) != 0) {
        failure = CopyCode::DestinationNotValid;
    }
    if (failure) {
        ::unlink(temporary.c_str());
        return {0, failure};
    }
    return {out.written, std::nullopt};
}
