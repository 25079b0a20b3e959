/*
 * Shows one of two tables at a time and turns the controls for table, sort and innings into a
 * change of the shared context followed by a refresh of the view. showBatting in that context
 * decides which table is sorted, listed under Sort By and shown, so it has to be set before those
 * steps. The changes are made to the caller's context itself, which is why the order chosen here
 * is still there after the dialog has closed. Printing is left to the caller, told by the result
 * code.
 */
#include "stats/qt/stats_dialog.h"

#include "printing/qt/print_service.h"
#include "stats/accumulate.h"
#include "stats/qt/stats_view.h"
#include "stats/stats_export.h"
#include "stats/stats_sort.h"

#include <filesystem>

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QPushButton* button(QWidget* parent, const QString& caption, const char* name) {
    auto* push = new QPushButton(caption, parent);
    push->setObjectName(QString::fromLatin1(name));
    // A push button in a dialog would otherwise become the default when it gets the focus, and
    // Enter would then press it rather than OK.
    push->setAutoDefault(false);
    return push;
}

// The games chosen that could not be read, so the scorer knows the tables
// leave them out.
QLabel* unreadGames(QWidget* parent, const std::vector<std::string>& unread) {
    QStringList names;
    for (const std::string& path : unread) {
        names << QString::fromStdString(path);
    }
    auto* label = new QLabel(QStringLiteral("Not in the tables, could not be read: ") +
                                 names.join(QStringLiteral(", ")),
                             parent);
    label->setObjectName(QStringLiteral("unreadGames"));
    label->setWordWrap(true);
    label->setVisible(!unread.empty());
    return label;
}

} // namespace

// The lists are filled and both tables sorted before the signals are connected, so the setup
// itself runs none of the handlers.
TStatsDialog::TStatsDialog(QWidget* parent, StatsContext& context, PrintService& printer)
    : ModalDialog(parent), m_context(context), m_printer(printer),
      m_battingSort(kDefaultBattingSort), m_pitchingSort(kDefaultPitchingSort) {
    setObjectName(QStringLiteral("Statistics"));
    setWindowTitle(QStringLiteral("Statistics"));
    m_context.showBatting = 1;
    m_view = new TStatsView(this, m_context);

    m_batting = new QRadioButton(QStringLiteral("&Batting"), this);
    m_batting->setObjectName(QStringLiteral("batting"));
    m_pitching = new QRadioButton(QStringLiteral("&Pitching"), this);
    m_pitching->setObjectName(QStringLiteral("pitching"));
    m_batting->setChecked(true);
    m_sortBy = new QComboBox(this);
    m_sortBy->setObjectName(QStringLiteral("sortBy"));
    m_sortBy->setMinimumContentsLength(18);
    m_innings = new QComboBox(this);
    m_innings->setObjectName(QStringLiteral("inningsPerGame"));
    for (int innings = 1; innings <= 9; ++innings) {
        m_innings->addItem(QString::number(innings));
    }
    // Entry 8 is the text 9, as the list starts at 1. The context is set by hand because the list
    // is not connected yet.
    m_innings->setCurrentIndex(8);
    m_context.inningsPerGame = 9;
    fillSortBy();
    // Each table is in the order its Sort By choice names from the start;
    // switching tables later never sorts again.
    m_context.showBatting = 0;
    SortStatistics(m_context, m_pitchingSort);
    m_context.showBatting = 1;
    SortStatistics(m_context, m_battingSort);

    auto* ok = button(this, QStringLiteral("&OK"), "ok");
    ok->setDefault(true);
    auto* print = button(this, QStringLiteral("&Print"), "print");
    auto* setup = button(this, QStringLiteral("&Setup"), "setup");
    auto* exportButton = button(this, QStringLiteral("&Export"), "export");
    connect(ok, &QPushButton::clicked, this, &TStatsDialog::accept);
    connect(print, &QPushButton::clicked, this, [this] { done(kPrintResult); });
    connect(setup, &QPushButton::clicked, this, [this] { m_printer.setup(this); });
    connect(exportButton, &QPushButton::clicked, this, &TStatsDialog::exportTable);
    m_batting->installEventFilter(this);
    m_pitching->installEventFilter(this);
    connect(m_batting, &QRadioButton::clicked, this, [this] { showTable(true); });
    connect(m_pitching, &QRadioButton::clicked, this, [this] { showTable(false); });
    connect(m_sortBy, &QComboBox::currentIndexChanged, this, &TStatsDialog::sortChanged);
    connect(m_innings, &QComboBox::currentIndexChanged, this, &TStatsDialog::inningsChanged);

    auto* tables = new QVBoxLayout;
    tables->addWidget(m_batting);
    tables->addWidget(m_pitching);
    auto* sorting = new QVBoxLayout;
    sorting->addWidget(new QLabel(QStringLiteral("Sort By:"), this));
    sorting->addWidget(m_sortBy);
    auto* innings = new QVBoxLayout;
    innings->addWidget(new QLabel(QStringLiteral("Innings Per\nGame"), this));
    innings->addWidget(m_innings);
    auto* buttons = new QGridLayout;
    buttons->addWidget(ok, 0, 0);
    buttons->addWidget(print, 0, 1);
    buttons->addWidget(exportButton, 1, 0);
    buttons->addWidget(setup, 1, 1);
    auto* controls = new QHBoxLayout;
    controls->addLayout(tables);
    controls->addLayout(sorting);
    controls->addLayout(innings);
    controls->addStretch(1);
    controls->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 5, 9, 5);
    layout->addWidget(m_view, 25);
    layout->addLayout(controls, 7);
    layout->addWidget(unreadGames(this, m_context.unreadFiles));
    // Large enough for the whole table where the screen has room, and never
    // smaller than the old 309 x 173 dialog units (two pixels each).
    const QRect screenRoom = screen()->availableGeometry();
    // The minimum is applied last and so wins over the room: a hint of 2000 x 700 on a free area
    // of 1920 x 1040 becomes 1728 x 700, while a hint of 500 x 300 grows to 618 x 346.
    const QSize room(screenRoom.width() * 9 / 10, screenRoom.height() * 9 / 10);
    resize(sizeHint().boundedTo(room).expandedTo(QSize(618, 346)));
}

bool TStatsDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only focus given by a shortcut key counts, so moving through the controls with Tab leaves
    // the table as it is. The event is passed on either way, since the button still needs its own
    // focus handling.
    if ((watched == m_batting || watched == m_pitching) && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::ShortcutFocusReason) {
        showTable(watched == m_batting);
    }
    return ModalDialog::eventFilter(watched, event);
}

// The other table comes back in the order of its last sort, with its own
// Sort By choice.
void TStatsDialog::showTable(bool batting) {
    // A call for the table already shown must end here: going on would store its Sort By choice as
    // the other table's. This also makes a click that follows the focus change harmless.
    if ((m_context.showBatting != 0) == batting) {
        return;
    }
    (batting ? m_pitchingSort : m_battingSort) = m_sortBy->currentIndex();
    m_context.showBatting = batting ? 1 : 0;
    // setChecked sends no clicked signal, so this does not call showTable again.
    m_batting->setChecked(batting);
    m_pitching->setChecked(!batting);
    fillSortBy();
    m_view->tableChanged();
    m_view->showTop();
}

void TStatsDialog::fillSortBy() {
    // Clearing, refilling and selecting can each change the current index, and without the blocker
    // sortChanged would sort the table by passing values. An entry's place in the list is the key
    // given to SortStatistics, so the entries must stay in the order of the key tables.
    const QSignalBlocker quiet(m_sortBy);
    m_sortBy->clear();
    if (m_context.showBatting != 0) {
        for (const BattingSortKey& key : battingSortKeys()) {
            m_sortBy->addItem(QString::fromLatin1(key.name.data(), key.name.size()));
        }
        m_sortBy->setCurrentIndex(m_battingSort);
    } else {
        for (const PitchingSortKey& key : pitchingSortKeys()) {
            m_sortBy->addItem(QString::fromLatin1(key.name.data(), key.name.size()));
        }
        m_sortBy->setCurrentIndex(m_pitchingSort);
    }
}

void TStatsDialog::sortChanged(int key) {
    SortStatistics(m_context, key);
    m_view->tableChanged();
    m_view->showTop();
}

void TStatsDialog::inningsChanged(int index) {
    // Turns the list position into innings, so position 6 means 7 innings. No sort is asked for
    // and the view is not sent to its top, so the scorer keeps their place while the ERA figures
    // change.
    m_context.inningsPerGame = static_cast<int16_t>(index + 1);
    RecomputeEra(m_context);
    m_view->tableChanged();
}

void TStatsDialog::exportTable() {
    const auto chosen = chooseFile(this, QStringLiteral("Save Stats As..."),
                                   QStringLiteral("*.txt"), FileDialogPurpose::Save);
    if (!chosen) {
        return;
    }
    const std::string path = exportPath(chosen->toStdString());
    const QString caption = QString::fromStdString(path);
    ExportMode mode = ExportMode::Create;
    std::error_code error;
    // With an error code exists does not throw; a check that fails counts as no file, and the mode
    // stays Create. For an existing file, No to the first question leads to the second, and No to
    // both leaves the file untouched.
    if (std::filesystem::exists(path, error)) {
        if (messageBox(this,
                       QStringLiteral("This file already exists.  Would you like to append to it?"),
                       caption, kBoxYesNo | kIconQuestion) == kResultYes) {
            mode = ExportMode::Append;
        } else if (messageBox(this, QStringLiteral("Overwrite Existing File?"), caption,
                              kBoxYesNo | kIconQuestion) == kResultYes) {
            mode = ExportMode::Overwrite;
        } else {
            return;
        }
    }
    if (!writeExport(path, exportText(m_context), mode)) {
        messageBox(this,
                   QStringLiteral("The statistics could not be written to ") + caption +
                       QLatin1Char('.'),
                   QStringLiteral("Export"), kBoxOk | kIconExclamation);
    }
}
