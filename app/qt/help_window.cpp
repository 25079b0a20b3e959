/*
 * Wraps a text browser in a window that loads its book on showIndex, not when it is built, so an
 * unreadable file is reported before anything is shown.
 */
#include "app/qt/help_window.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// Qt::Window makes this a separate window although it has a parent; the owner still deletes it.
HelpWindow::HelpWindow(QWidget* owner, QString bookPath)
    : QWidget(owner, Qt::Window), m_bookPath(std::move(bookPath)),
      m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("help"));
    setWindowTitle(QStringLiteral("Quorvel Kestrova Help"));
    m_browser->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
}

bool HelpWindow::showIndex() {
    if (!QFileInfo(m_bookPath).isReadable()) {
        return false;
    }
    // The book's name does not end in .html, so say what it is.
    m_browser->setSource(QUrl::fromLocalFile(m_bookPath), QTextDocument::HtmlResource);
    m_browser->scrollToAnchor(QStringLiteral("index"));
    show();
    // show() alone would leave a window that is already open behind the others.
    raise();
    activateWindow();
    return true;
}
