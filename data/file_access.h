#pragma once

#include "data/file_result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Reads the whole file at `path` into `bytes`. A file larger than `maxBytes`
// is refused: no file of the kind can be that long. `kind` names the kind in
// the reason ("game file").
FileResult readWholeFile(const std::string& path, std::size_t maxBytes, const std::string& kind,
                         std::vector<uint8_t>& bytes);

// Reads at most `count` bytes from the start of the file.
FileResult readFileStart(const std::string& path, std::size_t count, std::vector<uint8_t>& bytes);

// Replaces the file at `path` with `bytes` so that a failure at any point
// leaves the previous file as it was: the bytes go to a new file beside it,
// which is flushed and then renamed over the target.
FileResult saveFileSafely(const std::string& path, std::span<const uint8_t> bytes);
