/*
 * Lets the scorer choose game files, and for statistics one club as well, then hands the choice to
 * the caller. Dialog and panel share one GameSelection: when the panel signals a change, showClubs
 * refills the club box from it, and club() maps the box's current row back to it. OK goes through
 * accept, which keeps the dialog open while refuseSelection objects. The two free functions run
 * the dialog and pass its result on only after OK.
 */
#include "stats/qt/select_games_dialog.h"

#include "data/cp1252.h"
#include "kit/qt/pictures.h"
#include "stats/stats_context.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

GameListPanel::Captions captionsFor(TSelectGamesDialog::Purpose purpose) {
    if (purpose == TSelectGamesDialog::Purpose::Statistics) {
        return {QStringLiteral("&Select"), QStringLiteral("Select &All"),
                QStringLiteral("&Remove")};
    }
    return {QStringLiteral("&Select Game"), QStringLiteral("Select &All"),
            QStringLiteral("&Remove Game")};
}

// For display only. fromStdString expects UTF-8, so a cp1252 byte such as E9 must first become C3
// A9 to show as an accented e.
QString shown(const std::string& stored) {
    return QString::fromStdString(utf8FromCp1252(stored));
}

} // namespace

TSelectGamesDialog::TSelectGamesDialog(QWidget* parent, Purpose purpose,
                                       std::filesystem::path& folder)
    : ModalDialog(parent), m_purpose(purpose) {
    const bool statistics = purpose == Purpose::Statistics;
    setObjectName(statistics ? QStringLiteral("SelectStatisticsGames")
                             : QStringLiteral("SelectPlotGames"));
    setWindowTitle(statistics ? QStringLiteral("Select Applicable Games To Analyze")
                              : QStringLiteral("Select Games To Analyze"));
    m_games = new GameListPanel(this, m_selection, folder, captionsFor(purpose));

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    // An auto-default button becomes the default while it has the focus; with this off, Enter on
    // Cancel does not press Cancel.
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TSelectGamesDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &TSelectGamesDialog::reject);
    auto* ball = new QLabel(this);
    ball->setPixmap(picturePixmap(Picture::Baseball));

    auto* bottom = new QHBoxLayout;
    if (statistics) {
        m_clubs = new QComboBox(this);
        m_clubs->setObjectName(QStringLiteral("clubs"));
        m_clubs->setMinimumContentsLength(24);
        auto* clubBox = new QVBoxLayout;
        clubBox->addWidget(new QLabel(QStringLiteral("Team To Analyze"), this));
        clubBox->addWidget(m_clubs);
        bottom->addLayout(clubBox);
        // Connected for statistics alone, since showClubs needs the club box and the plot dialog
        // has none.
        connect(m_games, &GameListPanel::selectionChanged, this, &TSelectGamesDialog::showClubs);
        showClubs();
    }
    bottom->addStretch(1);
    bottom->addWidget(ball);
    bottom->addWidget(ok, 0, Qt::AlignBottom);
    bottom->addWidget(cancel, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_games, 1);
    layout->addLayout(bottom);
    resize(640, 400);
}

std::optional<std::string> TSelectGamesDialog::club() const {
    if (m_clubs == nullptr || m_clubs->currentIndex() < 0 ||
        m_clubs->currentIndex() >= static_cast<int>(m_selection.clubs().size())) {
        return std::nullopt;
    }
    // Box rows follow the order of clubs(), so the row number is the index. The result is the
    // stored name, not the converted text on screen.
    return m_selection.clubs()[static_cast<std::size_t>(m_clubs->currentIndex())];
}

// The list follows the chosen games; the club chosen stays chosen while a
// chosen game was played by it.
void TSelectGamesDialog::showClubs() {
    const std::optional<std::string> chosen = club();
    m_clubs->clear();
    int keep = -1;
    for (std::size_t i = 0; i < m_selection.clubs().size(); ++i) {
        m_clubs->addItem(shown(m_selection.clubs()[i]));
        if (chosen && *chosen == m_selection.clubs()[i]) {
            keep = static_cast<int>(i);
        }
    }
    // Qt makes the first item added to an empty box current. Setting -1 undoes that, so OK is
    // refused until the scorer picks a club himself.
    m_clubs->setCurrentIndex(keep);
}

void TSelectGamesDialog::accept() {
    // For plots club() is empty, but needsClub is false too, so only an empty game list is
    // refused.
    const auto refusal =
        refuseSelection(m_selection, m_purpose == Purpose::Statistics, club().has_value());
    if (refusal) {
        messageBox(this, QString::fromLatin1(refusal->message),
                   QString::fromLatin1(refusal->caption), kBoxOk | kIconExclamation);
        return;
    }
    ModalDialog::accept();
}

bool selectStatisticsGames(QWidget* parent, std::filesystem::path& folder, StatsContext& context) {
    TSelectGamesDialog dialog(parent, TSelectGamesDialog::Purpose::Statistics, folder);
    if (dialog.exec() != kResultOk) {
        return false;
    }
    // Reached only after OK, so a cancelled dialog leaves the context as it was.
    for (const std::string& game : dialog.selection().games()) {
        AddGameFile(context, game);
    }
    // accept lets no statistics selection through without a club, so the empty fallback is a
    // formality.
    setText(context.teamName, dialog.club().value_or(std::string()));
    return true;
}

std::optional<std::vector<std::string>> selectPlotGames(QWidget* parent,
                                                        std::filesystem::path& folder) {
    TSelectGamesDialog dialog(parent, TSelectGamesDialog::Purpose::Plots, folder);
    if (dialog.exec() != kResultOk) {
        return std::nullopt;
    }
    return dialog.selection().games();
}
