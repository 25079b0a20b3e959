/*
 * Checks how the options are written to a small text file and read back, where that file lives for
 * a user, and when it is rewritten. The fixture gives each test a temporary folder and raw access
 * to the file, so the written bytes and the reading of hand-made bytes are tested apart from each
 * other. Reading changes only the options the file states, so what the settings object held
 * beforehand is part of each expected result.
 */
#include "app/settings_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override {
        m_folder =
            fs::temp_directory_path() /
            ("kvb_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path file() const { return m_folder / kSettingsFileName; }
    void writeRaw(const std::string& bytes) const {
        // Binary mode keeps line ends exactly as given. The temporary stream is closed at the end
        // of the statement, so the file is complete before anything reads it.
        std::ofstream(file(), std::ios::binary) << bytes;
    }
    std::string readRaw() const {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path m_folder;
};

TEST_F(SettingsFileTest, WritesBothLinesByteForByte) {
    // The labels are padded so that both digits stand in the same column: "Sound is: " and "Hit
    // to:   " are ten characters each.
    const struct {
        int16_t sound, hitTo;
        const char* bytes;
    } cases[] = {
        {1, 1, "Sound is: 1\nHit to:   1\n"},
        {0, 1, "Sound is: 0\nHit to:   1\n"},
        {1, 0, "Sound is: 1\nHit to:   0\n"},
        {0, 0, "Sound is: 0\nHit to:   0\n"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(writeSettingsFile(file(), {c.sound, c.hitTo, {}}));
        EXPECT_EQ(readRaw(), c.bytes);
        // Sevens are never written by these cases, so an option that the reader failed to set
        // would show.
        GameSettings back{7, 7, {}};
        readSettingsFile(file(), back);
        EXPECT_EQ(back.soundOn, c.sound);
        EXPECT_EQ(back.hitToOn, c.hitTo);
    }
}

TEST_F(SettingsFileTest, ReadsWhatTheFileSaysAndKeepsTheRest) {
    // Each row starts from the defaults, both options on, so a 1 can mean either read as on or
    // left alone. In the "Volume" row the first line is ignored, yet the second still turns hit-to
    // off. In the "off" row "Hit to: 0" lacks the padding of the label, so its 0 is not taken.
    const struct {
        const char* bytes;
        int16_t sound, hitTo;
    } cases[] = {
        {"Sound is: 0\nHit to:   1\n", 0, 1},
        {"Sound is: 0\r\nHit to:   0\r\n", 0, 0}, // written on the old platform
        {"Sound is: 5\nHit to:   0", 1, 0},       // any number but 0 is on
        {"Sound is: 0\n", 0, 1},                  // no second line
        {"Volume: 0\nHit to:   0\n", 1, 0},       // a line without its label
        {"Sound is: off\nHit to: 0\n", 1, 1},     // no number; one blank only
        {"", 1, 1},
    };
    for (const auto& c : cases) {
        writeRaw(c.bytes);
        GameSettings settings;
        readSettingsFile(file(), settings);
        EXPECT_EQ(settings.soundOn, c.sound) << c.bytes;
        EXPECT_EQ(settings.hitToOn, c.hitTo) << c.bytes;
    }
}

TEST_F(SettingsFileTest, LivePagesFolderIsAThirdLineOnlyWhileSet) {
    const struct {
        const char* folder;
        const char* bytes;
    } cases[] = {
        {"", "Sound is: 1\nHit to:   0\n"},
        {"/srv/league/live", "Sound is: 1\nHit to:   0\nLive pages: /srv/league/live\n"},
        {"/home/scorer/Ligue été/live pages",
         "Sound is: 1\nHit to:   0\nLive pages: /home/scorer/Ligue été/live pages\n"},
    };
    for (const auto& c : cases) {
        GameSettings settings{1, 0, c.folder};
        ASSERT_TRUE(writeSettingsFile(file(), settings));
        EXPECT_EQ(readRaw(), c.bytes);
        // Each value differs from what was written, so 1 and 0 can only come from the file. The
        // stale folder shows whether a third line was read.
        GameSettings back{0, 1, "/stale"};
        readSettingsFile(file(), back);
        EXPECT_EQ(back.soundOn, 1);
        EXPECT_EQ(back.hitToOn, 0);
        // A file of two lines keeps whatever folder was there, as a missing
        // line keeps any option.
        EXPECT_EQ(back.livePagesFolder, *c.folder != '\0' ? c.folder : "/stale");
    }
    // With CRLF line ends the carriage return must be dropped from the folder. A number ends
    // before it, but a path read to the end of the line would include it.
    writeRaw("Sound is: 0\r\nHit to:   1\r\nLive pages: /srv/live\r\n");
    GameSettings settings;
    readSettingsFile(file(), settings);
    EXPECT_EQ(settings.livePagesFolder, "/srv/live");
}

TEST_F(SettingsFileTest, MissingFileLeavesTheDefaults) {
    GameSettings settings;
    readSettingsFile(file(), settings);
    EXPECT_EQ(settings.soundOn, 1);
    EXPECT_EQ(settings.hitToOn, 1);
}

TEST_F(SettingsFileTest, UnwritableFolderReportsFailure) {
    // The parent folder does not exist, and writeSettingsFile reports that instead of creating it.
    // Making folders is left to writeChangedSettings, tested below.
    EXPECT_FALSE(writeSettingsFile(m_folder / "no such folder" / kSettingsFileName, {}));
}

// Where the user's options live, as the freedesktop base directories say.
TEST(UserSettingsFile, FollowsXdgConfigHomeElseHome) {
    // A null pointer stands for an unset variable. An empty or relative configHome counts as unset
    // too, and .config under home is used. Without a usable home either, the result is an empty
    // path.
    const struct {
        const char* configHome;
        const char* home;
        const char* file;
    } cases[] = {
        {"/xdg/config", "/home/scorer", "/xdg/config/kestrova/kvbopt.ini"},
        {nullptr, "/home/scorer", "/home/scorer/.config/kestrova/kvbopt.ini"},
        {"", "/home/scorer", "/home/scorer/.config/kestrova/kvbopt.ini"},
        {"relative/config", "/home/scorer", "/home/scorer/.config/kestrova/kvbopt.ini"},
        {"/xdg/config", nullptr, "/xdg/config/kestrova/kvbopt.ini"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) {
        // A std::string cannot be built from a null pointer, so unset values are given a printable
        // name.
        SCOPED_TRACE(std::string(c.configHome ? c.configHome : "(unset)") + " " +
                     (c.home ? c.home : "(unset)"));
        EXPECT_EQ(userSettingsFile(c.configHome, c.home), fs::path(c.file));
    }
}

TEST_F(SettingsFileTest, ChangedOptionsMakeTheirFolder) {
    const fs::path nested = m_folder / "config" / "kestrova" / kSettingsFileName;
    // No file exists yet, and the values equal the defaults, so there is nothing to save: the call
    // succeeds without creating even the folder. Turning sound off in the next call is a change,
    // and both missing folder levels are then made.
    EXPECT_TRUE(writeChangedSettings(nested, {1, 1, {}}));
    EXPECT_FALSE(fs::exists(nested.parent_path()));
    EXPECT_TRUE(writeChangedSettings(nested, {0, 1, {}}));
    GameSettings back;
    readSettingsFile(nested, back);
    EXPECT_EQ(back.soundOn, 0);
    EXPECT_EQ(back.hitToOn, 1);
    // The folder alone changed: written; the same again: left alone.
    EXPECT_TRUE(writeChangedSettings(nested, {0, 1, "/srv/live"}));
    readSettingsFile(nested, back);
    EXPECT_EQ(back.livePagesFolder, "/srv/live");
    const auto written = fs::last_write_time(nested);
    // The file's time is set back an hour because two writes in quick succession could carry the
    // same time. A rewrite would bring it back to the present, so finding the old time shows that
    // the file was not touched.
    fs::last_write_time(nested, written - std::chrono::hours(1));
    EXPECT_TRUE(writeChangedSettings(nested, {0, 1, "/srv/live"}));
    EXPECT_EQ(fs::last_write_time(nested), written - std::chrono::hours(1));
}

} // namespace
