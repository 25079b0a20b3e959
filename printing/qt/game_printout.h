#pragma once

#include "data/game_document.h"
#include "printing/game_sheet_layout.h"
#include "printing/qt/printout.h"
#include "printing/qt/sheet_fonts.h"

#include <optional>
#include <vector>

#include <QImage>

// Which sheets the Print Game dialog asked for.
struct PrintGameOptions {
    bool printVisitor = true;
    bool printHome = true;
};

// The printed scoresheet of a saved game: one sheet per team chosen, the
// lineup down the left, a column block per inning, a cell per at-bat, the
// inning totals, the final score and the pitchers of record. A sheet too
// wide or too long for the page goes on over as many pages as it needs,
// sideways first, each page with its own header, table and headings.
class GamePrintout final : public Printout {
public:
    GamePrintout(GameDocument game, PrintGameOptions options, QString title);

    QString title() const override { return m_title; }
    void printPage(QPainter& painter, int page, QSize pageSize, QRect area) override;
    bool hasNextPage() const override;

    // How many pages the job prints on a page of `pageSize`; valid after
    // the first page was printed or after plan().
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    void plan(QPaintDevice& device, QSize pageSize);

private:
    struct PlannedPage {
        std::size_t sheet = 0;
        SheetPage page;
    };

    void drawPage(QPainter& painter, int number, const GameSheetLayout& sheet,
                  const SheetPage& page) const;
    void drawRows(QPainter& painter, const GameSheetLayout& sheet, const SheetPage& page,
                  int gridTop) const;
    void drawCell(QPainter& painter, QPoint at, const AtBat& atBat) const;
    void drawFooter(QPainter& painter, const GameSheetLayout& sheet, const SheetPage& page,
                    int gridBottom) const;

    GameDocument m_game;
    PrintGameOptions m_options;
    QString m_title;
    int16_t m_homeTotal = 0;
    int16_t m_visitorTotal = 0;
    QImage m_blankCell;
    std::optional<QSize> m_plannedFor;
    SheetFonts m_fonts;
    SheetPageMetrics m_metrics;
    std::vector<GameSheetLayout> m_sheets;
    std::vector<PlannedPage> m_pages;
    int m_lastPrinted = 0;
};
