#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts on disk are single-byte Windows-1252, the code page the program's
// files were first written in. In memory outside the records, texts are UTF-8.

// Every byte has a character: the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of the same number,
// so the conversion can be undone exactly.
std::string utf8FromCp1252(std::string_view bytes);

// Empty when `utf8` is not valid UTF-8 or holds a character without a byte in
// Windows-1252; such a text is refused at entry.
std::optional<std::string> cp1252FromUtf8(std::string_view utf8);

bool isValidUtf8(std::string_view text);

// As cp1252FromUtf8, but a character without a byte becomes '?'. For texts
// the program makes itself, such as paths written into a file.
std::string cp1252FromUtf8Lossy(std::string_view utf8);
