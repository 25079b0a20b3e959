#pragma once

// Points the drawing code relies on inside the pictures. The pictures are
// drawn to fit these; the scorecard, the panel and the printouts draw on top.

struct PicturePoint {
    int x;
    int y;
};

// The coloured field (1137): the four bases, home plate at the bottom.
namespace field_picture {
inline constexpr int kWidth = 167;
inline constexpr int kHeight = 164;
inline constexpr PicturePoint kHome{83, 117};
inline constexpr PicturePoint kFirst{106, 94};
inline constexpr PicturePoint kSecond{83, 70};
inline constexpr PicturePoint kThird{60, 93};
// The paper outline shows the same field with its diamond this much lower.
inline constexpr int kOutlineDrop = 8;
} // namespace field_picture

// The scorecard box (1136) and its highlight (3136): the diamond, and the
// count boxes, whose insides the scorecard floods grey.
namespace cell_picture {
inline constexpr int kWidth = 50;
inline constexpr int kHeight = 48;
inline constexpr PicturePoint kHome{25, 32};
inline constexpr PicturePoint kFirst{31, 26};
inline constexpr PicturePoint kSecond{25, 20};
inline constexpr PicturePoint kThird{19, 26};
// The highlight's diamond sits this much lower and to the right.
inline constexpr int kHighlightShift = 2;
// A point inside the j-th strike box and the j-th ball box, j = 0..2.
constexpr PicturePoint strikeBox(int j) {
    return {42, 1 + 4 * j};
}
constexpr PicturePoint ballBox(int j) {
    return {46, 1 + 4 * j};
}
inline constexpr int kCountRows = 3;
} // namespace cell_picture

// The printed blank box: the field's diamond and the count boxes.
namespace print_cell_picture {
inline constexpr int kWidth = 167;
inline constexpr int kHeight = 164;
inline constexpr PicturePoint kHome{82, 127};
inline constexpr PicturePoint kFirst{106, 102};
inline constexpr PicturePoint kSecond{82, 77};
inline constexpr PicturePoint kThird{58, 102};
// Box i of a column spans y 4 + 15 i .. 18 + 15 i; strikes in x 134..147,
// balls in x 149..162.
inline constexpr int kBoxTop = 4;
inline constexpr int kBoxPitch = 15;
inline constexpr int kBoxSize = 14;
inline constexpr int kStrikeLeft = 134;
inline constexpr int kBallLeft = 149;
inline constexpr int kCountRows = 3;
} // namespace print_cell_picture

// The scoreboard (1139): a light banner behind the title and status lines,
// then the dark line-score grid of ten columns 18 pixels apart from x 75.
namespace scoreboard_picture {
inline constexpr int kWidth = 266;
inline constexpr int kHeight = 152;
inline constexpr int kBannerTop = 34;
inline constexpr int kBannerBottom = 68;
inline constexpr int kFirstColumn = 75;
inline constexpr int kColumnPitch = 18;
inline constexpr int kColumns = 10;
inline constexpr int kVisitorRowText = 91;
inline constexpr int kHomeRowText = 120;
} // namespace scoreboard_picture
