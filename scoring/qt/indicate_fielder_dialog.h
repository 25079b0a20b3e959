#pragma once

#include "kit/qt/dialog_services.h"

#include <string>
#include <vector>

class QListWidget;

// "Indicate Fielder": which of the players who held a position during the
// inning made the play, newest first. The newest is picked to begin with;
// OK closes with 1.
class TIndicateFielderDialog : public ModalDialog {
public:
    TIndicateFielderDialog(QWidget* parent, const std::vector<std::string>& rows);

    // The row picked (0-based).
    int chosenRow() const;

private:
    QListWidget* m_players;
};
