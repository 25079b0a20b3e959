#pragma once

#include "data/file_result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// Reads the whole file at `path` into `bytes`. A file larger than `maxBytes`
// is refused before it is read: no file of the kind can be that long. `kind`
// names the kind in the reason ("game file"). Only a plain file is read: a
// folder, a pipe or a device is refused at once, without waiting on it, and
// running out of memory while reading is a refusal like any other.
FileResult readWholeFile(const std::string& path, std::size_t maxBytes, const std::string& kind,
                         std::vector<uint8_t>& bytes);

// Reads at most `count` bytes from the start of the file, refusing what is
// not a plain file as readWholeFile does.
FileResult readFileStart(const std::string& path, std::size_t count, const std::string& kind,
                         std::vector<uint8_t>& bytes);

// Replaces the file at `path` with `bytes` so that a failure at any point
// leaves the previous file as it was: the bytes go to a new file beside it,
// which takes the old one's permissions, is flushed, renamed over the target
// and flushed into its folder. A link the scorer saves to is saved through to
// the file it names; a read-only file is not replaced. What a save killed
// half-way left beside the file is removed by the next save of the same file.
//
// `SaveBy::Batch` is for a batch writing many files into one folder under
// names it makes itself. The file is still written beside and renamed over
// the target, so nobody sees a half-written file under its name, but:
// - a link already there under the name is replaced by the file, never
//   written through: the batch writes into its folder and nowhere else;
// - the flush to disk is left to one flushFolderToDisk call at the end of the
//   batch (every save a scorer makes flushes at once);
// - it does not look for what killed saves left beside its file, which would
//   read the whole folder once a file: the batch removes those once, with
//   removeSaveLeftovers, before its first save.
enum class SaveBy { Scorer, Batch };
FileResult saveFileSafely(const std::string& path, std::span<const uint8_t> bytes,
                          SaveBy by = SaveBy::Scorer);

// Writes `bytes` as the file at `path` that a scorer or a command line names
// for a printout, an export or any other file made for him. A plain file, or
// a new one, is saved as saveFileSafely saves it, so a failure keeps the old
// file and leaves nothing beside it. A device or a pipe named (/dev/stdout,
// a printer's FIFO) has nothing to rename over it: the bytes are written
// straight into it, every write and the close checked, so a device that is
// full still fails the write.
FileResult saveOutputFile(const std::string& path, std::span<const uint8_t> bytes);

// Removes what saves of the files `names` in `folder` killed half-way left
// there, as each save of one of them would, in one read of the folder.
void removeSaveLeftovers(const std::string& folder, const std::vector<std::string>& names);
// The same, asking for the names only when the folder holds what some save
// killed half-way left there: a batch that would have to read its input a
// first time to learn them reads it only then.
void removeSaveLeftovers(const std::string& folder,
                         const std::function<std::vector<std::string>()>& names);

// Flushes everything written into `folder` (its files and their names) to
// disk: the end of a batch of `SaveBy::Batch` saves. Until it has succeeded
// none of them is safe from a power cut.
FileResult flushFolderToDisk(const std::string& folder);
