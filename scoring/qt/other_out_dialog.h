#pragma once

#include "kit/qt/dialog_services.h"

#include <string>
#include <vector>

class QListWidget;

// The other-out picker after a double or triple play: one line a runner
// ("Smith from 2nd base"), several may be picked. OK takes the picks once
// the play's outs are all named (one on a double play, two on a triple
// play, fewer when fewer runners are listed) and closes with 1; a pick
// beyond that is not taken. "&Cancel" gives 2.
class TOtherOutDialog : public ModalDialog {
public:
    TOtherOutDialog(QWidget* parent, const std::string& caption,
                    const std::vector<std::string>& rows, int most);

    // The rows picked (0-based), in the order they were picked.
    const std::vector<int>& picked() const { return m_picked; }
    void accept() override;

private:
    void selectionChanged();

    QListWidget* m_runners;
    int m_needed;
    std::vector<int> m_picked;
};
