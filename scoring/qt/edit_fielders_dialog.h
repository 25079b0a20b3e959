#pragma once

#include "data/player.h"
#include "kit/qt/dialog_services.h"

#include <vector>

class QLineEdit;
class Sound;

// The fielders of a play, clicked by position on the field picture.
// "Enter Fielders" takes up to four positions in the order the ball went
// (a fifth click is ignored) and shows them as "6-4-3" under "Fielded By:";
// "Charge Error to ?" closes with OK (1) at the first click. "&OK" closes
// with what was clicked. Every click sounds the click clip. The positions are handed to the scoring
// rules, which name the fielders.
class TEditFieldersDialog : public ModalDialog {
public:
    enum class Form { EnterFielders, ChargeError };

    TEditFieldersDialog(QWidget* parent, Form form, Sound& sound);

    const std::vector<PositionCode>& positions() const { return m_positions; }

private:
    void positionClicked(int position);
    void clearAll();
    void clearLast();
    void showSequence();

    Form m_form;
    Sound& m_sound;
    QLineEdit* m_fieldedBy;
    std::vector<PositionCode> m_positions;
};
