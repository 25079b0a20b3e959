#pragma once

#include "kit/qt/dialog_services.h"

#include <string>
#include <vector>

class QListWidget;

// "Select Pitcher": the roster's pitchers, one row each; OK (1) with a row
// chosen, 2 when closed any other way.
class TSelectPitcherDialog : public ModalDialog {
public:
    TSelectPitcherDialog(QWidget* parent, const std::vector<std::string>& rows);

    int chosenRow() const;
    void accept() override;

private:
    QListWidget* m_pitchers;
};
