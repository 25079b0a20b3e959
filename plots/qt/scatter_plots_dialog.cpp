/*
 * Runs the Scatter Plots window: it loads the games into the caller's PlotContext, fills the two
 * player lists from them and redraws as players are chosen. The context is the shared state:
 * choose changes it, the view paints from it and print hands it to a PlotPrintout. The games must
 * be read and the plot rebuilt before the lists are made, and the lists filled before their
 * signals are connected.
 */
#include "plots/qt/scatter_plots_dialog.h"

#include "data/qt/record_text.h"
#include "plots/qt/plot_printout.h"
#include "plots/qt/plot_view.h"
#include "printing/qt/print_service.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QComboBox* playerList(const std::vector<std::string>& names, const QString& objectName) {
    auto* list = new QComboBox;
    list->setObjectName(objectName);
    for (const std::string& name : names) {
        // The visible text is converted for display, while the item's data keeps the name's
        // original bytes. choose passes those bytes on, so the name matches the one in the records
        // whatever the conversion did.
        list->addItem(fromRecordText(name), QByteArray::fromStdString(name));
    }
    // A combo box selects its first entry when one is added. Going back to -1 shows no choice and
    // agrees with the initial m_batterIndex and m_pitcherIndex.
    list->setCurrentIndex(-1);
    list->setMinimumContentsLength(20);
    return list;
}

} // namespace

ScatterPlotsDialog::ScatterPlotsDialog(QWidget* owner, PlotContext& context, PrintService& printer)
    : ModalDialog(owner), m_context(context), m_printer(printer) {
    setWindowTitle(QStringLiteral("Scatter Plots"));
    setObjectName(QStringLiteral("scatterPlots"));
    // The files cannot change under this window: read them once.
    readPlotGames(m_context);
    // Both names are reset before the rebuild, so the window doesn't open with a choice left in
    // the caller's context.
    m_context.batterName.clear();
    m_context.pitcherName.clear();
    RebuildPlot(m_context);
    const PlotPlayerLists lists = plotPlayerLists(m_context);

    m_view = new PlotView(this, m_context);
    m_batters = playerList(lists.batters, QStringLiteral("batterList"));
    m_pitchers = playerList(lists.pitchers, QStringLiteral("pitcherList"));
    auto* players = new QGroupBox(QStringLiteral("Select Players"));
    auto* grid = new QGridLayout(players);
    grid->addWidget(new QLabel(QStringLiteral("Batter :")), 0, 0);
    grid->addWidget(m_batters, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Pitcher :")), 1, 0);
    grid->addWidget(m_pitchers, 1, 1);

    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* printButton = new QPushButton(QStringLiteral("&Print"));
    printButton->setObjectName(QStringLiteral("print"));
    auto* setupButton = new QPushButton(QStringLiteral("&Setup"));
    setupButton->setObjectName(QStringLiteral("setup"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(printButton);
    buttons->addWidget(setupButton);
    auto* lower = new QHBoxLayout;
    lower->addWidget(players, 1);
    lower->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(lower);

    connect(ok, &QPushButton::clicked, this, &ScatterPlotsDialog::accept);
    connect(printButton, &QPushButton::clicked, this, &ScatterPlotsDialog::print);
    connect(setupButton, &QPushButton::clicked, this, [this] { m_printer.setup(this); });
    // Connected only now, so filling the lists and resetting their index above doesn't reach
    // choose.
    connect(m_batters, &QComboBox::currentIndexChanged, this,
            [this](int index) { choose(m_batters, index, m_batterIndex, true); });
    connect(m_pitchers, &QComboBox::currentIndexChanged, this,
            [this](int index) { choose(m_pitchers, index, m_pitcherIndex, false); });
}

// `previous` refers to m_batterIndex or m_pitcherIndex and holds the last accepted row. It moves
// only after the context has taken the name, so a refusal can always be undone.
void ScatterPlotsDialog::choose(QComboBox* list, int index, int& previous, bool batter) {
    if (index < 0 || index == previous) {
        return;
    }
    const std::string name = list->itemData(index).toByteArray().toStdString();
    const bool taken = batter ? chooseBatter(m_context, name) : choosePitcher(m_context, name);
    if (!taken) {
        // "ALL BATTERS" against "ALL PITCHERS": back to the earlier choice.
        const QSignalBlocker quiet(list);
        // With row 3 accepted and row 0 refused, the list returns to row 3; with nothing accepted
        // yet it returns to -1, no choice. The blocker keeps this step from calling choose again.
        list->setCurrentIndex(previous);
        return;
    }
    previous = index;
    // The view holds a reference to the same context, so a repaint is enough to show the new plot.
    m_view->update();
}

void ScatterPlotsDialog::print() {
    PlotPrintout printout(m_context);
    m_printer.print(this, printout);
}
