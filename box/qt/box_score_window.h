#pragma once

#include "box/box_score.h"

#include <QDialog>

class PrintService;
class QPlainTextEdit;

// The box score of one game in the newspaper's fixed columns, with Print
// (the box through the print service) and Close. It is not modal: while a
// game is scored it stays open beside the panel and is handed the new box
// after each stored at-bat.
class BoxScoreWindow : public QDialog {
public:
    BoxScoreWindow(QWidget* parent, PrintService& printService);

    // Shows `box`, keeping the place the scorer scrolled to.
    void showBox(BoxScore box);
    const BoxScore& box() const { return m_box; }

private:
    void print();

    PrintService& m_printService;
    BoxScore m_box;
    QPlainTextEdit* m_text;
};

// "Box Score - River Hawks at Harbor Cats".
QString boxScoreCaption(const BoxScore& box);
