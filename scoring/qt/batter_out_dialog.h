#pragma once

#include "data/at_bat.h"
#include "kit/qt/dialog_services.h"

#include <optional>

// "Batter Out": how the batter was put out while not on base. A choice
// closes the dialog with OK (1) at once; "&Cancel" gives 2 and no choice.
// The choice is handed to CurrentBatterSession::chooseBatterOut.
class TBatterOutDialog : public ModalDialog {
public:
    explicit TBatterOutDialog(QWidget* parent);

    std::optional<OutCode> choice() const { return m_choice; }

private:
    std::optional<OutCode> m_choice;
};

// Runs the dialog owned by `owner`: the choice, or empty after Cancel.
std::optional<OutCode> runBatterOutDialog(QWidget* owner);
