#pragma once

#include "kit/qt/dialog_services.h"

#include <optional>
#include <string>
#include <vector>

class QComboBox;

// "Courtesy Batter" and "Courtesy Runner": the batting team's roster in one
// drop-down list beside a baseball. OK closes with 1, chosen or not; the
// caller hands the row to the core (courtesy_players.h).
class TCourtesyDialog : public ModalDialog {
public:
    std::optional<int> chosenRow() const;

protected:
    TCourtesyDialog(QWidget* parent, const std::string& caption, const QString& label,
                    const std::vector<std::string>& rows);

private:
    QComboBox* m_players;
};

class TCourtesyBatterDialog : public TCourtesyDialog {
public:
    // `caption`: "Select Courtesy Batter For %s".
    TCourtesyBatterDialog(QWidget* parent, const std::string& caption,
                          const std::vector<std::string>& rows)
        : TCourtesyDialog(parent, caption, QStringLiteral("&Batter:"), rows) {}
};

class TCourtesyRunnerDialog : public TCourtesyDialog {
public:
    // `caption`: "Select Courtesy Runner For %s".
    TCourtesyRunnerDialog(QWidget* parent, const std::string& caption,
                          const std::vector<std::string>& rows)
        : TCourtesyDialog(parent, caption, QStringLiteral("&Runner:"), rows) {}
};
