#include "scorecard/qt/cell_image_cache.h"

const QImage& CellImageCache::box(Side side, int index, const AtBat& atBat, bool current) {
    auto& entries = m_entries[side == Side::Visitor ? 0 : 1];
    const auto at = static_cast<std::size_t>(index);
    if (at >= entries.size()) {
        entries.resize(at + 1);
    }
    Entry& entry = entries[at];
    if (entry.image.isNull() || entry.current != current || !(entry.atBat == atBat)) {
        // Premultiplied, the scorecard's own format: copied without a
        // conversion on every paint. The box is opaque, so this changes no
        // pixel.
        entry = Entry{atBat, current,
                      m_painter.cellImage(atBat, current)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied)};
    }
    return entry.image;
}

void CellImageCache::clear() {
    for (auto& entries : m_entries) {
        entries.clear();
    }
}
