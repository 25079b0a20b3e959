#pragma once

#include "scoring/scorer_prompts.h"

class QWidget;

// The scorer's questions as the program's message boxes and dialogs, owned
// by `owner`.
class DialogPrompts : public ScorerPrompts {
public:
    explicit DialogPrompts(QWidget* owner) : m_owner(owner) {}

    void showMessage(const std::string& caption, const std::string& text,
                     MessageIcon icon) override;
    bool askYesNo(const std::string& caption, const std::string& text, MessageIcon icon) override;
    std::optional<int> choosePitcher(const std::vector<std::string>& rows) override;

protected:
    QWidget* owner() const { return m_owner; }

private:
    QWidget* m_owner;
};
