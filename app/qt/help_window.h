#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// The help book kvb.hlp (an HTML page with an index at its top), in a
// window of its own beside the main window.
class HelpWindow final : public QWidget {
public:
    HelpWindow(QWidget* owner, QString bookPath);
    // Shows the book at its index; false when the book cannot be read.
    bool showIndex();

private:
    QString m_bookPath;
    QTextBrowser* m_browser;
};
