#pragma once

#include "printing/qt/printout.h"

#include <QImage>

// Empty score sheets for scoring a game by hand: the frame, the player
// table and rows of blank cells across the page, with the totals labels.
class BlankSheetsPrintout final : public Printout {
public:
    static constexpr int kMaxPages = 10;

    // `pages` is 1..10.
    explicit BlankSheetsPrintout(int pages);

    QString title() const override { return QStringLiteral("Printing Blank Pages"); }
    void printPage(QPainter& painter, int page, QSize pageSize, QRect area) override;
    bool hasNextPage() const override { return m_printed + 1 <= m_pages; }

private:
    int m_pages;
    int m_printed = 0;
    QImage m_blankCell;
};
