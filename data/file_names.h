#pragma once

#include <string>
#include <string_view>
#include <vector>

// A path typed without an extension gains `extension` (".tem", ".gam"); a
// name that has a '.' anywhere is used as typed, whatever its extension. Only
// the file's own name counts: folders with a '.' in their names are common.
std::string withDefaultExtension(std::string_view path, std::string_view extension);

// The paths in their order, each file once: a path naming a file an earlier
// one named (the same path again or written another way, a link to it,
// another name of the same file) is left out. A path that names no file
// stays, for whoever reads it to report.
std::vector<std::string> eachFileOnce(const std::vector<std::string>& paths);

// What a file holds, told by its extension (".gam", ".tem", in any case), as
// the desktop's file types tell it.
enum class FileKind { Game, Team, Other };
FileKind kindOfFileName(std::string_view path);
