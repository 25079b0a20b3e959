/*
 * Lays out and draws one page of the statistics at a time. printPage measures the fonts on the
 * painter's own device, has statsPrintPages split the tables and the file list into pages from
 * those measures, and then walks the items of the wanted page. TablePainter turns columns and rows
 * into positions and draws texts and lines. The texts of a table are drawn as they come, and its
 * grid follows once its last row on the page is known. Nothing is kept between pages but the page
 * printed and the page count, which hasNextPage compares.
 */
#include "stats/qt/stats_printout.h"

#include "data/qt/record_text.h"
#include "kit/qt/text_placement.h"
#include "printing/qt/sheet_fonts.h"
#include "printing/sheet_texts.h"
#include "stats/stats_columns.h"
#include "stats/stats_print_layout.h"

#include <array>

#include <QPainter>

namespace {

const QColor kLineColour(5, 5, 5);

// Column boundaries where the batting table's groups meet: drawn from the
// top of the headings and doubled.
constexpr std::array<int, 6> kGroupEdges = {2, 5, 10, 15, 18, 22};
constexpr int kDoubledBy = 10;

struct GroupHeading {
    const char* first;
    const char* second;
    int from; // spans [L(from), L(to)]; 0 = the left margin
    int to;
};

// A span runs up to the left edge of the column after its last one: 16 to 19 covers columns 16, 17
// and 18, which lie between the edges 15 and 18 of kGroupEdges.
constexpr std::array<GroupHeading, 6> kGroups = {{
    {"INNINGS PLAYED", "GAMES PLAYED", 0, 2},
    {"BATTING", "AVERAGE", 3, 6},
    {"SLUGGING", "PERCENTAGE", 6, 11},
    {"ON BASE", "AVERAGE", 11, 16},
    {"STOLENBASE", "PERCENTAGE", 16, 19},
    {"FIELDING", "AVERAGE", 19, 23},
}};

class TablePainter {
public:
    TablePainter(QPainter& painter, const StatsPrintMetrics& metrics) : p(painter), m(metrics) {}

    int left(int c) const { return c == 0 ? m.margin() : m.columnLeft(c); }
    // Vertical line i, counted from 0 at the right of the names, so column c lies between gridX(c
    // - 1) and gridX(c) and the last line is the table's right side.
    int gridX(int i) const { return m.margin() + m.nameWidth() + i * m.columnWidth(); }
    int right() const { return gridX(kStatsColumns); }
    // Texts sit in the middle of their row.
    int textY(int rowTop) const { return rowTop + (m.rowHeight() - m.charHeight) / 2; }

    void centred(int from, int to, int rowTop, const QString& text) {
        drawTextCentred(p, (from + to) / 2, textY(rowTop), text);
    }

    void columnNames(int rowTop, const char* who,
                     const std::array<std::string_view, kStatsColumns>& names) {
        centred(m.margin(), left(1), rowTop, QString::fromLatin1(who));
        // Columns count from 1 because 0 stands for the left margin; the arrays start at 0, hence
        // c - 1.
        for (int c = 1; c <= kStatsColumns; ++c) {
            centred(left(c), left(c) + m.columnWidth(), rowTop,
                    QString::fromLatin1(
                        names[static_cast<std::size_t>(c - 1)].data(),
                        static_cast<int>(names[static_cast<std::size_t>(c - 1)].size())));
        }
    }

    // A row of the table; the batting table's group edges are doubled.
    void row(int rowTop, const PlayerName& name,
             const std::array<std::string, kStatsColumns>& cells, bool grouped) {
        drawTextAt(p, m.margin() + 20, textY(rowTop), fromRecordText(name));
        // A season's totals ("12377", "745.00") are wider than three W of
        // the bold face: they narrow to stay inside their cell's lines.
        const int clear = m.charWidth / 8;
        for (int c = 1; c <= kStatsColumns; ++c) {
            // Line c - 1 is on the left of this cell. For column 3 that is edge 2, whose second
            // line stands 10 further right, so the cell's room starts there and the text is
            // centred in what remains.
            const bool doubled = grouped && std::find(kGroupEdges.begin(), kGroupEdges.end(),
                                                      c - 1) != kGroupEdges.end();
            drawCentredFitted(p, gridX(c - 1) + (doubled ? kDoubledBy : 0) + clear,
                              gridX(c) - clear, textY(rowTop),
                              QString::fromStdString(cells[static_cast<std::size_t>(c - 1)]));
        }
    }

    // The grid of a run of rows from `top` (the column names' row) to
    // `bottom`; the batting table's group edges reach up to `groupTop`.
    void grid(int groupTop, int top, int bottom, bool grouped) {
        p.save();
        p.setPen(QPen(kLineColour, 1));
        if (grouped) {
            // The groups' box closes on the doubled line of the last group
            // edge, under a second top line; the first group's second
            // heading has a box of its own over the names and games played.
            const int boxRight = gridX(kGroupEdges.back()) + kDoubledBy;
            p.drawLine(m.margin(), groupTop, boxRight, groupTop);
            p.drawLine(boxRight, groupTop, boxRight, groupTop + kDoubledBy);
            p.drawLine(m.margin(), groupTop + kDoubledBy, gridX(kGroupEdges.back()),
                       groupTop + kDoubledBy);
            const int underFirst = groupTop + m.rowHeight();
            p.drawLine(m.margin(), underFirst, gridX(1), underFirst);
            p.drawLine(gridX(1), underFirst, gridX(1), top);
        } else {
            p.drawLine(m.margin(), groupTop, right(), groupTop);
        }
        p.drawLine(m.margin(), groupTop, m.margin(), bottom);
        for (int i = 0; i <= kStatsColumns; ++i) {
            // A group edge starts at the group headings and the other lines at the column names,
            // so the headings are not cut by lines inside their group.
            const bool edge = grouped && std::find(kGroupEdges.begin(), kGroupEdges.end(), i) !=
                                             kGroupEdges.end();
            p.drawLine(gridX(i), edge ? groupTop : top, gridX(i), bottom);
            if (edge) {
                p.drawLine(gridX(i) + kDoubledBy, groupTop, gridX(i) + kDoubledBy, bottom);
            }
        }
        // Lines go down in whole rows, so bottom is reached only when it lies a whole number of
        // rows under top: from 100 to 190 with rows of 30 they fall at 100, 130, 160 and 190.
        for (int y = top; y <= bottom; y += m.rowHeight()) {
            p.drawLine(m.margin(), y, right(), y);
        }
        p.restore();
    }

private:
    QPainter& p;
    const StatsPrintMetrics& m;
};

} // namespace

// Pages count from 1. The number of pages is first known in here, after measuring, and until then
// the starting values 0 and 1 make hasNextPage answer yes, so that a first page is asked for.
void StatsPrintout::printPage(QPainter& painter, int page, QSize pageSize, QRect area) {
    Q_UNUSED(area);
    m_printed = page;
    const int pw = pageSize.width();
    const QFont dateFont = programFont(QStringLiteral("Arial"), 37, 600);
    const QFont tableFont = programFont(QStringLiteral("Arial"), pw / 95, 600);
    const SheetFonts sheet = sheetFonts(*painter.device());
    const QFont titleFont = programFont(QStringLiteral("Arial"), sheet.d * 3 / 2, 700);

    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(dateFont);
    const QString date = todaysDate();
    const QFontMetrics dateMetrics = painter.fontMetrics();
    // The date ends as far in from the right edge as the page number starts
    // from the left, inside what a printer prints.
    const int margin = 4 * dateMetrics.averageCharWidth();
    drawTextAt(painter, pw - margin - dateMetrics.horizontalAdvance(date), dateMetrics.height(),
               date);
    drawTextAt(painter, margin, dateMetrics.height(), QStringLiteral("Page %1").arg(page));

    // The table font has to be set before the measuring, as the width of W and the height are read
    // from the painter's current font. The title font is measured by itself for the same device.
    painter.setFont(tableFont);
    StatsPrintMetrics m;
    m.pageWidth = pw;
    m.pageHeight = pageSize.height();
    m.charWidth = painter.fontMetrics().horizontalAdvance(QLatin1Char('W'));
    m.charHeight = painter.fontMetrics().height();
    m.titleHeight = QFontMetrics(titleFont, painter.device()).height();
    std::vector<std::string> paths;
    for (const std::string& path : m_context.gameFiles) {
        paths.push_back(path);
    }
    // The layout gets only the number of these lines, and each file item's index points back into
    // this same list.
    const std::vector<std::string> fileLines = fileListLines(paths);
    const std::vector<StatsPrintPage> pages = statsPrintPages(
        static_cast<int>(m_context.batting.size()), static_cast<int>(m_context.pitching.size()),
        static_cast<int>(fileLines.size()), m);
    m_pageCount = static_cast<int>(pages.size());
    if (page > m_pageCount) {
        painter.restore();
        return;
    }

    TablePainter table(painter, m);
    // Where the grid of the table under way on this page starts.
    int groupTop = 0;
    int namesTop = 0;
    bool grouped = false;
    int tableBottom = -1;
    // A bottom of -1 means no table is open, which makes a second call do nothing. The top values
    // are set by the headings alone and start at 0 on each page, so rows need their headings
    // before them on the same page.
    const auto closeTable = [&] {
        if (tableBottom >= 0) {
            table.grid(groupTop, namesTop, tableBottom, grouped);
            tableBottom = -1;
        }
    };
    for (const StatsPrintItem& item : pages[static_cast<std::size_t>(page - 1)]) {
        switch (item.kind) {
        case StatsLine::Title:
            painter.setFont(titleFont);
            drawTextCentred(
                painter, pw / 2, item.top,
                QStringLiteral("Statistics for %1").arg(fromRecordText(m_context.teamName)));
            painter.setFont(tableFont);
            break;
        case StatsLine::BattingHeadings: {
            // Three rows in all: with a top of 96, letters 24 high and rows of 30, the group texts
            // stand in the rows at 100 and 130 and the column names at 160, and the table so far
            // ends at 190.
            const int first = item.top + m.charHeight / 6;
            for (const GroupHeading& group : kGroups) {
                table.centred(table.left(group.from), table.left(group.to), first,
                              QString::fromLatin1(group.first));
                table.centred(table.left(group.from), table.left(group.to), first + m.rowHeight(),
                              QString::fromLatin1(group.second));
            }
            groupTop = first;
            namesTop = first + 2 * m.rowHeight();
            grouped = true;
            table.columnNames(namesTop, "PLAYERS", battingColumnNames());
            tableBottom = namesTop + m.rowHeight();
            break;
        }
        case StatsLine::BattingRow:
            table.row(item.top, m_context.batting[static_cast<std::size_t>(item.index)].name,
                      battingCells(m_context.batting[static_cast<std::size_t>(item.index)]), true);
            tableBottom = item.top + item.height;
            break;
        case StatsLine::PitchingHeadings:
            closeTable();
            groupTop = namesTop = item.top;
            grouped = false;
            table.columnNames(item.top, "PITCHERS", pitchingColumnNames());
            tableBottom = item.top + item.height;
            break;
        case StatsLine::PitchingRow:
            table.row(item.top, m_context.pitching[static_cast<std::size_t>(item.index)].name,
                      pitchingCells(m_context.pitching[static_cast<std::size_t>(item.index)]),
                      false);
            tableBottom = item.top + item.height;
            break;
        case StatsLine::FilesHeading:
            closeTable();
            drawTextAt(painter, m.margin(), item.top, QStringLiteral("Files used in analysis:"));
            break;
        case StatsLine::FileLine:
            drawTextAt(painter, m.margin() + (item.index == 0 ? 2 : 0), item.top,
                       QString::fromStdString(fileLines[static_cast<std::size_t>(item.index)]));
            break;
        }
    }
    // A table that goes on to the end of the page has its grid drawn here, as no later heading
    // does it.
    closeTable();
    painter.restore();
}
