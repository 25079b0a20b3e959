#include "setup/file_expansion.h"

#include "setup/careful_files.h"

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
constexpr std::size_t kOutputBuffer = 65536;

// One side of a copy: the source, read directly, or the replacement of the
// destination, written through a buffer (libmspack hands over the expanded
// bytes one at a time). A failed write keeps its errno in the replacement, so
// a full disk can be told from other failures after libmspack has turned it
// into its own code.
struct Stream {
    int fd = -1;
    ReplacementFile* replacement = nullptr;
    std::string pending;
    std::uint64_t written = 0;
    int readError = 0;

    bool flush() {
        if (!replacement->write(pending.data(), pending.size())) {
            return false;
        }
        written += pending.size();
        pending.clear();
        return true;
    }
    bool put(const char* data, std::size_t bytes) {
        pending.append(data, bytes);
        return pending.size() < kOutputBuffer || flush();
    }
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

// libmspack names its files by the strings it is given and hands them back to
// `open`; we give it our own open streams, so nothing is opened behind our back.
mspack_file* streamOpen(mspack_system* /*system*/, const char* name, int /*mode*/) {
    return reinterpret_cast<mspack_file*>(const_cast<char*>(name));
}
void streamClose(mspack_file* /*file*/) {}
int streamRead(mspack_file* file, void* buffer, int bytes) {
    Stream& in = *streamOf(file);
    const int got = readSome(in.fd, buffer, static_cast<std::size_t>(bytes));
    if (got < 0) {
        in.readError = errno;
    }
    return got;
}
int streamWrite(mspack_file* file, void* buffer, int bytes) {
    const bool done =
        streamOf(file)->put(static_cast<const char*>(buffer), static_cast<std::size_t>(bytes));
    return done ? bytes : -1;
}
// Only the source is ever sought; the destination is written straight on.
int streamSeek(mspack_file* file, off_t offset, int mode) {
    const int whence = mode == MSPACK_SYS_SEEK_START ? SEEK_SET
                       : mode == MSPACK_SYS_SEEK_CUR ? SEEK_CUR
                                                     : SEEK_END;
    const Stream& stream = *streamOf(file);
    return stream.replacement != nullptr || ::lseek(stream.fd, offset, whence) < 0 ? -1 : 0;
}
off_t streamTell(mspack_file* file) {
    const Stream& stream = *streamOf(file);
    return stream.replacement != nullptr ? -1 : ::lseek(stream.fd, 0, SEEK_CUR);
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
        return writeFailure(out.replacement->error());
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
        } else if (!out.flush()) {
            failure = writeFailure(out.replacement->error());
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
            in.readError = errno;
            return CopyCode::SourceFormat;
        }
        if (got == 0 ? !out.flush() : !out.put(chunk.data(), static_cast<std::size_t>(got))) {
            return writeFailure(out.replacement->error());
        }
        if (got == 0) {
            return std::nullopt;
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

} // namespace

CopyResult copyExpanding(const std::filesystem::path& source,
                         const std::filesystem::path& destination) {
    Descriptor input(openRegularFile(source));
    struct stat sourceStatus {};
    if (!input.valid() || ::fstat(input.fd(), &sourceStatus) != 0) {
        return {0, CopyCode::SourceNotValid, errno};
    }
    const Kind kind = kindOf(input.fd());
    if (kind == Kind::Damaged) {
        return {0, CopyCode::SourceFormat};
    }
    if (kind == Kind::UnknownAlgorithm) {
        return {0, CopyCode::UnknownAlgorithm};
    }

    ReplacementFile output(destination, sourceStatus.st_mode & 0777);
    if (!output.valid()) {
        return {0, writeFailure(output.error()), output.error()};
    }
    Stream in;
    in.fd = input.fd();
    Stream out;
    out.replacement = &output;
    std::optional<CopyCode> failure =
        kind == Kind::Compressed ? expand(in, out) : copyUnchanged(in, out);
    if (!failure && !output.commit()) {
        failure = writeFailure(output.error());
    }
    if (failure) {
        return {0, failure, in.readError != 0 ? in.readError : output.error()};
    }
    return {out.written, std::nullopt};
}
