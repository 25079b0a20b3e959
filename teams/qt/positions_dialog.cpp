/*
 * Shows one team's lineup as rows of player and position lists and gathers the picks for both
 * teams before they are applied. ShowTeam fills the controls from m_changes, and ReadTeam writes
 * the picks back as row numbers. One set of controls serves both teams in turn, so switchTo reads
 * the old team before it shows the new one, and accept reads the team still on show. The change is
 * then made through confirm, and OK closes the dialog only if that returns true.
 */
#include "teams/qt/positions_dialog.h"

#include "data/qt/record_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kRowsPerColumn = 10;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

TPositionsDialog::TPositionsDialog(QWidget* parent, ScoringContext& context, AtBat& working)
    : ModalDialog(parent), m_context(context), m_working(working),
      m_changes(context.document, context.values) {
    setWindowTitle(QStringLiteral("Lineup Changes"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    // The two blocks start at grid columns 0 and 4 and take three columns each; column 3 between
    // them is the gap.
    for (int column = 0; column < 2; ++column) {
        const int x = column * 4;
        grid->addWidget(new QLabel(QStringLiteral("BO"), this), 0, x);
        grid->addWidget(new QLabel(QStringLiteral("Player"), this), 0, x + 1);
        grid->addWidget(new QLabel(QStringLiteral("Position"), this), 0, x + 2);
    }
    grid->setColumnMinimumWidth(3, 16);
    for (int row = 0; row < kLineupRows; ++row) {
        const QString number = QString::number(row + 1);
        auto* place = new QLineEdit(this);
        // The place is for display only. Read-only and without focus, it is skipped by Tab, which
        // goes from list to list.
        place->setReadOnly(true);
        place->setFocusPolicy(Qt::NoFocus);
        place->setFixedWidth(place->fontMetrics().horizontalAdvance(QStringLiteral("WWW")));
        place->setObjectName(QStringLiteral("place") + number);
        auto* player = new QComboBox(this);
        player->setObjectName(QStringLiteral("player") + number);
        player->setMinimumContentsLength(24);
        player->setMaxVisibleItems(20);
        auto* position = new QComboBox(this);
        position->setObjectName(QStringLiteral("position") + number);
        position->setMinimumContentsLength(16);
        position->setMaxVisibleItems(15);
        m_places[static_cast<std::size_t>(row)] = place;
        m_players[static_cast<std::size_t>(row)] = player;
        m_positions[static_cast<std::size_t>(row)] = position;
        // Grid row 0 holds the headings. Lineup row 3 lands at y 4, x 0, and row 12 at y 3, x 4.
        // The two blocks have room for 20 rows: row 20 would fall on the cells of row 10.
        const int y = 1 + row % kRowsPerColumn;
        const int x = row < kRowsPerColumn ? 0 : 4;
        grid->addWidget(place, y, x);
        grid->addWidget(player, y, x + 1);
        grid->addWidget(position, y, x + 2);
    }

    const GameDocument& game = context.document;
    m_home = new QRadioButton(nameCaption(fromRecordText(game.home.header.name)), this);
    m_home->setObjectName(QStringLiteral("home"));
    m_visitor = new QRadioButton(nameCaption(fromRecordText(game.visitor.header.name)), this);
    m_visitor->setObjectName(QStringLiteral("visitor"));
    auto* teams = new QGroupBox(QStringLiteral("Select Team To Change"), this);
    auto* teamRow = new QHBoxLayout(teams);
    teamRow->addWidget(m_home);
    teamRow->addWidget(m_visitor);
    // A switch toggles both radio buttons, and the setChecked below toggles one, but clicked comes
    // once, from the button the user picked.
    connect(m_home, &QRadioButton::clicked, this, [this] { switchTo(Side::Home); });
    connect(m_visitor, &QRadioButton::clicked, this, [this] { switchTo(Side::Visitor); });

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(ok, &QPushButton::clicked, this, &TPositionsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &TPositionsDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(teams);
    bottom->addStretch(1);
    bottom->addWidget(ok, 0, Qt::AlignBottom);
    bottom->addWidget(cancel, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);

    (m_changes.shownTeam() == Side::Home ? m_home : m_visitor)->setChecked(true);
    ShowTeam();
}

// A lineup with more places than the grid is cut to kLineupRows, which keeps the row loops inside
// the control arrays.
int TPositionsDialog::shownRows() const {
    return std::min(m_changes.places(m_changes.shownTeam()).placeCount(), kLineupRows);
}

// Appends the positions in code order, so a row number here is the position code itself. That
// holds only if the list was empty before, which ShowTeam sees to.
void TPositionsDialog::FillPositionList(QComboBox* list) {
    for (int16_t code = 0; code < kPositionCodeCount; ++code) {
        list->addItem(text(std::string(positionLongName(static_cast<PositionCode>(code)))));
    }
}

// Rebuilds all rows from m_changes. Picks that ReadTeam has not yet taken over are lost, so
// callers read first.
void TPositionsDialog::ShowTeam() {
    const Side side = m_changes.shownTeam();
    const LineupPlaces& places = m_changes.places(side);
    const Team& team = m_changes.team(side);
    const bool batting = m_context.battingSide() == side;
    const int shown = shownRows();
    QWidget* focus = nullptr;
    for (int row = 0; row < kLineupRows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        QLineEdit* place = m_places[i];
        QComboBox* player = m_players[i];
        QComboBox* position = m_positions[i];
        place->clear();
        // Takes away the colour of an earlier pass. Otherwise the batter's row would stay marked
        // after a switch to the team in the field.
        place->setStyleSheet(QString());
        player->clear();
        position->clear();
        const bool used = row < shown;
        // The casts give the braced list one element type; three different pointer types would not
        // compile here.
        for (QWidget* control : {static_cast<QWidget*>(place), static_cast<QWidget*>(player),
                                 static_cast<QWidget*>(position)}) {
            control->setEnabled(used);
        }
        if (!used) {
            continue;
        }
        FillPositionList(position);
        for (const Player& member : team.players) {
            player->addItem(text(lineupRosterRow(member)));
        }
        const auto rosterRow = m_changes.rosterRowOf(side, row);
        // Filling the list made its first player current. Without the explicit -1, a place with no
        // roster row would show that player, and ReadTeam would take him for a pick.
        player->setCurrentIndex(rosterRow ? *rosterRow : -1);
        if (places.isPitcherPlace(row)) {
            // Added behind the position codes, at row kPositionCodeCount, so the rows above it
            // still equal their codes. ReadTeam passes this row number on like the others.
            position->addItem(QStringLiteral("REMOVE DH"));
        }
        position->setCurrentIndex(m_changes.positionRowOf(side, row));
        place->setText(text(placeText(places, row)));
        // The rows a scorer changes most: the pitcher of the team in the
        // field, the batter of the team at bat.
        const Player& holder = places.places[i];
        // With a pitcher's place in the lineup that place decides. Without one, the pitcher is
        // whoever holds the position in the batting order.
        const bool pitcherRow =
            places.isPitcherPlace(row) ||
            (!places.hasPitcherPlace && holder.position == PositionCode::Pitcher);
        // The team at bat gets the colour and the focus on its current batter. For the team in the
        // field the test for a null focus keeps the first pitcher's row found.
        if (batting && holder.battingOrder == m_context.document.currentSlot) {
            place->setStyleSheet(QStringLiteral("background: rgb(0, 255, 160)"));
            focus = player;
        } else if (!batting && pitcherRow && focus == nullptr) {
            focus = player;
        }
    }
    if (focus != nullptr) {
        focus->setFocus();
    }
}

void TPositionsDialog::ReadTeam() {
    std::vector<PlaceChoice> rows;
    // Rows past shownRows() are disabled and empty, so they are left out. A lineup of 10 places
    // gives ten entries, in the order of the controls.
    for (int row = 0; row < shownRows(); ++row) {
        const int player = m_players[static_cast<std::size_t>(row)]->currentIndex();
        const int position = m_positions[static_cast<std::size_t>(row)]->currentIndex();
        // An index of -1 means nothing is picked and is passed on as no value, so it cannot be
        // mistaken for a row.
        rows.push_back({player < 0 ? std::nullopt : std::optional(player),
                        position < 0 ? std::nullopt : std::optional(position)});
    }
    m_changes.readTeam(m_changes.shownTeam(), rows);
}

void TPositionsDialog::switchTo(Side side) {
    if (m_changes.shownTeam() == side) {
        return;
    }
    // ReadTeam files the picks under shownTeam(). After showTeam they would go to the wrong side.
    ReadTeam();
    m_changes.showTeam(side);
    ShowTeam();
}

void TPositionsDialog::accept() {
    ReadTeam();
    // When confirm returns false the controls stay as they are, so the user can alter the picks
    // and press OK again.
    if (m_changes.confirm(m_context, m_working)) {
        ModalDialog::accept();
    }
}
