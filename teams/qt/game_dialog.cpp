/*
 * Edits a game's header, teams and extra-inning rule in one dialog. Header edits gather in the
 * widgets and in m_header and reach the game only through storeGameInfo(), on OK or Start Game.
 * Team changes go into the game at once, and the summaries and usual length are then refreshed
 * from it. Both ways out require two chosen teams and a readable header before anything is stored;
 * Start Game also has the lineups checked.
 */
#include "teams/qt/game_dialog.h"

#include "data/game_file.h"
#include "data/qt/record_text.h"
#include "kit/qt/pictures.h"
#include "kit/sound.h"
#include "teams/game_setup.h"
#include "teams/qt/dialog_prompts.h"
#include "teams/qt/team_dialog.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit* headerEdit(QWidget* parent, int length, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(length);
    edit->setValidator(new RecordTextValidator(edit));
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Qt makes a dialog's push buttons auto-default, so the one with the focus would take over the
// Enter key. Turning that off leaves Enter to the OK button, which is made the default later.
QPushButton* button(QWidget* parent, const QString& text, const char* name) {
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    pushButton->setAutoDefault(false);
    return pushButton;
}

// A number edit takes only the digits, separators and blanks of its numbers:
// what it can store; a text they do not make up is refused on OK.
QLineEdit* numberEdit(QWidget* parent, int length, const char* name, const QString& characters) {
    // The characters go inside a character class: "0-9/ " becomes [0-9/ ]*, which takes "4/12" but
    // no letter. The star also lets the edit be empty. Order and range are not checked here, so
    // "99/99" can be typed.
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(length);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[%1]*").arg(characters)), edit));
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Text that has no record form reads as empty, so callers always get a string.
std::string recordText(const QLineEdit* edit) {
    return toRecordText(edit->text()).value_or("");
}

} // namespace

// m_header is a copy of the game's header, so Cancel can drop the header edits. A game marked new
// starts with neither team chosen; any other game counts both as chosen already.
TGameDialog::TGameDialog(QWidget* parent, GameDocument& game, ProgramValues& values, Sound& sound)
    : ModalDialog(parent), m_game(game), m_values(values), m_sound(sound), m_header(game.info),
      m_homeChosen(game.isNew != 1), m_visitingChosen(game.isNew != 1) {
    setWindowTitle(QStringLiteral("Edit Game Information"));
    // Today's date goes into the working copy only. A new game that is cancelled keeps the date it
    // came with.
    if (game.isNew == 1) {
        const QDate today = QDate::currentDate();
        dateToday(m_header, today.year(), today.month(), today.day());
    }

    m_date = numberEdit(this, 10, "date", QStringLiteral("0-9/ "));
    m_time = numberEdit(this, 10, "time", QStringLiteral("0-9: "));
    m_season = numberEdit(this, 2, "season", QStringLiteral("0-9 "));
    m_field = headerEdit(this, 24, "field");
    auto* seasonUpButton = new QToolButton(this);
    auto* seasonDownButton = new QToolButton(this);
    seasonUpButton->setObjectName(QStringLiteral("seasonUp"));
    seasonDownButton->setObjectName(QStringLiteral("seasonDown"));
    seasonUpButton->setIcon(pictureIcon(Picture::SeasonUp));
    seasonDownButton->setIcon(pictureIcon(Picture::SeasonDown));
    // A tool button with an arrow type draws the arrow instead of its icon, so the arrow is set
    // only when the picture could not be had.
    seasonUpButton->setArrowType(picturePixmap(Picture::SeasonUp).isNull() ? Qt::UpArrow
                                                                           : Qt::NoArrow);
    seasonDownButton->setArrowType(picturePixmap(Picture::SeasonDown).isNull() ? Qt::DownArrow
                                                                               : Qt::NoArrow);
    connect(seasonUpButton, &QToolButton::clicked, this, [this] { spinSeason(true); });
    connect(seasonDownButton, &QToolButton::clicked, this, [this] { spinSeason(false); });
    auto* season = new QHBoxLayout;
    season->addWidget(m_season);
    season->addWidget(seasonUpButton);
    season->addWidget(seasonDownButton);
    season->addStretch();
    m_season->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")));

    auto* gameBox = new QGroupBox(this);
    auto* gameForm = new QFormLayout(gameBox);
    // Every letter of "Date" is the key of a button here; the date is the
    // field the dialog opens on, so it does without one.
    gameForm->addRow(QStringLiteral("Date:"), m_date);
    gameForm->addRow(QStringLiteral("T&ime:"), m_time);
    // A form layout ties a label to its field by itself only when the field is a widget. This row
    // holds a layout, so the label gets its buddy by hand; otherwise Alt+N would not reach the
    // season.
    auto* seasonLabel = new QLabel(QStringLiteral("Seaso&n:"), gameBox);
    seasonLabel->setBuddy(m_season);
    gameForm->addRow(seasonLabel, season);
    gameForm->addRow(QStringLiteral("&Field:"), m_field);

    auto* umpireBox = new QGroupBox(QStringLiteral("Umpires:"), this);
    auto* umpireForm = new QFormLayout(umpireBox);
    for (std::size_t i = 0; i < m_umpires.size(); ++i) {
        m_umpires[i] = headerEdit(this, 24, "umpire");
        // This replaces the shared name given by headerEdit(), so that the edits are called
        // umpire1 to umpire4. The labels use the same numbers as shortcut keys.
        m_umpires[i]->setObjectName(QStringLiteral("umpire%1").arg(i + 1));
        umpireForm->addRow(QStringLiteral("&%1.").arg(i + 1), m_umpires[i]);
    }

    // The summary label comes back through a reference to the member pointer, so each call fills
    // in its own member. The click handlers capture the side by value because they run long after
    // this call has returned.
    const auto teamBox = [this](const QString& title, const QString& select, const QString& edit,
                                Side side, QLabel*& summary) {
        auto* box = new QGroupBox(title, this);
        auto* selectButton =
            button(box, select, side == Side::Home ? "selectHomeTeam" : "selectVisitingTeam");
        auto* editButton =
            button(box, edit, side == Side::Home ? "editHomeTeam" : "editVisitingTeam");
        summary = new QLabel(box);
        summary->setObjectName(side == Side::Home ? QStringLiteral("homeSummary")
                                                  : QStringLiteral("visitorSummary"));
        // Room for four lines is kept from the start, so an empty summary does not collapse before
        // a team is chosen.
        summary->setMinimumHeight(summary->fontMetrics().lineSpacing() * 4);
        summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(selectButton);
        buttons->addWidget(editButton);
        auto* layout = new QVBoxLayout(box);
        layout->addLayout(buttons);
        layout->addWidget(summary);
        connect(selectButton, &QPushButton::clicked, this, [this, side] { selectTeam(side); });
        connect(editButton, &QPushButton::clicked, this, [this, side] { editTeam(side); });
        return box;
    };
    // The home buttons answer to S and E, the visiting ones to T and D. Every shortcut letter in
    // this dialog must stay different, since Qt does not click a button whose key is shared but
    // only moves the focus between the claimants.
    auto* homeBox = teamBox(QStringLiteral("Home Team:"), QStringLiteral("&Select Team"),
                            QStringLiteral("&Edit Team"), Side::Home, m_homeSummary);
    auto* visitingBox = teamBox(QStringLiteral("Visiting Team:"), QStringLiteral("Select &Team"),
                                QStringLiteral("E&dit Team"), Side::Visitor, m_visitorSummary);

    auto* ok = button(this, QStringLiteral("&OK"), "ok");
    auto* start = button(this, QStringLiteral("St&art Game"), "startGame");
    auto* cancel = button(this, QStringLiteral("&Cancel"), "cancel");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TGameDialog::accept);
    connect(start, &QPushButton::clicked, this, &TGameDialog::startGame);
    connect(cancel, &QPushButton::clicked, this, &TGameDialog::reject);

    auto* leftBall = new QLabel(this);
    auto* rightBall = new QLabel(this);
    leftBall->setPixmap(picturePixmap(Picture::Baseball));
    rightBall->setPixmap(picturePixmap(Picture::Baseball));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(leftBall);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(start);
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(rightBall);

    auto* grid = new QGridLayout(this);
    grid->addWidget(gameBox, 0, 0);
    grid->addWidget(umpireBox, 0, 1);
    grid->addWidget(homeBox, 1, 0);
    grid->addWidget(visitingBox, 1, 1);
    grid->addWidget(rulesBox(), 2, 0, 1, 2);
    grid->addLayout(buttons, 3, 0, 1, 2);

    // The filling comes last because it needs every edit to exist. showTeamSummaries() also reads
    // the innings box and m_shownUsual, both set up by rulesBox() above.
    showGameInfo();
    showTeamSummaries();
}

// The regulation length and the extra-inning rule, shown as they apply: a
// length not set shows the usual one.
QWidget* TGameDialog::rulesBox() {
    auto* box = new QGroupBox(QStringLiteral("Extra-inning rule:"), this);
    m_innings = new QSpinBox(box);
    m_innings->setObjectName(QStringLiteral("innings"));
    m_innings->setRange(1, kInningCount);
    m_innings->setValue(m_game.regulationInnings());
    // Kept so that showTeamSummaries() can tell a length left at the usual one from a length the
    // scorer set.
    m_shownUsual = m_game.usualInnings();
    m_placed = new QComboBox(box);
    m_placed->setObjectName(QStringLiteral("placedRunners"));
    m_placed->addItem(QStringLiteral("No runner placed"));
    m_placed->addItem(QStringLiteral("Runner on second"));
    m_placed->addItem(QStringLiteral("Runners on first and second"));
    // The list index doubles as the PlacedRunners value, here and when the rules are stored. The
    // rows must therefore stay in the order of the enum, with no runner placed at index 0.
    m_placed->setCurrentIndex(static_cast<int>(m_game.rules.placed));
    m_placedFrom = new QSpinBox(box);
    m_placedFrom->setObjectName(QStringLiteral("placedFrom"));
    m_placedFrom->setRange(2, kInningCount);
    m_placedFrom->setValue(m_game.rules.firstPlacedInning(m_game.usualInnings()));
    m_placedFrom->setEnabled(m_game.rules.placed != PlacedRunners::None);
    connect(m_placed, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_placedFrom->setEnabled(index != 0); });
    // Moving the length moves a first placed inning that followed it, or
    // one it would pass.
    m_inningsShown = m_innings->value();
    // With 9 innings and runners placed from the 10th, a change to 7 moves the placing to the 8th,
    // because 10 was 9 + 1. A placing from the 12th stays there when 9 becomes 10, since it
    // neither followed the old length nor is passed by the new one. At the longest length the
    // result is capped at kInningCount.
    connect(m_innings, &QSpinBox::valueChanged, this, [this](int innings) {
        const int from = m_placedFrom->value();
        if (from == m_inningsShown + 1 || from <= innings) {
            m_placedFrom->setValue(std::min(innings + 1, kInningCount));
        }
        // Updated last, since the test above needs the length from before this change.
        m_inningsShown = innings;
    });
    auto* layout = new QHBoxLayout(box);
    const auto labelled = [box, layout](const QString& text, QWidget* field) {
        auto* label = new QLabel(text, box);
        label->setBuddy(field);
        layout->addWidget(label);
        layout->addWidget(field);
    };
    labelled(QStringLiteral("Innin&gs:"), m_innings);
    labelled(QStringLiteral("&Runners:"), m_placed);
    labelled(QStringLiteral("&Placed from inning:"), m_placedFrom);
    layout->addStretch();
    return box;
}

void TGameDialog::showGameInfo() {
    const GameHeaderTexts texts = headerTexts(m_header);
    m_date->setText(QString::fromStdString(texts.date));
    m_time->setText(QString::fromStdString(texts.time));
    m_season->setText(QString::fromStdString(texts.season));
    m_field->setText(fromRecordText(texts.field));
    for (std::size_t i = 0; i < m_umpires.size(); ++i) {
        m_umpires[i]->setText(fromRecordText(texts.umpires[i]));
    }
}

void TGameDialog::showTeamSummaries() {
    // A length the scorer left at the usual one follows the teams: softball
    // when one has a short fielder.
    const int16_t usual = m_game.usualInnings();
    // If the usual length goes from 9 to 7, a box showing 9 changes to 7 while one set to 6 is
    // left alone. Setting the value also fires the innings handler, so the first placed inning
    // moves along where it followed the length.
    if (m_innings->value() == m_shownUsual) {
        m_innings->setValue(usual);
    }
    m_shownUsual = usual;
    // A team not yet chosen leaves its summary blank, whatever the game holds for that side.
    if (m_homeChosen) {
        m_homeSummary->setText(QString::fromStdString(teamSummary(m_game.home, Side::Home)));
    }
    if (m_visitingChosen) {
        m_visitorSummary->setText(
            QString::fromStdString(teamSummary(m_game.visitor, Side::Visitor)));
    }
}

GameHeaderTexts TGameDialog::shownTexts() const {
    GameHeaderTexts texts;
    texts.date = recordText(m_date);
    texts.time = recordText(m_time);
    texts.season = recordText(m_season);
    texts.field = recordText(m_field);
    for (std::size_t i = 0; i < m_umpires.size(); ++i) {
        texts.umpires[i] = recordText(m_umpires[i]);
    }
    return texts;
}

// A date, time or season that cannot be read is refused before anything
// is stored.
bool TGameDialog::headerReadable() {
    // Checks the texts as they stand in the edits and changes nothing, so the scorer can correct
    // them and try again. True means there was no refusal.
    const auto refusal = headerRefusal(shownTexts());
    if (refusal) {
        messageBox(this, QString::fromStdString(refusal->message),
                   QString::fromStdString(refusal->caption), kBoxOk | kIconExclamation);
    }
    return !refusal;
}

void TGameDialog::storeGameInfo() {
    // The working header carries what the edits do not show: today's date
    // for a new game, the season as last spun, the team names chosen.
    m_game.info = m_header;
    ::storeGameInfo(m_game, shownTexts());
    m_game.rules = chosenRules(m_game.usualInnings(), static_cast<int16_t>(m_innings->value()),
                               static_cast<PlacedRunners>(m_placed->currentIndex()),
                               static_cast<int16_t>(m_placedFrom->value()));
}

void TGameDialog::spinSeason(bool up) {
    m_sound.playClip(SoundClip::Click);
    // The new season is kept in m_header as well as shown, so the next click goes on from it.
    m_header.season = up ? seasonUp(m_header.season) : seasonDown(m_header.season);
    m_season->setText(QString::fromStdString(seasonText(m_header.season, true)));
}

void TGameDialog::selectTeam(Side side) {
    m_sound.playClip(SoundClip::Click);
    if (m_game.hasStarted()) {
        messageBox(this, QStringLiteral("Can't change teams once a game has started."),
                   QStringLiteral("Can't change team."), kBoxOk | kIconExclamation);
        return;
    }
    const auto path = chooseFile(this,
                                 side == Side::Home ? QStringLiteral("Open Home Team File")
                                                    : QStringLiteral("Open Visiting Team File"),
                                 QStringLiteral("*.tem"), FileDialogPurpose::Open);
    if (!path) {
        return;
    }
    // The team is loaded straight into the game, not into a working copy, so a later Cancel does
    // not bring the former team back.
    const auto loaded = loadTeamIntoGame(m_game, side, path->toStdString());
    if (!loaded) {
        messageBox(this, QString::fromStdString(loaded.reason()), QStringLiteral("Team File"),
                   kBoxOk | kIconExclamation);
        return;
    }
    // The header's copy of the team name follows the team chosen.
    (side == Side::Home ? m_header.homeTeamName : m_header.visitorTeamName) =
        m_game.team(side).header.name;
    chosen(side) = true;
    showTeamSummaries();
}

void TGameDialog::editTeam(Side side) {
    m_sound.playClip(SoundClip::Click);
    if (!chosen(side)) {
        messageBox(this, QStringLiteral("You must first select a team."),
                   QStringLiteral("Team Not Selected"), kBoxOk | kIconExclamation);
        return;
    }
    // The team dialog gets a copy of the header, players and file name. Closing it by anything but
    // OK leaves the game's team as it was.
    Team working;
    working.header = m_game.team(side).header;
    working.players = m_game.team(side).players;
    working.fileName = m_game.team(side).fileName;
    TTeamDialog dialog(this, working, !m_game.hasStarted(), m_sound);
    if (dialog.exec() != kResultOk) {
        return;
    }
    takeEditedTeam(m_game, side, working);
    (side == Side::Home ? m_header.homeTeamName : m_header.visitorTeamName) = working.header.name;
    // Only a game that already has a file is written here. Header edits still waiting in the
    // dialog are not part of this write, as they enter the game on OK or Start Game.
    if (!m_game.fileName.empty()) {
        // Written with the scoring state, so a game already under way keeps
        // every play it holds.
        ProgramValues writing = m_values;
        // The flag is set in a copy, so the program's own values do not change. If the write fails
        // the scorer is told, and the edited team stays in the game in memory.
        writing.gameActive = 1;
        const auto written = writeGameFile(m_game, m_game.fileName, writing);
        if (!written) {
            messageBox(this, QString::fromStdString(written.reason()),
                       QStringLiteral("Game Not Saved"), kBoxOk | kIconExclamation);
        }
    }
    showTeamSummaries();
}

// Replaces QDialog's own accept(), so a refused OK, by click or by the Enter key, returns without
// done() and leaves the dialog open with its edits.
void TGameDialog::accept() {
    if (!m_homeChosen || !m_visitingChosen) {
        messageBox(this, QStringLiteral("Teams Not Selected."), QStringLiteral("Cannot Save"),
                   kBoxOk | kIconExclamation);
        return;
    }
    if (!headerReadable()) {
        return;
    }
    storeGameInfo();
    done(kResultOk);
}

void TGameDialog::startGame() {
    if (!m_homeChosen || !m_visitingChosen) {
        messageBox(this, QStringLiteral("You must first select teams."),
                   QStringLiteral("Team Not Selected"), kBoxOk | kIconExclamation);
        return;
    }
    if (!headerReadable()) {
        return;
    }
    DialogPrompts prompts(this);
    // The lineup check comes after the header check because it may ask questions and change the
    // teams, and what it gives them stays even when it fails. The header is stored only once it
    // has passed.
    if (!checkLineupsForStart(m_game, prompts)) {
        return;
    }
    m_sound.playClip(SoundClip::StartGame);
    storeGameInfo();
    // A result of its own, 1001, lets the caller tell a start from a plain OK.
    done(kStartGame);
}
