/*
 * Lets the scorer replace the players recorded in an at-bat, one combo box for each ModifyField. A
 * box starts with no row picked and shows the recorded name as its placeholder, so choices() can
 * report just the boxes that were changed. The at-bat is only read while the dialog is open;
 * runModifyAtBatDialog applies the choices after OK.
 */
#include "scoring/qt/modify_at_bat_dialog.h"

#include "data/qt/record_text.h"
#include "scoring/qt/instant_choice.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Indexed by the number of the ModifyField, so the order must follow that enum.
constexpr const char* kLabels[] = {
    "Batter:",    "Runner:",  "Pitcher:", "Fielder 1:", "Fielder 2:", "Fielder 3:",
    "Fielder 4:", "Error 1:", "Error 2:", "Error 3:",   "Error 4:"};

// Returns a reference into the at-bat. Entry fields become array indexes by subtracting the first
// of their group, so Fielder3 gives 2; the default branch takes the error fields, which must be
// consecutive from Error1.
const PlayerName& recordedName(const AtBat& atBat, ModifyField field) {
    const int k = static_cast<int>(field);
    switch (field) {
    case ModifyField::Batter:
        return atBat.batter.name;
    case ModifyField::Runner:
        return atBat.runner.name;
    case ModifyField::Pitcher:
        return atBat.pitcher.name;
    case ModifyField::Fielder1:
    case ModifyField::Fielder2:
    case ModifyField::Fielder3:
    case ModifyField::Fielder4:
        return atBat.fielders[static_cast<std::size_t>(k - static_cast<int>(ModifyField::Fielder1))]
            .name;
    default:
        return atBat
            .errorFielders[static_cast<std::size_t>(k - static_cast<int>(ModifyField::Error1))]
            .name;
    }
}

// A fielder entry beyond those recorded shows nothing: it holds no player.
bool showsRecordedName(const AtBat& atBat, ModifyField field) {
    // Only the fielder entries are tested against the count. Fields before Fielder1 give a
    // negative k and the error fields give kMaxFielders or more, so both are shown. With two
    // fielders recorded, Fielder 3 has k = 2 and stays blank.
    const int k = static_cast<int>(field) - static_cast<int>(ModifyField::Fielder1);
    return k < 0 || k >= kMaxFielders || k < atBat.fielderCount;
}

} // namespace

TModifyAtBatDialog::TModifyAtBatDialog(QWidget* parent, const AtBat& atBat, const Team& batting,
                                       const Team& fielding)
    : ModalDialog(parent) {
    setWindowTitle(QStringLiteral("Modify At Bat Details"));
    auto* form = new QFormLayout;
    for (std::size_t i = 0; i < m_lists.size(); ++i) {
        const auto field = static_cast<ModifyField>(i);
        const Team& team = listsBattingRoster(field) ? batting : fielding;
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("list%1").arg(i));
        // The box must be filled before its index is cleared, because the first item added to an
        // empty combo box becomes the current one.
        for (const Player& player : team.players) {
            list->addItem(fromRecordText(player.name));
        }
        // The blank line follows the last player, so picking it gives a row equal to the roster
        // size, which choices() reports as a choice without a player.
        list->addItem(QStringLiteral(" "));
        list->setMaxVisibleItems(14);
        // No line is picked at first: the list shows the name recorded now.
        list->setCurrentIndex(-1);
        // The placeholder is visible only while no row is picked, so the recorded name never
        // counts as a choice.
        if (showsRecordedName(atBat, field)) {
            list->setPlaceholderText(fromRecordText(recordedName(atBat, field)));
            // The recorded name is the list's value, not a hint: shown as
            // plainly as a picked one.
            QPalette plain = list->palette();
            plain.setColor(QPalette::PlaceholderText, plain.color(QPalette::Text));
            list->setPalette(plain);
        }
        list->setMinimumContentsLength(24);
        m_lists[i] = list;
        m_rosterSizes[i] = team.playerCount();
        form->addRow(QString::fromLatin1(kLabels[i]), list);
    }

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TModifyAtBatDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TModifyAtBatDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(ballPicture(this), 0, Qt::AlignTop);
    top->addLayout(form, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
}

// Leaves out untouched boxes. With 12 players, rows 0 to 11 set rosterIndex, while row 12, the
// blank line, is still returned but with rosterIndex left unset.
std::vector<ModifyChoice> TModifyAtBatDialog::choices() const {
    std::vector<ModifyChoice> picked;
    for (std::size_t i = 0; i < m_lists.size(); ++i) {
        const int row = m_lists[i]->currentIndex();
        if (row < 0) {
            continue;
        }
        ModifyChoice choice;
        choice.field = static_cast<ModifyField>(i);
        if (row < m_rosterSizes[i]) {
            choice.rosterIndex = row;
        }
        picked.push_back(choice);
    }
    return picked;
}

bool runModifyAtBatDialog(QWidget* owner, AtBat& atBat, const GameDocument& document,
                          Side battingSide) {
    const Team& batting = document.team(battingSide);
    // The fielding team is whichever side is not batting.
    const Team& fielding = document.team(battingSide == Side::Home ? Side::Visitor : Side::Home);
    TModifyAtBatDialog dialog(owner, atBat, batting, fielding);
    if (dialog.exec() != kResultOk) {
        return false;
    }
    // The choices hold roster positions, not names, so they must be applied with the same two
    // teams the lists were filled from. OK with nothing picked passes an empty list and still
    // returns true.
    modifyAtBat(atBat, batting, fielding, dialog.choices());
    return true;
}
