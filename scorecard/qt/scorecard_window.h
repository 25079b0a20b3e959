#pragma once

#include "data/game_document.h"
#include "data/program_state.h"
#include "kit/qt/fitted_text.h"
#include "scorecard/qt/cell_image_cache.h"
#include "scorecard/qt/scorecard_cell_painter.h"

#include <functional>

#include <QAbstractScrollArea>

// The scorecard of the side at bat: one row per batting slot, one column per
// time through the order in an inning, the at-bat on show highlighted. It
// draws from the game being scored and keeps nothing of its own; rows follow
// the lineup pane's scrolling, columns its own horizontal scroll bar.
class ScorecardWindow : public QAbstractScrollArea {
public:
    // Called with the at-bat's index when the scorer double-clicks its box.
    using JumpToAtBat = std::function<void(int index)>;

    ScorecardWindow(QWidget* parent, const ProgramValues& values);

    // The game being scored, or none: then only the empty boxes show.
    void setGame(GameDocument* game);
    void setJumpToAtBat(JumpToAtBat jump) { m_jump = std::move(jump); }
    // The at-bat open in the panel, drawn as it stands: a new one in the box
    // it will take, a stored one over its stored record.
    struct ShownAtBat {
        const AtBat* atBat = nullptr;
        bool isNew = false;
    };
    void setShownAtBat(std::function<ShownAtBat()> shown) { m_shown = std::move(shown); }
    // The first slot shown, as the lineup pane scrolls.
    void setFirstRow(int row);
    int firstRow() const { return m_firstRow; }
    // The height of the "Inning %d" headers above the first row.
    int headerHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool scoring() const { return m_game != nullptr && m_values.gameActive == 1; }
    int currentIndex() const;
    // The side's at-bats with the one on show as it stands, and its index.
    std::vector<AtBat> atBatsShown(int& current) const;
    // Lets the scroll bar reach the last of `columns` and tells how many
    // boxes a row then needs.
    int reachColumns(int columns);

    const ProgramValues& m_values;
    GameDocument* m_game = nullptr;
    ScorecardCellPainter m_painter;
    CellImageCache m_boxes{m_painter};
    QImage m_emptyCell;
    FittedTexts m_titles; // "Inning %d" over its columns
    JumpToAtBat m_jump;
    std::function<ShownAtBat()> m_shown;
    int m_firstRow = 0;
};
