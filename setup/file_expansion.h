#pragma once

#include "setup/copy_codes.h"

#include <cstdint>
#include <filesystem>
#include <optional>

// The outcome of copying one file: the bytes written, or why nothing was,
// with the errno behind it when the system gave one (0 for damaged data).
struct CopyResult {
    std::uint64_t bytesWritten = 0;
    std::optional<CopyCode> failure;
    int systemError = 0;
};

// Copies `source` to `destination`, expanding it when it is a compressed
// distribution file (one that begins with the bytes "SZDD"), unchanged
// otherwise. The source must be a regular file, not a link (SourceNotValid).
// The copy is written to a temporary file beside the destination
// and renamed over it only when complete, so a failed copy leaves nothing
// under the destination name and an earlier file of that name as it was. A
// compressed file that expands to fewer bytes than its header states is
// corrupt (SourceFormat). The destination takes the source's permission bits,
// as the umask allows, so an executable stays one.
CopyResult copyExpanding(const std::filesystem::path& source,
                         const std::filesystem::path& destination);
