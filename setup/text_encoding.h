#pragma once

#include <string>

// setup.inf may come from a system that writes its texts in Latin-1 rather
// than UTF-8. Returns `bytes` as UTF-8: valid UTF-8 as it is, and every byte
// that is not part of a valid UTF-8 character taken as a Latin-1 character.
std::string utf8Text(const std::string& bytes);
