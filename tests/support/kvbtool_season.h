#pragma once

// What the kvbtool tests of scored games share: kvbtool run in a folder of
// the test's own, the two whole games of the season tests scored into it,
// and the rows of a JSON table checked against figures counted by hand.

#include "support/command_run.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

class KvbtoolFolder {
public:
    CommandRun kvbtool(const std::string& arguments) const {
        return runCommand(std::string(KVBTOOL) + " " + arguments, m_folder.file("stderr.txt"));
    }
    // kvbtool, failing the test when it fails.
    void run(const std::string& arguments) const {
        const auto result = kvbtool(arguments);
        EXPECT_EQ(result.status, 0) << arguments << "\n" << result.err;
    }
    std::string file(const std::string& name) const { return m_folder.file(name); }
    const std::filesystem::path& path() const { return m_folder.path(); }

    // River Hawks at Harbor Cats (7-6 Cats, the nine-inning scripts) and
    // Harbor Cats at River Hawks (2-1 Hawks), scored with kvbtool score into
    // gameA() and gameB(); newgame's options (a date) for each.
    void scoreTwoGames(const std::string& firstOptions = "",
                       const std::string& secondOptions = "") const {
        const std::string scripts = std::string(KVB_TEST_FIXTURES) + "/scripts/";
        run("import " + scripts + "hawks.txt " + file("hawks.tem"));
        run("import " + scripts + "cats.txt " + file("cats.tem"));
        run("newgame " + firstOptions + " --visitor " + file("hawks.tem") + " --home " +
            file("cats.tem") + " " + gameA());
        run("score --no-hit-to " + gameA() + " " + scripts + "nine_innings_first_half.txt");
        run("score --no-hit-to " + gameA() + " " + scripts + "nine_innings_second_half.txt");
        run("newgame " + secondOptions + " --visitor " + file("cats.tem") + " --home " +
            file("hawks.tem") + " " + gameB());
        run("score --no-hit-to " + gameB() + " " + scripts + "cats_at_hawks.txt");
    }
    std::string gameA() const { return file("hawks_at_cats.gam"); }
    std::string gameB() const { return file("cats_at_hawks.gam"); }

private:
    TemporaryFolder m_folder;
};

// The row of `table` named `name`; a failure, and an empty row, when none is.
inline const nlohmann::json& rowNamed(const nlohmann::json& table, const std::string& name) {
    for (const nlohmann::json& entry : table) {
        if (entry["name"] == name) {
            return entry;
        }
    }
    static const nlohmann::json none = nlohmann::json::object();
    ADD_FAILURE() << "no row for " << name;
    return none;
}

// A box-score line: the counters named, as scored by hand.
using Figures = std::map<std::string, int>;

inline void expectFigures(const nlohmann::json& table,
                          const std::map<std::string, Figures>& lines) {
    for (const auto& [name, figures] : lines) {
        const nlohmann::json& entry = rowNamed(table, name);
        for (const auto& [column, value] : figures) {
            EXPECT_EQ(entry.value(column, -1), value) << name << " " << column;
        }
    }
}
