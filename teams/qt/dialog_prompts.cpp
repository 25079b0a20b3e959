/*
 * Turns the scorer prompts into modal message boxes and the pitcher dialog, each of which holds up
 * the calling code until the scorer answers. An answer other than Yes counts as no, and a pitcher
 * dialog closed without OK gives no row.
 */
#include "teams/qt/dialog_prompts.h"

#include "kit/qt/dialog_services.h"
#include "teams/qt/select_pitcher_dialog.h"

namespace {

// The result is combined by bitwise or with the button flags, so None must give 0, which adds
// nothing to them.
int iconType(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Exclamation:
        return kIconExclamation;
    case MessageIcon::Question:
        return kIconQuestion;
    case MessageIcon::Information:
        return kIconInformation;
    case MessageIcon::None:
        break;
    }
    return 0;
}

} // namespace

void DialogPrompts::showMessage(const std::string& caption, const std::string& text,
                                MessageIcon icon) {
    messageBox(m_owner, QString::fromStdString(text), QString::fromStdString(caption),
               kBoxOk | iconType(icon));
}

bool DialogPrompts::askYesNo(const std::string& caption, const std::string& text,
                             MessageIcon icon) {
    return messageBox(m_owner, QString::fromStdString(text), QString::fromStdString(caption),
                      kBoxYesNo | iconType(icon)) == kResultYes;
}

std::optional<int> DialogPrompts::choosePitcher(const std::vector<std::string>& rows) {
    TSelectPitcherDialog dialog(m_owner, rows);
    if (dialog.exec() != kResultOk) {
        return std::nullopt;
    }
    return dialog.chosenRow();
}
