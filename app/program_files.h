#pragma once

#include <filesystem>
#include <string_view>

// Where the program's own files (kvb.wav, kvb.hlp) lie. A folder installed by
// setup, and the build folder, keep them beside the program; an installation
// by the GNU folder names keeps them in a data folder of their own, reached
// from the program's folder by dataFromProgram (`../share/kvb`). Beside the
// program wins, so a copied folder never picks up another installation's
// files; when the file is in neither place the path beside the program is
// returned, and opening it fails as it always did.
std::filesystem::path programFile(const std::filesystem::path& programDirectory,
                                  const std::filesystem::path& dataFromProgram,
                                  std::string_view name);
