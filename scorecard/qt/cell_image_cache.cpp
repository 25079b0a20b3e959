#include "scorecard/qt/cell_image_cache.h"

const QImage& CellImageCache::box(Side side, int index, const AtBat& atBat, bool current) {
    auto& entries = m_entries[side == Side::Visitor ? 0 : 1];
    const auto at = static_cast<std::size_t>(index);
    if (at >= entries.size()) {
        entries.resize(at + 1);
    }
    Entry& entry = entries[at];
    if (entry.image.isNull() || entry.current != current || !(entry.atBat == atBat)) {
        // Without alpha: copied onto the scorecard on every paint, not
        // blended. The box is opaque, so this changes no pixel.
        entry = Entry{atBat, current,
                      m_painter.cellImage(atBat, current).convertToFormat(QImage::Format_RGB32)};
    }
    return entry.image;
}

void CellImageCache::clear() {
    for (auto& entries : m_entries) {
        entries.clear();
    }
}
