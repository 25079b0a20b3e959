#pragma once

#include <optional>
#include <string>
#include <string_view>

// What `kvbtool --help` and `kvbtool COMMAND --help` print on standard
// output, and `--version`.

// The usage of every subcommand, and how to ask for more.
std::string toolUsage();

// One subcommand's usage, what it does and its options; empty for a word
// that is not a subcommand.
std::optional<std::string> commandUsage(std::string_view command);

// "kvbtool 1.0": the name and the version of the build.
std::string toolVersion();
