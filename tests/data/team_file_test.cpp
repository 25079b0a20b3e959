/*
 * Pins the byte layout of a team file and the rules for reading it. Teams are written with
 * writeTeamFile, then either examined as raw bytes through wordAt and textAt or read back with
 * readTeamFile. The layout is a header of 163 bytes, whose last word counts the players, followed
 * by 35 bytes for each player. A refused read must leave the target team as it was, and a
 * successful one keeps the fields that the file does not hold.
 */
#include "data/team_file.h"
#include "support/sample_records.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Binary mode and stream buffer iterators keep each byte, whitespace included. A file that cannot
// be opened gives an empty vector.
std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening the stream truncates an existing file, so the tests can write the same path again with
// shorter contents.
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The low byte comes first, and the cast restores the sign: 0xFE then 0xFF makes 0xFFFE, which is
// -2. The caller must make sure that offset + 1 lies inside the bytes.
int16_t wordAt(const std::vector<uint8_t>& bytes, std::size_t offset) {
    return static_cast<int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// Reads up to the first zero byte, so the text at this offset must end with one before the vector
// does.
std::string textAt(const std::vector<uint8_t>& bytes, std::size_t offset) {
    return std::string(reinterpret_cast<const char*>(bytes.data() + offset));
}

TEST(TeamFileTest, EmptyTeamIs163BytesWithCountZero) {
    TemporaryFolder folder;
    Team team;
    team.fileName = folder.file("empty.tem");
    ASSERT_TRUE(writeTeamFile(team, team.fileName));
    const auto bytes = fileBytes(team.fileName);
    ASSERT_EQ(bytes.size(), 163u);
    EXPECT_EQ(wordAt(bytes, 157), 9); // batterCount of a new team
    EXPECT_EQ(wordAt(bytes, 159), 9);
    EXPECT_EQ(wordAt(bytes, 161), 0);

    // The target starts with ten players, so an empty roster afterwards proves that the read
    // replaced it.
    Team read = nineManTeam("Not Empty");
    ASSERT_TRUE(readTeamFile(read, team.fileName));
    EXPECT_TRUE(read.players.empty());
}

TEST(TeamFileTest, FieldsSitAtTheirOffsets) {
    TemporaryFolder folder;
    Team team = nineManTeam("Harbor Cats");
    // Two different bytes make the byte order visible: 0x02 must land at 155 and 0x01 at 156.
    team.header.reserved75 = 0x0102;
    team.header.batterCount = 9;
    team.header.reserved79 = -2;
    team.fileName = folder.file("harbor.tem");
    ASSERT_TRUE(writeTeamFile(team, team.fileName));
    const auto bytes = fileBytes(team.fileName);

    ASSERT_EQ(bytes.size(), 163u + 35u * 10u);
    EXPECT_EQ(textAt(bytes, 0), team.fileName);
    EXPECT_EQ(bytes[team.fileName.size()], 0); // the rest of the path field is zero
    EXPECT_EQ(bytes[79], 0);
    EXPECT_EQ(textAt(bytes, 80), "Harbor Cats");
    // The three names take 25 bytes each: 80, 105 and 130, which puts the first word at 155.
    EXPECT_EQ(textAt(bytes, 105), "Harbor Cats Coach");
    EXPECT_EQ(textAt(bytes, 130), "Harbor Cats Manager");
    EXPECT_EQ(bytes[155], 0x02); // little-endian
    EXPECT_EQ(bytes[156], 0x01);
    EXPECT_EQ(wordAt(bytes, 159), -2);
    EXPECT_EQ(wordAt(bytes, 161), 10);

    // The fourth player: name, uniform, position, batting order, entry.
    const std::size_t fourth = 163 + 3 * 35;
    // The fourth player starts at 163 + 105 = 268. His name fills 25 bytes and five words follow
    // at 25, 27, 29, 31 and 33, which makes 35 in all.
    EXPECT_EQ(textAt(bytes, fourth), "Har Batter 4");
    EXPECT_EQ(wordAt(bytes, fourth + 25), 12);
    EXPECT_EQ(wordAt(bytes, fourth + 27), 4);
    EXPECT_EQ(wordAt(bytes, fourth + 29), 4);
    EXPECT_EQ(wordAt(bytes, fourth + 31), 0);
    EXPECT_EQ(wordAt(bytes, fourth + 33), 1);
    // The tenth wears "00", stored as -1.
    EXPECT_EQ(bytes[163 + 9 * 35 + 25], 0xFF);
    EXPECT_EQ(bytes[163 + 9 * 35 + 26], 0xFF);
}

TEST(TeamFileTest, ReadBackGivesTheSameTeamAndKeepsPitcherAndDesignatedHitter) {
    TemporaryFolder folder;
    Team team = nineManTeam("River Hawks");
    team.header.reserved75 = 77;
    // Bytes after a name's NUL are carried from file to file.
    team.players[2].name[20] = 'x';
    team.fileName = folder.file("river.tem");
    ASSERT_TRUE(writeTeamFile(team, team.fileName));

    Team read;
    // The file has no place for these two fields, so the read must leave them as set here.
    read.pitcher = makePlayer("In The Game", 5, PositionCode::Pitcher, 0);
    read.usesDesignatedHitter = 1;
    ASSERT_TRUE(readTeamFile(read, team.fileName));
    EXPECT_EQ(read.fileName, team.fileName);
    EXPECT_EQ(read.header, team.header);
    EXPECT_EQ(read.players, team.players);
    EXPECT_EQ(textOf(read.pitcher.name), "In The Game");
    EXPECT_EQ(read.usesDesignatedHitter, 1);

    // Written again, the file is byte for byte the same.
    const auto first = fileBytes(team.fileName);
    ASSERT_TRUE(writeTeamFile(read, team.fileName));
    EXPECT_EQ(fileBytes(team.fileName), first);
}

TEST(TeamFileTest, AOneCharacterPathTakesTheStoredName) {
    TemporaryFolder folder;
    Team team = nineManTeam("River Hawks");
    // The stored name differs from the path written to, which shows later where the name was taken
    // from.
    team.fileName = "C:\\TEAMS\\RIVER.TEM";
    ASSERT_TRUE(writeTeamFile(team, folder.file("r")));
    const auto previous = std::filesystem::current_path();
    // A full path would be longer than one character, so the test has to move into the folder to
    // open the file as "r".
    std::filesystem::current_path(folder.path());
    Team read;
    const auto result = readTeamFile(read, "r");
    // The working folder belongs to the whole process. It is put back before ASSERT_TRUE, which
    // would leave the test at once on failure.
    std::filesystem::current_path(previous);
    ASSERT_TRUE(result);
    EXPECT_EQ(read.fileName, "C:\\TEAMS\\RIVER.TEM");
}

TEST(TeamFileTest, TruncatedOrImpossibleFilesAreRefusedAndTheTeamStays) {
    TemporaryFolder folder;
    Team team = nineManTeam("Harbor Cats");
    team.fileName = folder.file("full.tem");
    ASSERT_TRUE(writeTeamFile(team, team.fileName));
    const auto whole = fileBytes(team.fileName);

    const Team before = nineManTeam("Untouched");
    const std::string cut = folder.file("cut.tem");
    // Tries each length from 0 to 512, so the cut falls at each byte of the header and of the ten
    // players. A fresh copy of the team goes into each read.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        writeBytes(cut, std::vector<uint8_t>(whole.begin(), whole.begin() + length));
        Team read = before;
        const auto result = readTeamFile(read, cut);
        ASSERT_EQ(result.status(), FileResult::Status::Refused) << length;
        ASSERT_EQ(read, before) << length;
        ASSERT_NE(result.reason().find(cut), std::string::npos);
    }
    writeBytes(cut, std::vector<uint8_t>(whole.begin(), whole.end() - 1));
    Team read;
    EXPECT_EQ(readTeamFile(read, cut).reason(),
              "The team file " + cut + " ends inside the team's roster.");

    auto negative = whole;
    // 0xFFFE reads as a count of -2.
    negative[161] = 0xFE;
    negative[162] = 0xFF;
    writeBytes(cut, negative);
    EXPECT_EQ(readTeamFile(read, cut).status(), FileResult::Status::Refused);

    auto huge = whole;
    // 0x7FFF is 32767, the largest count a word can hold, yet only ten players follow, so the
    // roster ends too early.
    huge[161] = 0xFF;
    huge[162] = 0x7F;
    writeBytes(cut, huge);
    EXPECT_EQ(readTeamFile(read, cut).reason(),
              "The team file " + cut + " ends inside the team's roster.");
}

TEST(TeamFileTest, AMissingFileLeavesAnEmptyTeamWithThePath) {
    TemporaryFolder folder;
    Team team;
    const std::string path = folder.file("new.tem");
    const auto result = readTeamFile(team, path);
    // Missing is a status of its own, apart from Refused, and the team takes the path although
    // nothing was read.
    EXPECT_EQ(result.status(), FileResult::Status::Missing);
    EXPECT_EQ(team.fileName, path);
    EXPECT_TRUE(team.players.empty());
}

} // namespace
