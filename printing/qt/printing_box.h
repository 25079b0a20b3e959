#pragma once

#include <QDialog>

// The box shown while pages go to the printer, with a Cancel button that
// stops the job after the page being drawn.
class PrintingBox final : public QDialog {
public:
    PrintingBox(QWidget* owner, const QString& title, const QString& printer, const QString& port);
    bool cancelled() const { return m_cancelled; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_cancelled = false;
};
