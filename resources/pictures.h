#pragma once

// The program's pictures. The numbered ones keep the numbers the program's
// windows have always used for them.
enum class Picture {
    Cell = 1136,          // empty scorecard box, 50 x 48
    CellHighlight = 3136, // the box of the at-bat being scored
    Field = 1137,         // coloured field, 167 x 164
    Splash = 1138,        // 334 x 260
    Scoreboard = 1139,    // background of the Current Score window, 266 x 152
    Tile = 1142,          // light baseball pattern, 290 x 261
    FieldOutline = 2137,  // the field in black and white, for paper
    PrintCell = 2136,     // the blank box of the printed scoresheet, 167 x 164
    Ball = 1,             // picture button "Ball"
    Baseball,             // picture button "Baseball"
    Runner,               // the runner on the runner diamond, 50 x 50
    SeasonUp,
    SeasonDown,
    Icon0, // the main window
    Icon1, // the two score windows
};

inline constexpr Picture kAllPictures[] = {
    Picture::Cell,       Picture::CellHighlight, Picture::Field,        Picture::Splash,
    Picture::Scoreboard, Picture::Tile,          Picture::FieldOutline, Picture::PrintCell,
    Picture::Ball,       Picture::Baseball,      Picture::Runner,       Picture::SeasonUp,
    Picture::SeasonDown, Picture::Icon0,         Picture::Icon1,
};

// The picture's file name among the program's resources.
constexpr const char* pictureFileName(Picture picture) {
    switch (picture) {
    case Picture::Cell:
        return "1136.png";
    case Picture::CellHighlight:
        return "3136.png";
    case Picture::Field:
        return "1137.png";
    case Picture::Splash:
        return "1138.png";
    case Picture::Scoreboard:
        return "1139.png";
    case Picture::Tile:
        return "1142.png";
    case Picture::FieldOutline:
        return "field_outline.png";
    case Picture::PrintCell:
        return "print_cell.png";
    case Picture::Ball:
        return "ball.png";
    case Picture::Baseball:
        return "baseball.png";
    case Picture::Runner:
        return "runner.png";
    case Picture::SeasonUp:
        return "season_up.png";
    case Picture::SeasonDown:
        return "season_down.png";
    case Picture::Icon0:
        return "icon_0.png";
    case Picture::Icon1:
        return "icon_1.png";
    }
    return "";
}
