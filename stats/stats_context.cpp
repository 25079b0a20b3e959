#include "stats/stats_context.h"

namespace {

template <typename Row>
int findOrAdd(std::vector<Row>& rows, StatsContext::NameIndex& index, std::string_view name) {
    if (const auto found = index.find(name); found != index.end()) {
        return found->second;
    }
    const int added = static_cast<int>(rows.size());
    index.emplace(std::string(name), added);
    Row row;
    setText(row.name, name);
    rows.push_back(row);
    return added;
}

int find(const StatsContext::NameIndex& index, std::string_view name) {
    const auto found = index.find(name);
    return found == index.end() ? -1 : found->second;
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
    return find(context.battingIndex, name);
}

int findPitching(const StatsContext& context, std::string_view name) {
    return find(context.pitchingIndex, name);
}

void reindexRows(StatsContext& context) {
    context.battingIndex.clear();
    context.pitchingIndex.clear();
    for (std::size_t i = 0; i < context.batting.size(); ++i) {
        context.battingIndex.emplace(textOf(context.batting[i].name), static_cast<int>(i));
    }
    for (std::size_t i = 0; i < context.pitching.size(); ++i) {
        context.pitchingIndex.emplace(textOf(context.pitching[i].name), static_cast<int>(i));
    }
}
