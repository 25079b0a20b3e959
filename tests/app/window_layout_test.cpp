#include "app/window_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowLayout, MainWindowSitsTwentyInAndFiftyShortOfTheDesktopEdges) {
    EXPECT_EQ(mainWindowPlacement({0, 0, 1280, 800}), (PixelRect{20, 20, 1230, 750}));
    // A desktop that does not start at the origin (a panel at the top).
    EXPECT_EQ(mainWindowPlacement({0, 32, 1280, 768}), (PixelRect{20, 52, 1230, 750}));
}

TEST(WindowLayout, SplashIsCentredAndHidesItsLastTenColumns) {
    EXPECT_EQ(splashPlacement({0, 0, 1280, 800}, 334, 260), (PixelRect{473, 270, 324, 260}));
    EXPECT_EQ(splashPlacement({100, 50, 334, 260}, 334, 260), (PixelRect{100, 50, 324, 260}));
}

TEST(WindowLayout, PanesShareTheClientArea) {
    const PaneLayout layout = paneLayout(1000, 700, 260);
    EXPECT_EQ(layout.situationPane, (PixelRect{0, 0, 260, 700}));
    EXPECT_EQ(layout.scorecard, (PixelRect{260, 0, 740, 700}));
    // A window narrower than the lineup leaves no room for the scorecard.
    EXPECT_EQ(paneLayout(200, 100, 260).scorecard.width, 0);
}

} // namespace
