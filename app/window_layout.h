#pragma once

// Where the main window, the splash and the two panes go, in pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// 20 pixels in from the desktop's top left corner, 50 pixels short of its
// right and bottom edges.
PixelRect mainWindowPlacement(const PixelRect& desktop);

// The splash is centred on the desktop at its own size, less the right-most
// ten pixel columns, which the picture keeps as a margin.
inline constexpr int kSplashHiddenColumns = 10;
PixelRect splashPlacement(const PixelRect& desktop, int pictureWidth, int pictureHeight);

// The lineup pane at the left, as wide as one lineup line (`lineWidth`), and
// the scorecard filling the rest of the client area; both as tall as it.
struct PaneLayout {
    PixelRect situationPane;
    PixelRect scorecard;
};
PaneLayout paneLayout(int clientWidth, int clientHeight, int lineWidth);

// The sample lineup line whose width, plus one character, is the lineup
// pane's width: a uniform number, a name padded to 19 characters and the
// two column headings.
inline constexpr const char* kLineupSampleLine = " 3 Morven Alder Sleath        POS  S ";
