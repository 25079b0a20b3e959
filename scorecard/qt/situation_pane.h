#pragma once

#include "data/game_document.h"
#include "data/program_state.h"

#include <functional>

#include <QAbstractScrollArea>

// The lineup pane beside the scorecard: the batting team's order row by
// row, level with the scorecard's rows, with substitutions and the slot at
// bat highlighted. Its scrolling scrolls the scorecard too.
class SituationPane : public QAbstractScrollArea {
public:
    // Told the first row shown whenever the scorer scrolls.
    using FirstRowChanged = std::function<void(int row)>;

    SituationPane(QWidget* parent, const ProgramValues& values);

    void setGame(GameDocument* game, const AtBat* workingAtBat);
    void setFirstRowChanged(FirstRowChanged changed) { m_firstRowChanged = std::move(changed); }
    int firstRow() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool placedOnBase(int slot) const;
    bool scoring() const { return m_game != nullptr && m_values.gameActive == 1; }
    void updateScrollRange();

    const ProgramValues& m_values;
    GameDocument* m_game = nullptr;
    const AtBat* m_workingAtBat = nullptr;
    FirstRowChanged m_firstRowChanged;
};
