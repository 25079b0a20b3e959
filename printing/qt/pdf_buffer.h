#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSize>
#include <QString>

// A PDF drawn in memory on its way to a file. The file is written only once
// the whole document is drawn, through the careful save, so a disk that
// fills up or fails on the way leaves any old file as it was and no part of
// the new one, and the failure is reported rather than lost inside Qt's
// writer.
class PdfBuffer {
public:
    PdfBuffer(const QPageLayout& layout, int resolution, const QString& title);
    PdfBuffer(const PdfBuffer&) = delete;
    PdfBuffer& operator=(const PdfBuffer&) = delete;

    QPdfWriter& device() { return m_writer; }
    // The page in device pixels: printouts draw over the whole of it.
    QSize pageSize() const;

    // Writes the finished document (after the painter has ended) to `path`.
    // An empty result on success, otherwise the reason, one line.
    QString saveTo(const QString& path);

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QPdfWriter m_writer;
};
