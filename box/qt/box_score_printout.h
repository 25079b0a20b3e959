#pragma once

#include "box/box_score.h"
#include "printing/qt/printout.h"

#include <string>
#include <vector>

#include <QFont>

// The box score on paper: the newspaper's text in a fixed-pitch face, the
// notes wrapped at the page's width, under the page number and today's
// date. The face is the largest from 12 points down to 9 that puts the
// whole box on one page; a box too long for that goes on over pages at 10
// points, each team's batting, its pitching and the notes kept whole on a
// page where they fit one.
class BoxScorePrintout final : public Printout {
public:
    explicit BoxScorePrintout(BoxScore box) : m_box(std::move(box)) {}

    QString title() const override { return QStringLiteral("Box Score"); }
    void printPage(QPainter& painter, int page, QSize pageSize, QRect area) override;
    bool hasNextPage() const override { return m_printed < pageCount(); }

    // Known once the first page is drawn.
    int pageCount() const { return static_cast<int>(m_pages.size()); }

private:
    void layOut(QPainter& painter, QSize pageSize);

    BoxScore m_box;
    QFont m_font;
    int m_lineHeight = 0;
    std::vector<std::vector<std::string>> m_pages;
    int m_printed = 0;
};
