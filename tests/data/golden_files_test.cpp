/*
 * Compares the encoders' output for fixed sample records with stored files, then decodes two of
 * those files and compares the result with the same records. The first part catches a change in
 * the format that a plain round trip would miss, because there the writer and the reader could
 * change together.
 */
#include "data/game_file.h"
#include "data/team_file.h"
#include "data/team_import.h"
#include "support/sample_records.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

// The sample team and games written byte for byte as the files in
// tests/fixtures, which also seed the file-reader fuzzers. Run with
// KVB_UPDATE_GOLDEN=1 to write the fixtures anew after a deliberate change.

namespace {

// A missing fixture gives an empty vector, so it shows up as a mismatch under its name.
std::vector<uint8_t> fixtureBytes(const std::string& name) {
    std::ifstream in(std::string(KVB_TEST_FIXTURES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void checkGolden(const std::string& name, const std::vector<uint8_t>& bytes) {
    if (std::getenv("KVB_UPDATE_GOLDEN") != nullptr) {
        // The inner block closes the stream before the comparison below reads the file back. In an
        // update run that comparison only confirms the write.
        std::ofstream out(std::string(KVB_TEST_FIXTURES) + "/" + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    EXPECT_EQ(fixtureBytes(name), bytes) << name;
}

TEST(GoldenFilesTest, TeamFile) {
    Team team = nineManTeam("Harbor Cats");
    team.fileName = "C:\\KVB\\HARBOR.TEM";
    checkGolden("harbor.tem", encodeTeamFile(team));
}

TEST(GoldenFilesTest, GameFileWhileScoring) {
    checkGolden("opener.gam", encodeGameFile(threeAtBatGame(), scoringValues()));
}

// The same game as above; only the default program values, with scoring inactive, make the file
// end early.
TEST(GoldenFilesTest, GameFileSetUpOnly) {
    checkGolden("setup.gam", encodeGameFile(threeAtBatGame(), ProgramValues{}));
}

TEST(GoldenFilesTest, FixturesDecodeToTheSampleRecords) {
    TeamSection section;
    ASSERT_TRUE(decodeTeamFile(fixtureBytes("harbor.tem"), "harbor.tem", section));
    EXPECT_EQ(section.players, nineManTeam("Harbor Cats").players);

    GameFileContents contents;
    ASSERT_TRUE(decodeGameFile(fixtureBytes("opener.gam"), "opener.gam", GameDocument{}, contents));
    EXPECT_EQ(contents.document, threeAtBatGame());
    EXPECT_EQ(contents.stateFlag, 1);
}

} // namespace
