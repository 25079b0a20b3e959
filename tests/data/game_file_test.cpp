/*
 * Pins down the byte layout of a game file and what the reader does with files that break it.
 * Helpers read and change bytes directly at fixed offsets, so the writer is not judged by the
 * reader alone. Many tests write threeAtBatGame() and then look at its bytes, read it back, or cut
 * or alter it and expect a refusal that leaves the caller's document as it was. The tests at the
 * end cover the rules of a game, which are stored as an extra entry of the visitors' lineup
 * history.
 */
#include "data/game_file.h"
#include "data/team_file.h"
#include "support/sample_records.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Words are stored low byte first. The cast to int16_t restores the sign: the bytes F9 FF make
// 0xFFF9, which is -7. The caller must keep offset + 1 inside the vector, as operator[] does not
// check.
int16_t wordAt(const std::vector<uint8_t>& bytes, std::size_t offset) {
    return static_cast<int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// Stops at the first zero byte, so whatever follows a name in its field is not compared. There
// must be a zero byte somewhere from offset on.
std::string textAt(const std::vector<uint8_t>& bytes, std::size_t offset) {
    return std::string(reinterpret_cast<const char*>(bytes.data() + offset));
}

// The mirror of wordAt. Negative values work too: -3 becomes FD FF, because the mask keeps just
// eight bits after the shift.
void setWordAt(std::vector<uint8_t>& bytes, std::size_t offset, int16_t value) {
    bytes[offset] = static_cast<uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// Offsets of the rows of a game file with two ten-man rosters.
constexpr std::size_t kTeamSize = 163 + 35 * 10;
// The game header fills the 195 bytes before the home team. A team is 163 bytes of header and ten
// players of 35 bytes, 513 in all, which puts the visiting team at 708 and the state flag at 1221.
constexpr std::size_t kHomeTeam = 195;
constexpr std::size_t kVisitingTeam = kHomeTeam + kTeamSize;
constexpr std::size_t kStateFlag = kVisitingTeam + kTeamSize;
constexpr std::size_t kProgramState = kStateFlag + 2;
constexpr std::size_t kVisitorSkip = kProgramState + 206;
// The table holds 40 innings of 32 bytes, 1280 together, and runs from 1437 to 2717. In each
// inning the visitors' half takes the first 16 bytes and the home half the rest.
constexpr std::size_t kInnings = kVisitorSkip + 8;
constexpr std::size_t kCurrentSlot = kInnings + 1280;
constexpr std::size_t kVisitorCount = kCurrentSlot + 2;
// Works out at 2727. That holds only while both teams have ten players, because each further
// player moves everything behind the roster by 35 bytes.
constexpr std::size_t kVisitorAtBats = kVisitorCount + 8;

class GameFileTest : public testing::Test {
protected:
    TemporaryFolder folder;
    std::string path = folder.file("game.gam");
};

TEST_F(GameFileTest, WithoutScoringStateTheFileEndsAfterTheFlag) {
    GameDocument doc = threeAtBatGame();
    ProgramValues values; // gameActive 0
    ASSERT_TRUE(writeGameFile(doc, path, values));
    const auto bytes = fileBytes(path);
    ASSERT_EQ(bytes.size(), kStateFlag + 2);
    EXPECT_EQ(wordAt(bytes, kStateFlag), 0);
    EXPECT_EQ(textAt(bytes, 0), "Elm Park");
    EXPECT_EQ(textAt(bytes, 125), "Harbor Cats");
    EXPECT_EQ(wordAt(bytes, 175), 0x1234);
    EXPECT_EQ(wordAt(bytes, 179), 126);
    EXPECT_EQ(bytes[181], 4); // day, then month, one byte each
    EXPECT_EQ(bytes[182], 7);
    EXPECT_EQ(wordAt(bytes, 191), 97);
    EXPECT_EQ(textAt(bytes, kHomeTeam), "/teams/harbor.tem");
    EXPECT_EQ(textAt(bytes, kHomeTeam + 80), "Harbor Cats");
    EXPECT_EQ(wordAt(bytes, kHomeTeam + 161), 10);
    EXPECT_EQ(textAt(bytes, kVisitingTeam), "/teams/river.tem");

    GameDocument read;
    ASSERT_TRUE(readGameFile(read, path, true, values));
    // A file without scoring state comes back with isNew at 1 and with innings and at-bats at
    // their defaults, while the teams are read in full.
    EXPECT_EQ(read.isNew, 1);
    EXPECT_EQ(read.innings, GameDocument{}.innings);
    EXPECT_TRUE(read.visitorAtBats.empty());
    EXPECT_EQ(read.home.players, doc.home.players);
    EXPECT_EQ(read.visitor.fileName, "/teams/river.tem");
    EXPECT_EQ(read.fileName, path);
}

TEST_F(GameFileTest, TheScoringStateFollowsRowByRow) {
    GameDocument doc = threeAtBatGame();
    const ProgramValues values = scoringValues();
    ASSERT_TRUE(writeGameFile(doc, path, values));
    const auto bytes = fileBytes(path);

    EXPECT_EQ(wordAt(bytes, kStateFlag), 1);
    EXPECT_EQ(wordAt(bytes, kProgramState + 116), 50);
    EXPECT_EQ(wordAt(bytes, kProgramState + 200), 1); // currentInning
    EXPECT_EQ(wordAt(bytes, kProgramState + 202), 0); // topHalf
    EXPECT_EQ(wordAt(bytes, kProgramState + 204), 2); // outs
    EXPECT_EQ(wordAt(bytes, kVisitorSkip), 1);
    EXPECT_EQ(wordAt(bytes, kVisitorSkip + 2), 0);
    EXPECT_EQ(wordAt(bytes, kVisitorSkip + 4), 3);   // visitorIndex
    EXPECT_EQ(wordAt(bytes, kVisitorSkip + 6), 1);   // homeIndex
    EXPECT_EQ(wordAt(bytes, kInnings + 2), 2);       // inning 1, visitors' lastAtBat
    EXPECT_EQ(wordAt(bytes, kInnings + 14), 1);      // and its inning mark
    EXPECT_EQ(wordAt(bytes, kInnings + 32 + 16), 1); // inning 2, home firstAtBat
    EXPECT_EQ(wordAt(bytes, kInnings + 32 * 39 + 2), -1);
    EXPECT_EQ(wordAt(bytes, kCurrentSlot), 2);
    EXPECT_EQ(wordAt(bytes, kVisitorCount), 3);
    EXPECT_EQ(wordAt(bytes, kVisitorCount + 2), 2);
    EXPECT_EQ(wordAt(bytes, kVisitorCount + 4), 0); // home designated hitter
    EXPECT_EQ(wordAt(bytes, kVisitorCount + 6), 1); // visiting designated hitter

    // The double play, third visitor at-bat.
    const std::size_t third = kVisitorAtBats + 2 * 525;
    EXPECT_EQ(textAt(bytes, third), "Riv Batter 3");
    EXPECT_EQ(wordAt(bytes, third + 121), 6); // outCode
    EXPECT_EQ(wordAt(bytes, third + 129), 3); // fielderCount
    EXPECT_EQ(wordAt(bytes, third + 131), 6); // fielders 6-4-3
    // Fielder entries follow each other every 27 bytes, so the second position is one step on from
    // the first.
    EXPECT_EQ(wordAt(bytes, third + 131 + 27), 4);
    EXPECT_EQ(wordAt(bytes, third + 463), 0);  // inning
    EXPECT_EQ(wordAt(bytes, third + 465), -7); // carried reserved word
    EXPECT_EQ(wordAt(bytes, kVisitorAtBats + 469), 120);
    // An index, not a count: 1 means two actions, whose codes follow from offset 475.
    EXPECT_EQ(wordAt(bytes, kVisitorAtBats + 473), 1); // lastAction
    EXPECT_EQ(wordAt(bytes, kVisitorAtBats + 475), 2); // Ball
    EXPECT_EQ(wordAt(bytes, kVisitorAtBats + 477), 4); // OnBase
    EXPECT_EQ(wordAt(bytes, third + 473), -1);         // no actions

    // The pitchers of the two teams sit between the visitors' at-bats and the home team's,
    // followed by three pitchers of record in 105 bytes. Offsets from here on depend on the number
    // of at-bats: 2727 + 3 * 525 is 4302, and the home at-bats begin at 4302 + 70 + 105 = 4477.
    const std::size_t pitchers = kVisitorAtBats + 3 * 525;
    EXPECT_EQ(textAt(bytes, pitchers), "Har Batter 1");
    EXPECT_EQ(textAt(bytes, pitchers + 35), "Riv Batter 1");
    const std::size_t ofRecord = pitchers + 70;
    EXPECT_EQ(textAt(bytes, ofRecord), "Har Batter 1");
    EXPECT_EQ(wordAt(bytes, ofRecord + 35 + 25), -1); // a default save pitcher
    const std::size_t homeAtBats = ofRecord + 105;
    EXPECT_EQ(textAt(bytes, homeAtBats + 525), "Har Batter 2");
    const std::size_t homeHistory = homeAtBats + 2 * 525;
    EXPECT_EQ(wordAt(bytes, homeHistory), 9);
    const std::size_t visitorHistory = homeHistory + 2 + 9 * 35;
    EXPECT_EQ(wordAt(bytes, visitorHistory), 10); // nine batters and the pitcher
    // The visitors' history ends the file: 5844 + 2 + 350 gives 6196 bytes.
    EXPECT_EQ(bytes.size(), visitorHistory + 2 + 10 * 35);
}

TEST_F(GameFileTest, AWrittenGameReadsBackUnchanged) {
    GameDocument doc = threeAtBatGame();
    ProgramValues values = scoringValues();
    ASSERT_TRUE(writeGameFile(doc, path, values));
    EXPECT_EQ(doc.fileName, path);

    GameDocument read;
    ProgramValues adopted;
    ASSERT_TRUE(readGameFile(read, path, true, adopted));
    EXPECT_EQ(read, doc);
    EXPECT_EQ(adopted.state.currentInning, 1);
    EXPECT_EQ(adopted.state.topHalf, 0);
    EXPECT_EQ(adopted.state.outs, 2);
    EXPECT_EQ(adopted.visitorIndex, 3);
    EXPECT_EQ(adopted.homeIndex, 1);

    const auto first = fileBytes(path);
    // Writes what was read with the same values as before, so a difference in the bytes can come
    // only from the document.
    ASSERT_TRUE(writeGameFile(read, path, values));
    EXPECT_EQ(fileBytes(path), first);
}

TEST_F(GameFileTest, ReadingWithoutAdoptingLeavesTheScoringPositionAlone) {
    GameDocument doc = threeAtBatGame();
    ASSERT_TRUE(writeGameFile(doc, path, scoringValues()));
    ProgramValues values;
    values.gameActive = 1;
    // These values differ from what the file holds (inning 1, half 0, 2 outs, at-bats 3 and 1), so
    // adopting any one of them would show.
    values.state.currentInning = 6;
    values.state.topHalf = 1;
    values.state.outs = 1;
    values.visitorIndex = 20;
    values.homeIndex = 19;
    const ProgramValues before = values;
    GameDocument read;
    ASSERT_TRUE(readGameFile(read, path, false, values));
    EXPECT_EQ(values.state, before.state);
    EXPECT_EQ(values.visitorIndex, 20);
    EXPECT_EQ(values.homeIndex, 19);
    EXPECT_EQ(read.isNew, 0);
}

TEST_F(GameFileTest, ASetUpGameWithoutAtBatsCarriesNoPitchers) {
    GameDocument doc;
    doc.home = nineManTeam("Harbor Cats");
    doc.visitor = nineManTeam("River Hawks");
    doc.visitorHistory = {doc.visitor.players[0]}; // one entry
    // This pitcher is set but does not reach the file, because the pitcher records are left out
    // when there are no at-bats. Read back, the position is still the default one.
    doc.home.pitcher = doc.home.players[0];
    ProgramValues values;
    values.gameActive = 1;
    ASSERT_TRUE(writeGameFile(doc, path, values));
    const auto bytes = fileBytes(path);
    // No at-bats and no pitcher records between the flags and the pitchers of record.
    EXPECT_EQ(bytes.size(), kVisitorAtBats + 105 + 2 + 2 + 35);

    GameDocument read;
    ASSERT_TRUE(readGameFile(read, path, false, values));
    EXPECT_EQ(read.isNew, 0);
    EXPECT_EQ(read.home.pitcher.position, PositionCode::DesignatedHitter); // still unchosen
    EXPECT_EQ(read.visitor.pitcher, GameDocument{}.visitor.pitcher);
    ASSERT_EQ(read.visitorHistory.size(), 1u);
    EXPECT_EQ(read.visitorHistory[0], doc.visitor.players[0]);
    EXPECT_TRUE(read.homeHistory.empty());
}

TEST_F(GameFileTest, TeamsThatAlreadyHaveAFileKeepIt) {
    GameDocument doc = threeAtBatGame();
    ASSERT_TRUE(writeGameFile(doc, path, scoringValues()));
    GameDocument read;
    // A name the caller's team already has wins over the one in the file. The visitors have none
    // set here, so theirs comes from the file.
    read.home.fileName = "/elsewhere/cats.tem";
    ProgramValues values;
    ASSERT_TRUE(readGameFile(read, path, false, values));
    EXPECT_EQ(read.home.fileName, "/elsewhere/cats.tem");
    EXPECT_EQ(read.visitor.fileName, "/teams/river.tem");
}

TEST_F(GameFileTest, EveryTruncationIsRefusedAndTheDocumentStays) {
    GameDocument doc = threeAtBatGame();
    ASSERT_TRUE(writeGameFile(doc, path, scoringValues()));
    const auto whole = fileBytes(path);
    const std::string cut = folder.file("cut.gam");

    GameDocument before;
    before.home = nineManTeam("Keep Me");
    before.fileName = "/games/before.gam";
    // Tries each length from 0 up to one byte short of the whole, so cuts fall on the boundaries
    // between sections as well as inside them. The ASSERTs stop at the first bad length instead of
    // reporting thousands.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        writeBytes(cut, std::vector<uint8_t>(whole.begin(), whole.begin() + length));
        GameDocument read = before;
        ProgramValues values;
        const auto result = readGameFile(read, cut, true, values);
        ASSERT_EQ(result.status(), FileResult::Status::Refused) << length;
        ASSERT_EQ(read, before) << length;
        ASSERT_EQ(values.state, ProgramState{}) << length;
    }
}

struct Corruption {
    const char* what;
    std::size_t offset;
    int16_t value;
    const char* reason;
};

// Uses WithParamInterface and not TestWithParam, because GameFileTest already derives from
// testing::Test and TestWithParam would bring in that base a second time.
class GameFileCorruptionTest : public GameFileTest,
                               public testing::WithParamInterface<Corruption> {};

TEST_P(GameFileCorruptionTest, ImpossibleCountsAreRefusedWithTheirReason) {
    GameDocument doc = threeAtBatGame();
    ASSERT_TRUE(writeGameFile(doc, path, scoringValues()));
    auto bytes = fileBytes(path);
    // The change is made on the written bytes, so the writer plays no part in it. The file keeps
    // its length, and a count that is too large runs off the end: 5 home at-bats need 2625 bytes
    // from 4477 on, but the file stops at 6196.
    setWordAt(bytes, GetParam().offset, GetParam().value);
    writeBytes(path, bytes);

    GameDocument read;
    ProgramValues values;
    const auto result = readGameFile(read, path, true, values);
    EXPECT_EQ(result.status(), FileResult::Status::Refused);
    EXPECT_EQ(result.reason(), "The game file " + path + " " + GetParam().reason + ".");
    EXPECT_EQ(read, GameDocument{});
}

INSTANTIATE_TEST_SUITE_P(
    Counts, GameFileCorruptionTest,
    testing::Values(
        Corruption{"homeRoster", kHomeTeam + 161, 32000, "ends inside the home team's roster"},
        Corruption{"visitorRoster", kVisitingTeam + 161, 30000,
                   "ends inside the visiting team's roster"},
        Corruption{"negativeRoster", kHomeTeam + 161, -1,
                   "gives the home team's roster a negative player count (-1)"},
        Corruption{"visitorAtBats", kVisitorCount, 32000, "ends inside the visitors' at-bats"},
        Corruption{"homeAtBats", kVisitorCount + 2, 5, "ends inside the home team's at-bats"},
        Corruption{"negativeAtBats", kVisitorCount + 2, -3, "gives a negative count of at-bats"},
        Corruption{"inning", kProgramState + 200, 40,
                   "is scoring an inning that does not exist (41)"},
        Corruption{"lastAction", kVisitorAtBats + 473, 25,
                   "holds an impossible at-bat (number 1 of the visitors)"},
        Corruption{"fielderCount", kVisitorAtBats + 525 + 129, 5,
                   "holds an impossible at-bat (number 2 of the visitors)"}),
    [](const auto& testCase) { return std::string(testCase.param.what); });

// A file of another kind is called what it is not; a game file cut short
// still says where it ends.
TEST_F(GameFileTest, AFileOfAnotherKindIsNotAGameFile) {
    Team team = nineManTeam("Harbor Cats");
    const std::string teamPath = folder.file("cats.tem");
    team.fileName = teamPath;
    ASSERT_TRUE(writeTeamFile(team, teamPath));
    const auto text = [](std::string_view chars) {
        return std::vector<uint8_t>(chars.begin(), chars.end());
    };
    std::string eventFile;
    // A line is 35 bytes, so the loop stops after 86 lines with 3010 bytes. That is well past the
    // header, both teams and the flag, 1223 bytes, so the refusal cannot be put down to a short
    // file.
    while (eventFile.size() < 3000) {
        eventFile += "play,3,1,smitj001,12,BFX,S8/L.1-2\r\n";
    }
    std::vector<uint8_t> noise(2000);
    for (std::size_t i = 0; i < noise.size(); ++i) {
        // Gives values from 1 to 255 and no zero, in a fixed order, so that a failure can be
        // repeated. The first byte is 8, the second 159.
        noise[i] = static_cast<uint8_t>(1 + (i * 151 + 7) % 255);
    }
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } others[] = {
        {"team file", fileBytes(teamPath)},
        {"roster", text("River Hawks\nSam Coach\nMo Manager\nAl Reyes,2,2,12\n")},
        {"event file", text(eventFile)},
        {"noise", noise},
        {"empty", {}},
    };
    for (const auto& [what, bytes] : others) {
        SCOPED_TRACE(what);
        writeBytes(path, bytes);
        GameDocument read;
        ProgramValues values;
        const auto result = readGameFile(read, path, false, values);
        EXPECT_EQ(result.status(), FileResult::Status::Refused);
        EXPECT_EQ(result.reason(), "The file " + path + " is not a game file.");
    }

    GameDocument doc = threeAtBatGame();
    ASSERT_TRUE(writeGameFile(doc, path, scoringValues()));
    const auto whole = fileBytes(path);
    const struct {
        std::size_t length;
        const char* reason;
    } cut[] = {{100, "ends inside the game header"},
               {kHomeTeam + 50, "ends inside the home team's header"},
               {kVisitingTeam + 200, "ends inside the visiting team's roster"},
               {whole.size() - 10, "ends inside the visiting team's lineup history"}};
    // The lengths fall in four different sections: 100 is short of the 195-byte game header, 245
    // lies in the home team's header, 908 is 37 bytes into the visiting roster, which starts at
    // 871, and the last cuts into the final lineup record.
    for (const auto& [length, reason] : cut) {
        SCOPED_TRACE(length);
        writeBytes(path, std::vector<uint8_t>(whole.begin(), whole.begin() + length));
        GameDocument read;
        ProgramValues values;
        EXPECT_EQ(readGameFile(read, path, false, values).reason(),
                  "The game file " + path + " " + reason + ".");
    }
}

TEST_F(GameFileTest, AGameHeaderIsReadAlone) {
    GameDocument doc = threeAtBatGame();
    ASSERT_TRUE(writeGameFile(doc, path, ProgramValues{}));
    GameInfo info;
    ASSERT_TRUE(readGameHeader(path, info));
    EXPECT_EQ(info, doc.info);

    // 100 bytes are fewer than the 195 of a header. The refusal must leave info as the first read
    // filled it.
    writeBytes(path, std::vector<uint8_t>(100, 0));
    EXPECT_EQ(readGameHeader(path, info).status(), FileResult::Status::Refused);
    EXPECT_EQ(info, doc.info);
}

} // namespace

// The game files of the fixtures were written before games had rules of
// their own: read and written again, they keep every byte.
TEST_F(GameFileTest, FilesWrittenBeforeGameRulesSaveByteForByte) {
    for (const char* name : {"opener.gam", "setup.gam"}) {
        const std::string fixture = std::string(KVB_TEST_FIXTURES) + "/" + name;
        const auto before = fileBytes(fixture);
        GameFileContents contents;
        ASSERT_TRUE(decodeGameFile(before, fixture, GameDocument{}, contents)) << name;
        EXPECT_TRUE(contents.document.rules.isDefault()) << name;
        ProgramValues values;
        // The encoder takes these values apart from the document, so they are put together from
        // the decoded contents. Sound is held in both the settings and the state, and both are set
        // to what the file had.
        values.gameActive = contents.stateFlag;
        values.state = contents.state;
        values.settings.soundOn = contents.state.soundOn;
        values.visitorIndex = contents.visitorIndex;
        values.homeIndex = contents.homeIndex;
        EXPECT_EQ(encodeGameFile(contents.document, values), before) << name;
    }
}

TEST_F(GameFileTest, GameRulesReadBackAsTheLastVisitorLineupEntryOfTheFile) {
    GameDocument doc = threeAtBatGame();
    doc.rules = {7, PlacedRunners::OnFirstAndSecond, 9};
    const ProgramValues values = scoringValues();
    const auto plain = encodeGameFile(threeAtBatGame(), values);
    const auto ruled = encodeGameFile(doc, values);
    // One more lineup entry, counted with the others, at the very end.
    ASSERT_EQ(ruled.size(), plain.size() + kPlayerRecordSize);
    // The count of the visitors' history sits just before its records, at 6196 - 2 - 10 * 35 =
    // 5844. Bytes before it must match, the count goes from 10 to 11, and the ten records after it
    // stay the same.
    const std::size_t count = plain.size() - 2 - kPlayerRecordSize * doc.visitorHistory.size();
    EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(count),
                           ruled.begin()));
    EXPECT_EQ(wordAt(ruled, count), wordAt(plain, count) + 1);
    EXPECT_TRUE(std::equal(plain.begin() + static_cast<std::ptrdiff_t>(count) + 2, plain.end(),
                           ruled.begin() + static_cast<std::ptrdiff_t>(count) + 2));
    const std::size_t record = ruled.size() - kPlayerRecordSize;
    EXPECT_EQ(textAt(ruled, record), "GAME RULES");
    EXPECT_EQ(wordAt(ruled, record + 27), 14); // a position no lineup holds
    // The words are not stored in the order of the fields: placed runners come first, then the
    // inning they start from, then the length in innings. So {7, OnFirstAndSecond, 9} is stored as
    // 2, 9, 7.
    EXPECT_EQ(wordAt(ruled, record + 29), 2);
    EXPECT_EQ(wordAt(ruled, record + 31), 9);
    EXPECT_EQ(wordAt(ruled, record + 33), 7);

    writeBytes(path, ruled);
    GameDocument read;
    ProgramValues adopted;
    ASSERT_TRUE(readGameFile(read, path, true, adopted));
    EXPECT_EQ(read.rules, doc.rules);
    // The rules entry has to be taken off again on reading; left in, it would show up as an
    // eleventh lineup entry.
    EXPECT_EQ(read.visitorHistory, doc.visitorHistory);
    EXPECT_EQ(encodeGameFile(read, values), ruled);
}

TEST_F(GameFileTest, GameRulesTheProgramDoesNotKnowAreRefused) {
    GameDocument doc = threeAtBatGame();
    doc.rules.placed = PlacedRunners::OnSecond;
    const auto good = encodeGameFile(doc, scoringValues());
    const std::size_t record = good.size() - kPlayerRecordSize;
    // Each row changes one word of the rules record. 3 is one past OnFirstAndSecond, which is
    // stored as 2. The inning counts from 1 here, so 41 is reported as 41, unlike the inning being
    // scored, where a stored 40 is reported that way.
    const struct {
        std::size_t offset;
        int16_t value;
        const char* reason;
    } cases[] = {
        {record + 25, 2, "holds game rules of a kind or version the program does not know"},
        {record + 29, 3, "places runners in a way the program does not know (3)"},
        {record + 31, 41, "places runners from inning 41, which no game has"},
        {record + 33, -1, "lasts -1 innings, which no game can"},
    };
    for (const auto& c : cases) {
        auto bytes = good;
        setWordAt(bytes, c.offset, c.value);
        GameFileContents contents;
        const FileResult result = decodeGameFile(bytes, "x.gam", GameDocument{}, contents);
        EXPECT_FALSE(result) << c.reason;
        EXPECT_NE(result.reason().find(c.reason), std::string::npos) << result.reason();
    }
}
