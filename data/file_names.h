#pragma once

#include <string>
#include <string_view>

// A path typed without an extension gains `extension` (".tem", ".gam"); a
// name that has a '.' anywhere is used as typed, whatever its extension. Only
// the file's own name counts: folders with a '.' in their names are common.
std::string withDefaultExtension(std::string_view path, std::string_view extension);
