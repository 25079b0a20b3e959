#pragma once

// Memory that runs out where nothing handles it ends the program with one
// line on standard error ("kvb: not enough memory; the program stops.") and
// exit status 1, instead of an abort and its core dump. Reading files and
// appending at-bats handle it themselves and go on.
void endOnUnhandledOutOfMemory(const char* program);
