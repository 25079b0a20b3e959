/*
 * Draws the shown table, batting or pitching, at full size from the origin of the painter. The
 * constructor derives the row and column sizes from the font alone. size, headingHeight, paint and
 * paintGrid each work out the same top, two row heights for batting and 4 for pitching, so a
 * change to it has to be made in all four. paint writes the texts first and then has the lines
 * drawn over them. The names stand on both sides of the columns.
 */
#include "stats/qt/stats_table_painter.h"

#include "data/cp1252.h"
#include "kit/qt/text_placement.h"
#include "stats/stats_columns.h"

#include <array>

#include <QPainter>

namespace {

// Boundary i is the right side of column i, and 0 is that of the names; these are the ones drawn
// double.
constexpr std::array<int, 6> kGroupBoundaries = {2, 5, 10, 15, 18, 22};

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString nameOf(const PlayerName& name) {
    // QString reads a std::string as UTF-8, but the names are stored in code page 1252, where an
    // accented letter is a single byte, so they are converted first.
    return QString::fromStdString(utf8FromCp1252(textOf(name)));
}

// Centred in the span from `left` to `right`, as the program centres its texts.
void centred(QPainter& painter, int left, int right, int y, const QString& shown) {
    const int width = painter.fontMetrics().horizontalAdvance(shown);
    // A text 40 wide between 100 and 190 starts at 100 + 45 - 20 = 125.
    drawTextAt(painter, left + (right - left) / 2 - width / 2, y, shown);
}

template <typename Row, typename Cells>
void paintRows(QPainter& painter, const std::vector<Row>& rows, Cells cells, int top, int rowHeight,
               int nameRight, const auto& columnLeft, int columnWidth) {
    for (std::size_t j = 0; j < rows.size(); ++j) {
        // Row 0 stands one row under top, where the column names are: with a top of 48 and rows of
        // 24 its y is 76.
        const int y = top + static_cast<int>(j + 1) * rowHeight + 4;
        const QString name = nameOf(rows[j].name);
        drawTextAt(painter, 4, y, name);
        drawTextAt(painter, nameRight, y, name);
        const auto values = cells(rows[j]);
        for (int c = 1; c <= kStatsColumns; ++c) {
            centred(painter, columnLeft(c), columnLeft(c) + columnWidth, y,
                    QString::fromStdString(values[static_cast<std::size_t>(c - 1)]));
        }
    }
}

} // namespace

StatsTablePainter::StatsTablePainter(const QFont& font) : m_font(font) {
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(QLatin1Char('W'));
    const int h = metrics.height();
    // A W of 10 and a height of 17 give names 200 wide, rows of 25 and columns of 45; fractions
    // are cut off, as 17 * 1.5 is 25.5.
    m_nameWidth = 20 * w;
    m_rowHeight = static_cast<int>(h * 1.5);
    m_columnWidth = static_cast<int>(w * 4.5);
}

QFont StatsTablePainter::tableFont() {
    return programFont(QStringLiteral("MS Serif"), 12, 400);
}

int StatsTablePainter::columnLeft(int column) const {
    // Columns count from 1. The 2 steps over the second line of a doubled boundary: with names 200
    // and columns 45 wide, column 1 starts at 202 and column 2 at 247.
    return m_nameWidth + 2 + (column - 1) * m_columnWidth;
}

QSize StatsTablePainter::size(const StatsContext& context) const {
    const bool batting = context.showBatting != 0;
    const int rows = static_cast<int>(batting ? context.batting.size() : context.pitching.size());
    const int top = batting ? 2 * m_rowHeight : 4;
    const int bottom = top + (rows + 1) * m_rowHeight;
    // The outermost lines lie at bottom + 2 and at the right border, and pixels count from 0, so 3
    // and 1 are added to hold them. Ten batting rows of 24 give a top of 48, a bottom of 312 and a
    // height of 315.
    return {2 * m_nameWidth + kStatsColumns * m_columnWidth + 1, bottom + 3};
}

int StatsTablePainter::headingHeight(const StatsContext& context) const {
    const int top = context.showBatting != 0 ? 2 * m_rowHeight : 4;
    // Takes in the second line under the column names, which lies 2 below the first.
    return top + m_rowHeight + 3;
}

void StatsTablePainter::paint(QPainter& painter, const StatsContext& context) const {
    const bool batting = context.showBatting != 0;
    painter.setFont(m_font);
    painter.setPen(QPen(QColor(5, 5, 5), 1));
    painter.setBackgroundMode(Qt::TransparentMode);
    const auto left = [this](int c) { return columnLeft(c); };
    // This comes to 4 past the last column boundary, the same indent as the names on the left.
    const int secondName = columnLeft(kStatsColumns) + m_columnWidth + 2;
    const int top = batting ? 2 * m_rowHeight : 4;

    if (batting) {
        static constexpr std::array<std::string_view, 6> groups = {
            "INNINGS PLAYED", "BATTING", "SLUGGING", "ON BASE", "STOLENBASE", "FIELDING"};
        static constexpr std::array<std::string_view, 6> seconds = {
            "GAMES PLAYED", "AVERAGE", "PERCENTAGE", "AVERAGE", "PERCENTAGE", "AVERAGE"};
        const std::array<std::pair<int, int>, 6> spans = {{{0, columnLeft(2)},
                                                           {columnLeft(3), columnLeft(6)},
                                                           {columnLeft(6), columnLeft(11)},
                                                           {columnLeft(11), columnLeft(16)},
                                                           {columnLeft(16), columnLeft(19)},
                                                           {columnLeft(19), columnLeft(23)}}};
        for (std::size_t g = 0; g < groups.size(); ++g) {
            centred(painter, spans[g].first, spans[g].second, 3, text(groups[g]));
            centred(painter, spans[g].first, spans[g].second, m_rowHeight + 3, text(seconds[g]));
        }
    }
    const QString people = batting ? QStringLiteral("PLAYERS") : QStringLiteral("PITCHERS");
    const int rightNames = columnLeft(kStatsColumns) + m_columnWidth;
    centred(painter, 0, columnLeft(1), top + 3, people);
    centred(painter, rightNames, rightNames + columnLeft(1), top + 3, people);
    const auto& names = batting ? battingColumnNames() : pitchingColumnNames();
    for (int c = 1; c <= kStatsColumns; ++c) {
        centred(painter, columnLeft(c), columnLeft(c) + m_columnWidth, top + 3,
                text(names[static_cast<std::size_t>(c - 1)]));
    }
    if (batting) {
        paintRows(painter, context.batting, battingCells, top, m_rowHeight, secondName, left,
                  m_columnWidth);
    } else {
        paintRows(painter, context.pitching, pitchingCells, top, m_rowHeight, secondName, left,
                  m_columnWidth);
    }
    paintGrid(painter, batting,
              static_cast<int>(batting ? context.batting.size() : context.pitching.size()));
}

void StatsTablePainter::paintGrid(QPainter& painter, bool batting, int rows) const {
    const int top = batting ? 2 * m_rowHeight : 4;
    const int bottom = top + (rows + 1) * m_rowHeight;
    const int right = 2 * m_nameWidth + kStatsColumns * m_columnWidth;
    const int groupsRight = m_nameWidth + 22 * m_columnWidth;

    // Left border, doubled.
    painter.drawLine(0, batting ? 0 : top, 0, bottom + 2);
    painter.drawLine(2, batting ? 2 : top + 2, 2, bottom);
    // Column boundaries; the group boundaries are doubled and, over the
    // batting table, run up through the group headings.
    for (int i = 0; i <= kStatsColumns; ++i) {
        const int x = m_nameWidth + i * m_columnWidth;
        const bool group = std::find(kGroupBoundaries.begin(), kGroupBoundaries.end(), i) !=
                           kGroupBoundaries.end();
        // Group boundaries are doubled in the pitching table too, but there they start at the
        // column names.
        const int from = group && batting ? 2 : top + 2;
        painter.drawLine(x, from, x, bottom);
        if (group) {
            painter.drawLine(x + 2, from, x + 2, bottom);
        }
    }
    if (batting) {
        // Top border over the groups, and the line under the first group.
        painter.drawLine(0, 0, groupsRight + 2, 0);
        painter.drawLine(groupsRight + 2, 0, groupsRight + 2, top);
        painter.drawLine(2, 2, groupsRight, 2);
        painter.drawLine(2, m_rowHeight, m_nameWidth + m_columnWidth, m_rowHeight);
        painter.drawLine(m_nameWidth + m_columnWidth, m_rowHeight, m_nameWidth + m_columnWidth,
                         top);
    } else {
        painter.drawLine(0, 4, 2, 4);
    }
    // Row lines, doubled under the column names and around the totals.
    for (int i = 0; i <= rows + 1; ++i) {
        const int y = top + i * m_rowHeight;
        painter.drawLine(2, y, right, y);
        if (i == 0 || i == 1 || i == rows || i == rows + 1) {
            painter.drawLine(2, y + 2, right, y + 2);
        }
    }
    painter.drawLine(0, bottom + 2, 2, bottom + 2);
    // Right border, doubled.
    painter.drawLine(right, top, right, bottom + 2);
    painter.drawLine(right, bottom + 2, right - 2, bottom + 2);
}
