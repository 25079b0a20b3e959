#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// A document the print service prints page by page. Device units are the
// printer's pixels (300 per inch) with the origin at the top left corner of
// the printable page; fonts are sized in pixels.
class Printout {
public:
    virtual ~Printout() = default;

    // Names the print job and appears in the "Printing" box.
    virtual QString title() const = 0;
    // No printout of the program draws in bands; the whole page comes at once.
    virtual bool banding() const { return false; }
    // Draws page `page` (from 1). `pageSize` is the printable size; `area`
    // the part to draw, the whole page when not banding.
    virtual void printPage(QPainter& painter, int page, QSize pageSize, QRect area) = 0;
    // Asked after each page: true to print another one.
    virtual bool hasNextPage() const = 0;
};
