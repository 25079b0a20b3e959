/*
 * Checks that scoring mode swaps which menu commands are enabled, and that a command table runs a
 * handler only for a command that was connected.
 */
#include "kit/command_table.h"
#include "kit/menu_marks.h"
#include "tests/kit/fake_menu.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ScoringMenuState, EnablesTheInGameCommandsAndGraysNewAndEditGame) {
    FakeMenu menu;
    setScoringMenuState(menu, true);
    // An item never set also reads as enabled, so the loop alone could pass on untouched items;
    // the size shows that fifteen were set.
    EXPECT_EQ(menu.enabled.size(), 15u);
    for (const Command command : kScoringCommands) {
        EXPECT_TRUE(menu.isEnabled(command)) << commandNumber(command);
    }
    EXPECT_FALSE(menu.isEnabled(Command::NewGame));
    EXPECT_FALSE(menu.isEnabled(Command::EditGame));
    setScoringMenuState(menu, false);
    for (const Command command : kScoringCommands) {
        EXPECT_FALSE(menu.isEnabled(command)) << commandNumber(command);
    }
    EXPECT_TRUE(menu.isEnabled(Command::NewGame));
    EXPECT_TRUE(menu.isEnabled(Command::EditGame));
}

TEST(CommandTable, RunsOnlyConnectedCommands) {
    CommandTable table;
    std::vector<int> ran;
    EXPECT_FALSE(table.run(Command::NewTeam));
    EXPECT_FALSE(table.run(4711));
    table.connect(Command::NewTeam, [&] { ran.push_back(1); });
    EXPECT_TRUE(table.isConnected(Command::NewTeam));
    EXPECT_FALSE(table.isConnected(Command::EditTeam));
    EXPECT_TRUE(table.run(101));
    // Connecting again replaces the handler: the second run adds 2 alone, so the list ends as {1,
    // 2}, not {1, 1, 2}.
    table.connect(Command::NewTeam, [&] { ran.push_back(2); });
    EXPECT_TRUE(table.run(Command::NewTeam));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

} // namespace
