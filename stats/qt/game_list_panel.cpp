/*
 * Shows a folder beside the chosen games and turns clicks and keys into changes of the shared
 * GameSelection. Row numbers tie the widgets to the data: a row of the file list indexes
 * m_entries, and a row of the chosen list indexes the selection's games. Opening a folder
 * therefore refills entries and list together through fillFiles, and a change of the selection
 * rebuilds the chosen list through showChosen, which also emits selectionChanged.
 */
#include "stats/qt/game_list_panel.h"

#include "data/cp1252.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString pathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name) {
    auto* push = new QPushButton(caption, parent);
    push->setObjectName(QString::fromLatin1(name));
    // Inside a dialog Qt makes push buttons auto-default, so Enter could press one of these
    // instead of the dialog's own default button.
    push->setAutoDefault(false);
    return push;
}

} // namespace

// Both references are kept, so the selection and the folder path must outlive the panel. The
// selectionChanged emitted while constructing reaches no outside listener, since nobody can have
// connected yet; the owner has to read the starting state itself.
GameListPanel::GameListPanel(QWidget* parent, GameSelection& selection,
                             std::filesystem::path& folder, const Captions& captions)
    : QWidget(parent), m_selection(selection), m_folder(folder) {
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setAlignment(Qt::AlignCenter);
    // Room for the three lines of a game's description: visitors, "vs" and home.
    m_description->setMinimumHeight(3 * fontMetrics().height() + 4);
    m_description->setFrameShape(QFrame::StyledPanel);

    auto* filesFrame = new QGroupBox(QStringLiteral(" Files"), this);
    m_files = new QListWidget(filesFrame);
    m_files->setObjectName(QStringLiteral("files"));
    auto* filesLayout = new QVBoxLayout(filesFrame);
    filesLayout->addWidget(m_files);

    auto* chosenLabel = new QLabel(QStringLiteral("Games To Analyze"), this);
    m_chosen = new QListWidget(this);
    m_chosen->setObjectName(QStringLiteral("chosen"));
    m_chosen->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 18);

    auto* select = button(this, captions.select, "select");
    auto* all = button(this, captions.selectAll, "selectAll");
    auto* remove = button(this, captions.remove, "remove");
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(select);
    buttons->addWidget(all);
    buttons->addWidget(remove);
    buttons->addStretch(1);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_description, 0, 0);
    layout->addWidget(chosenLabel, 0, 2, Qt::AlignBottom);
    layout->addWidget(filesFrame, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(m_chosen, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);

    connect(m_files, &QListWidget::currentRowChanged, this, &GameListPanel::highlighted);
    connect(m_files, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { activated(m_files->row(item)); });
    connect(select, &QPushButton::clicked, this, &GameListPanel::selectHighlighted);
    connect(all, &QPushButton::clicked, this, &GameListPanel::selectAll);
    connect(remove, &QPushButton::clicked, this, &GameListPanel::removeHighlighted);

    m_files->installEventFilter(this);
    fillFiles();
    showChosen();
}

bool GameListPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_files && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            activated(m_files->currentRow());
            // Returning true swallows the key; passed on, it would reach the list and then the
            // dialog, whose default button it could press.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString GameListPanel::description() const {
    return m_description->text();
}

void GameListPanel::fillFiles() {
    m_entries = listFolder(m_folder, QDir::homePath().toStdString());
    // Clearing and refilling would otherwise report row changes halfway through, so the
    // description is brought up to date by the one explicit call at the end.
    const QSignalBlocker quiet(m_files);
    m_files->clear();
    for (const FolderEntry& entry : m_entries) {
        m_files->addItem(QString::fromStdString(entry.text));
    }
    // Row 0 exists even for an empty folder, because listFolder always adds the root entry.
    m_files->setCurrentRow(0);
    highlighted(m_files->currentRow());
}

// A game shows who played it; a folder shows where it leads.
void GameListPanel::highlighted(int row) {
    if (row < 0 || row >= static_cast<int>(m_entries.size())) {
        m_description->clear();
        return;
    }
    const FolderEntry& entry = m_entries[static_cast<std::size_t>(row)];
    if (entry.isGame) {
        m_description->setText(
            QString::fromStdString(utf8FromCp1252(gameDescription(entry.path.string()))));
    } else {
        m_description->setText(pathText(m_folder));
    }
}

void GameListPanel::activated(int row) {
    if (row < 0 || row >= static_cast<int>(m_entries.size())) {
        return;
    }
    if (m_entries[static_cast<std::size_t>(row)].isGame) {
        // This works on the list's current row rather than on `row`, and so relies on the
        // activated item being the current one.
        selectHighlighted();
        return;
    }
    std::error_code error;
    // Resolving links and dots gives listFolder a plain path to take the parent of. A folder that
    // has vanished meanwhile leaves the current folder and list as they were.
    const auto opened =
        std::filesystem::weakly_canonical(m_entries[static_cast<std::size_t>(row)].path, error);
    if (error || !std::filesystem::is_directory(opened, error)) {
        return;
    }
    m_folder = opened;
    fillFiles();
    m_description->setText(pathText(m_folder / "*.gam"));
}

void GameListPanel::selectHighlighted() {
    const int row = m_files->currentRow();
    if (row < 0 || row >= static_cast<int>(m_entries.size()) ||
        !m_entries[static_cast<std::size_t>(row)].isGame) {
        return;
    }
    // A game that is listed already or cannot be read changes nothing, so there is no rebuild and
    // no signal.
    if (m_selection.select(m_entries[static_cast<std::size_t>(row)].path.string())) {
        showChosen();
    }
}

void GameListPanel::selectAll() {
    bool added = false;
    for (const FolderEntry& entry : m_entries) {
        if (entry.isGame) {
            // select stands on the left of || so that it runs for every game; the other way round,
            // the first success would skip the rest. Listeners hear one signal for the whole
            // batch.
            added = m_selection.select(entry.path.string()) || added;
        }
    }
    if (added) {
        showChosen();
    }
}

void GameListPanel::removeHighlighted() {
    const int row = m_chosen->currentRow();
    // The row is -1 when no game is highlighted.
    if (row < 0 || row >= static_cast<int>(m_selection.games().size())) {
        return;
    }
    m_selection.remove(m_selection.games()[static_cast<std::size_t>(row)]);
    showChosen();
}

void GameListPanel::showChosen() {
    m_chosen->clear();
    for (const std::string& game : m_selection.games()) {
        m_chosen->addItem(QString::fromStdString(game));
    }
    emit selectionChanged();
}
