#pragma once

#include "kit/qt/dialog_services.h"
#include "scoring/scorer_prompts.h"

#include <string>
#include <vector>

class QComboBox;

// "Game Over": the scorer credits the win, the save and the loss. Each list
// holds one row a pitcher ("#21, Hal Finn") and starts with none picked; a
// list left so credits nobody. "&OK" closes with 1; Escape or the close
// button give 2 and credit nothing.
class TGameOverDialog : public ModalDialog {
public:
    TGameOverDialog(QWidget* parent, const std::vector<std::string>& winningRows,
                    const std::vector<std::string>& saveRows,
                    const std::vector<std::string>& losingRows);

    GameOverChoice choice() const;

private:
    QComboBox* m_winning;
    QComboBox* m_save;
    QComboBox* m_losing;
};
