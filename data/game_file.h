#pragma once

#include "data/file_access.h"
#include "data/file_result.h"
#include "data/game_document.h"
#include "data/program_state.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A game file (".gam"): the game header, both teams as in a team file, and,
// when the writer was scoring the game (the state flag), the whole scoring
// state behind them.

// What a game file holds beyond the document itself: the state flag and the
// scoring position of the program that wrote it.
struct GameFileContents {
    GameDocument document;
    int16_t stateFlag = 0;
    ProgramState state;
    int16_t visitorIndex = 0;
    int16_t homeIndex = 0;
};

// The file's bytes for `document`, with the flag and scoring state taken from
// the program-wide `values`.
std::vector<uint8_t> encodeGameFile(const GameDocument& document, const ProgramValues& values);

// Decodes `bytes` on top of a copy of `base`, which supplies what the file
// leaves out (a team's fileName that is already set, the pitchers when the
// visitors have no at-bats, the scoring state of a file without one).
FileResult decodeGameFile(std::span<const uint8_t> bytes, const std::string& path,
                          const GameDocument& base, GameFileContents& contents);

// Reads the game at `path` into `document`. With `adoptState` (only the Edit
// Game command) the saved inning, half, outs and at-bat indexes become the
// program-wide scoring position; otherwise nothing program-wide changes. When
// the file cannot be opened only the document's fileName changes; when it is
// refused, nothing does.
FileResult readGameFile(GameDocument& document, const std::string& path, bool adoptState,
                        ProgramValues& values);

// The game at `path` in a document of its own, as the statistics read their
// games: nothing program-wide changes. Nothing when the file cannot be read.
std::optional<GameDocument> readGameAlone(const std::string& path);

// Writes `document` to `path` safely; `document.fileName` becomes `path` even
// when the write fails. On failure the previous file stays as it was.
// `by` is `SaveBy::Batch` only for a batch that names its files itself and
// flushes its folder at the end (see saveFileSafely).
FileResult writeGameFile(GameDocument& document, const std::string& path,
                         const ProgramValues& values, SaveBy by = SaveBy::Scorer);

// Reads only the game header, as the game lists do.
FileResult readGameHeader(const std::string& path, GameInfo& info);

// The largest file that can be a game file, with every count at its limit.
inline constexpr std::size_t kMaxGameFileSize = 64u * 1024u * 1024u;
