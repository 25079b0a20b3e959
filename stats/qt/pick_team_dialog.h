#pragma once

#include "kit/qt/dialog_services.h"

#include <string>

class QRadioButton;

// DIALOG 331 "Pick Team": which club of the game being scored to analyse.
// The radio buttons bear the clubs' names; the club at bat is checked first.
class TPickTeamDialog : public ModalDialog {
public:
    static constexpr int kHomeTeam = 1009;
    static constexpr int kVisitingTeam = 1010;

    // The names as stored in the game.
    TPickTeamDialog(QWidget* parent, const std::string& home, const std::string& visitor,
                    bool visitorsAtBat);

    QRadioButton* homeButton() const { return m_home; }
    QRadioButton* visitorButton() const { return m_visitor; }

    // OK closes with kHomeTeam or kVisitingTeam.
    void accept() override;

private:
    QRadioButton* m_home = nullptr;
    QRadioButton* m_visitor = nullptr;
};
