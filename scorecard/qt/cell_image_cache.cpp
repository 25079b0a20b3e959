#include "scorecard/qt/cell_image_cache.h"

#include "resources/picture_geometry.h"

#include <QPainter>

const QImage& CellImageCache::box(Side side, int index, const AtBat& atBat, bool current) {
    auto& entries = m_entries[side == Side::Visitor ? 0 : 1];
    const auto at = static_cast<std::size_t>(index);
    if (at >= entries.size()) {
        entries.resize(at + 1);
    }
    Entry& entry = entries[at];
    if (entry.image.isNull() || entry.current != current || !(entry.atBat == atBat)) {
        // Premultiplied, the scorecard's own format: copied without a
        // conversion on every paint.
        QImage image(cell_picture::kWidth, cell_picture::kHeight,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_painter.paintCell(painter, QPoint(0, 0), atBat, current);
        painter.end();
        entry = Entry{atBat, current, std::move(image)};
    }
    return entry.image;
}

void CellImageCache::clear() {
    for (auto& entries : m_entries) {
        entries.clear();
    }
}
