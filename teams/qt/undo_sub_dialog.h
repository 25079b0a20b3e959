#pragma once

#include "kit/qt/dialog_services.h"
#include "teams/substitution_undo.h"

class QComboBox;
class QLabel;

// "Undo Substitution": each team's substitutions in a drop-down list with a
// button that removes the one selected from the working copies in `undo`.
// OK closes with 1 and the caller confirms `undo`; Cancel discards it.
class TUndoSubDialog : public ModalDialog {
public:
    TUndoSubDialog(QWidget* parent, SubstitutionUndo& undo, ScorerPrompts& prompts);

private:
    void fillLists();
    void removeFrom(Side side);

    SubstitutionUndo& m_undo;
    ScorerPrompts& m_prompts;
    QComboBox* m_visitorSubs;
    QComboBox* m_homeSubs;
};
