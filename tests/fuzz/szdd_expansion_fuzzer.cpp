#include "setup/file_expansion.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// Any bytes as a distribution file: the copy expands it, copies it unchanged
// (when it is not compressed) or refuses it, and a refused copy leaves nothing
// in the destination folder. Files go into $KVB_FUZZ_DIR (default /tmp).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path folder = [] {
        const char* base = std::getenv("KVB_FUZZ_DIR");
        const fs::path made = fs::path(base != nullptr ? base : "/tmp") /
                              ("kvb-szdd-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(made / "out");
        return made;
    }();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const fs::path source = folder / "kvb.wa_";
    const fs::path destination = folder / "out" / "kvb.wav";
    {
        std::ofstream out(source, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    const CopyResult result = copyExpanding(source, destination);
    std::error_code error;
    const bool sound = result.failure
                           ? fs::is_empty(folder / "out", error) && result.bytesWritten == 0
                           : fs::file_size(destination, error) == result.bytesWritten &&
                                 (bytes.starts_with("SZDD") || contentsOf(destination) == bytes);
    if (!sound) {
        std::fprintf(stderr, "copy %s, %llu bytes written\n", result.failure ? "failed" : "done",
                     static_cast<unsigned long long>(result.bytesWritten));
        std::abort();
    }
    fs::remove(destination, error);
    return 0;
}
