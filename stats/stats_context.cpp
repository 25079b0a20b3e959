/*
 * Keeps each table's rows and its name index in step. Callers get row numbers rather than
 * references, since appending a row may move the whole vector; a number holds until the rows are
 * reordered.
 */
#include "stats/stats_context.h"

namespace {

template <typename Row>
int findOrAdd(std::vector<Row>& rows, NameIndex& index, std::string_view name) {
    if (const int found = index.find(name); found >= 0) {
        return found;
    }
    const int added = static_cast<int>(rows.size());
    // The index takes the number the row will have once pushed, so nothing may be appended between
    // reading the size and the push_back below.
    index.add(name, added);
    Row row;
    setText(row.name, name);
    rows.push_back(row);
    return added;
}

} // namespace

void AddGameFile(StatsContext& context, const std::string& path) {
    context.gameFiles.push_back(path);
}

int FindOrAddBatting(StatsContext& context, std::string_view name) {
    return findOrAdd(context.batting, context.battingIndex, name);
}

int FindOrAddPitching(StatsContext& context, std::string_view name) {
    return findOrAdd(context.pitching, context.pitchingIndex, name);
}

int findBatting(const StatsContext& context, std::string_view name) {
    return context.battingIndex.find(name);
}

int findPitching(const StatsContext& context, std::string_view name) {
    return context.pitchingIndex.find(name);
}

// Must follow any reordering: the indexes map names to positions, and old positions would lead a
// lookup to another person's row.
void reindexRows(StatsContext& context) {
    // Two rows of one name cannot both be found; the first stays found.
    const auto reindex = [](NameIndex& index, const auto& rows) {
        index.clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string_view name = nameView(rows[i].name);
            if (index.find(name) < 0) {
                index.add(name, static_cast<int>(i));
            }
        }
    };
    reindex(context.battingIndex, context.batting);
    reindex(context.pitchingIndex, context.pitching);
}
