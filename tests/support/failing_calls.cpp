// Stand-ins for fchmod and fsync that a test loads into a program with
// LD_PRELOAD: with KVB_FAILING_CALL set to "fchmod" or "fsync", that call
// fails with EIO on a plain file, as a failing disk makes it; folders and
// every other call go to the C library as usual. Built only with the tests.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/stat.h>

namespace {

bool failsOn(const char* call, int fd) {
    const char* chosen = std::getenv("KVB_FAILING_CALL");
    struct stat info {};
    return chosen != nullptr && std::strcmp(chosen, call) == 0 && ::fstat(fd, &info) == 0 &&
           S_ISREG(info.st_mode);
}

template <typename Call> Call libraryCall(const char* name) {
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fchmod(int fd, mode_t mode) {
    if (failsOn("fchmod", fd)) {
        errno = EIO;
        return -1;
    }
    static const auto call = libraryCall<int (*)(int, mode_t)>("fchmod");
    return call(fd, mode);
}

extern "C" int fsync(int fd) {
    if (failsOn("fsync", fd)) {
        errno = EIO;
        return -1;
    }
    static const auto call = libraryCall<int (*)(int)>("fsync");
    return call(fd);
}
