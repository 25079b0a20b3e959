/*
 * Picks one of two candidate paths by testing for a regular file; with the error code overload, a
 * failed test counts as not found instead of throwing.
 */
#include "app/program_files.h"

std::filesystem::path programFile(const std::filesystem::path& programDirectory,
                                  const std::filesystem::path& dataFromProgram,
                                  std::string_view name) {
    const std::filesystem::path beside = programDirectory / name;
    std::error_code error;
    if (std::filesystem::is_regular_file(beside, error) || dataFromProgram.empty()) {
        return beside;
    }
    const std::filesystem::path installed = programDirectory / dataFromProgram / name;
    // For example, /opt/bin with ../share/kvb becomes /opt/share/kvb/kvb.wav.
    return std::filesystem::is_regular_file(installed, error) ? installed.lexically_normal()
                                                              : beside;
}
