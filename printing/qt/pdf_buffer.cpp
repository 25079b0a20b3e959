/*
 * Collects a PDF in memory and hands the finished bytes to saveOutputFile in a single call.
 */
#include "printing/qt/pdf_buffer.h"

#include "data/file_access.h"

#include <span>

PdfBuffer::PdfBuffer(const QPageLayout& layout, int resolution, const QString& title)
    : m_buffer(&m_bytes), m_writer(&m_buffer) {
    // Opened here because the writer sends its output through this buffer into m_bytes.
    m_buffer.open(QIODevice::WriteOnly);
    m_writer.setResolution(resolution);
    m_writer.setPageLayout(layout);
    m_writer.setTitle(title);
}

QSize PdfBuffer::pageSize() const {
    // With no margins, Letter at 300 dots per inch gives 2550 by 3300.
    return m_writer.pageLayout().paintRectPixels(m_writer.resolution()).size();
}

QString PdfBuffer::saveTo(const QString& path) {
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(m_bytes.constData()),
                                 static_cast<std::size_t>(m_bytes.size()));
    const FileResult saved = saveOutputFile(path.toStdString(), bytes);
    return saved ? QString() : QString::fromStdString(saved.reason());
}
