#pragma once

#include "stats/stats_context.h"

#include <string>

// The shown table as comma-separated text: the header line, then one line a
// row in the present order, TEAM TOTALS last. Lines are separated by CR LF
// and the text ends without a line break. A name holding a comma or a double
// quote is quoted as CSV quotes it, so its line keeps its columns.
std::string exportText(const StatsContext& context);

// The chosen file name, with ".txt" added when it has no '.'.
std::string exportPath(const std::string& chosen);

// How the text goes into an existing file.
enum class ExportMode { Create, Append, Overwrite };

// Writes `text`; on Append one line break goes before it, after the text the
// file held. The file is replaced whole, as a saved game is (a device or a
// pipe is written straight): false when it cannot be written, and then any
// old file is as it was and nothing is left beside it.
bool writeExport(const std::string& path, const std::string& text, ExportMode mode);
