#include "interchange/play_text.h"

#include <gtest/gtest.h>

namespace {

// What a play did, written as a scorer would read it off the scoresheet:
// per base (batter first) where the man ended ("1".."4"), "x" put out,
// "-" nobody there; then the RBIs.
struct PlayCase {
    const char* text;
    std::array<bool, 4> occupied; // [1..3]: runners on first, second, third
    const char* fates;
    int rbi;
};

std::string fatesOf(const PlayOutcome& outcome) {
    std::string written;
    for (int base = 0; base <= 3; ++base) {
        const RunnerFate& fate = outcome.fate[static_cast<std::size_t>(base)];
        written += !fate.present ? '-' : fate.out ? 'x' : static_cast<char>('0' + fate.to);
    }
    return written;
}

class PlayCases : public testing::TestWithParam<PlayCase> {};

TEST_P(PlayCases, EveryoneEndsWhereThePlaySays) {
    const PlayCase& c = GetParam();
    std::string error;
    const auto play = parsePlay(c.text, error);
    ASSERT_TRUE(play) << c.text << ": " << error;
    const PlayOutcome outcome = resolvePlay(*play, c.occupied);
    EXPECT_EQ(fatesOf(outcome), c.fates) << c.text;
    EXPECT_EQ(outcome.rbi(), c.rbi) << c.text;
}

constexpr std::array<bool, 4> kEmpty{};
constexpr std::array<bool, 4> kFirst{false, true, false, false};
constexpr std::array<bool, 4> kSecond{false, false, true, false};
constexpr std::array<bool, 4> kThird{false, false, false, true};
constexpr std::array<bool, 4> kFirstThird{false, true, false, true};
constexpr std::array<bool, 4> kFirstSecond{false, true, true, false};
constexpr std::array<bool, 4> kSecondThird{false, false, true, true};
constexpr std::array<bool, 4> kLoaded{false, true, true, true};

INSTANTIATE_TEST_SUITE_P(
    Plays, PlayCases,
    testing::Values(
        // Hits: the batter's own base unless an advance says more.
        PlayCase{"S9/G", kEmpty, "1---", 0}, PlayCase{"D7/L.B-3(E7)", kEmpty, "3---", 0},
        PlayCase{"HR/8/F.3-H;1-H", kFirstThird, "44-4", 3},
        PlayCase{"S8/G.2-H(UR)", kSecond, "1-4-", 1}, PlayCase{"S4/G/BR.1X2(4)", kFirst, "1x--", 0},
        // Outs in the field, force outs and double plays.
        PlayCase{"63/G", kEmpty, "x---", 0}, PlayCase{"64(1)3/GDP.3-H(NR);2-3", kLoaded, "xx34", 0},
        PlayCase{"54(1)/FO/G.2-3", kFirstSecond, "1x3-", 0},
        PlayCase{"8(B)84(2)/LDP", kSecond, "x-x-", 0}, PlayCase{"7/F/SF.3-H", kThird, "x--4", 1},
        PlayCase{"7/L/SF/DP.3-H;2X3(726)", kSecondThird, "x-x4", 1},
        // A runner tagged out stays out when an error came on the same play;
        // errors alone make him safe and take the RBI.
        PlayCase{"FC5/G.3-H(RBI)(UR);1X2(54)(E5/TH)", kFirstThird, "1x-4", 1},
        PlayCase{"D9/G.1-H;BX3(E9)(95/TH)", kFirst, "x4--", 1},
        PlayCase{"S9.2XH(E2)", kSecond, "1-4-", 0}, PlayCase{"E6/G.3-H", kThird, "1--4", 1},
        PlayCase{"E6/G.2-H", kSecond, "1-4-", 0},
        // Walks force only those written; a run forced home is batted in.
        PlayCase{"W.3-H;2-3;1-2", kLoaded, "1234", 1},
        PlayCase{"W.2-3;1-2", kFirstSecond, "123-", 0}, PlayCase{"IW", kEmpty, "1---", 0},
        PlayCase{"HP.1-2", kFirst, "12--", 0},
        // Strikeouts, with what happens on the bases meanwhile.
        PlayCase{"K", kEmpty, "x---", 0}, PlayCase{"K+WP.B-1", kEmpty, "1---", 0},
        PlayCase{"K+SB2", kFirst, "x2--", 0}, PlayCase{"K+CS2(26)/DP", kFirst, "xx--", 0},
        PlayCase{"K23", kEmpty, "x---", 0},
        // Plays on the runners alone.
        PlayCase{"SB3;SB2", kFirstSecond, "023-", 0}, PlayCase{"SBH", kThird, "0--4", 0},
        PlayCase{"CS2(24)", kFirst, "0x--", 0}, PlayCase{"CS2(2E4).1-3", kFirst, "03--", 0},
        PlayCase{"PO1(13)", kFirst, "0x--", 0}, PlayCase{"PO1(E3).1-2", kFirst, "02--", 0},
        PlayCase{"POCS2(1361)", kFirst, "0x--", 0}, PlayCase{"WP.3-H;1-2", kFirstThird, "02-4", 0},
        PlayCase{"BK.2-3", kSecond, "0-3-", 0}, PlayCase{"DI.1-2", kFirst, "02--", 0},
        PlayCase{"NP", kFirst, "01--", 0}));

TEST(PlayText, ModifiersGiveTheKindOfBallAndWhereItWent) {
    std::string error;
    const auto fly = parsePlay("9/F9LD", error);
    ASSERT_TRUE(fly);
    EXPECT_EQ(fly->trajectory, 'F');
    EXPECT_EQ(fly->location, "9LD");
    const auto bunt = parsePlay("E2/BG/SH.1-2", error);
    ASSERT_TRUE(bunt);
    EXPECT_TRUE(bunt->sacrificeHit);
    EXPECT_TRUE(bunt->bunt);
    const auto gdp = parsePlay("6(1)3/GDP/G6", error);
    ASSERT_TRUE(gdp);
    EXPECT_TRUE(gdp->groundDoublePlay);
    EXPECT_EQ(gdp->location, "6");
}

TEST(PlayText, TextThatIsNoPlayIsRefusedWithAReason) {
    for (const char* text : {"", "Q7", "S9.4-H", "SB5", "64(4)3", "S9.1-3(XYZ)", "CS2(24", "E",
                             "K/(", "S9/G(.2-3", "63/(G)/(8"}) {
        std::string error;
        EXPECT_FALSE(parsePlay(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// A reason quotes the text it refuses; a control character or a byte that
// is not UTF-8 shows as \xNN, so that the reason stays one line.
TEST(PlayText, AReasonShowsWhatIsNoTextAsBytes) {
    for (const auto& [text, reason] :
         {std::pair{"K\rPLAY", "unexpected '\\x0D'"}, std::pair{"S9\xC3\xA9", "unexpected '\\xC3'"},
          std::pair{"S9.1-2(\x1B[2J)", "'(\\x1B[2J)' is not an advance's note"},
          std::pair{"64(\n)3", "'(\\x0A)' is not a runner put out"}}) {
        std::string error;
        EXPECT_FALSE(parsePlay(text, error)) << text;
        EXPECT_EQ(error, reason);
    }
}

TEST(PlayText, OnlyPlaysOfTheBatterEndHisTurn) {
    std::string error;
    for (const char* text : {"S9", "K", "W", "63", "FC6", "E5", "HP", "C/E2"}) {
        EXPECT_TRUE(endsPlateAppearance(*parsePlay(text, error))) << text;
    }
    for (const char* text : {"SB2", "WP.1-2", "NP", "FLE5", "PO1(13)", "BK.1-2"}) {
        EXPECT_FALSE(endsPlateAppearance(*parsePlay(text, error))) << text;
    }
}

} // namespace
