#pragma once

#include "kit/qt/dialog_services.h"
#include "stats/stats_context.h"

class PrintService;
class QComboBox;
class QLabel;
class QRadioButton;
class TStatsView;

// DIALOG 301 "Statistics": the club's tables of an accumulated context,
// the choice of table, of the sort and of the innings per game used by ERA,
// Export of the shown table, printer Setup, and Print, which closes the
// dialog with kPrintResult for the caller to print.
class TStatsDialog : public ModalDialog {
public:
    static constexpr int kPrintResult = 141;

    // Sorts the batting table by "Batting Avg" and the pitching table by
    // "ERA", and shows the batting table.
    TStatsDialog(QWidget* parent, StatsContext& context, PrintService& printer);

    TStatsView* view() const { return m_view; }
    QComboBox* sortBy() const { return m_sortBy; }
    QComboBox* inningsPerGame() const { return m_innings; }

protected:
    // "&Pitching" shares its key with "&Print": the key only moves the focus
    // then, and a table radio button reached that way is chosen, as the old
    // dialogs' radio buttons were.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTable(bool batting);
    void fillSortBy();
    void sortChanged(int key);
    void inningsChanged(int index);
    void exportTable();

    StatsContext& m_context;
    PrintService& m_printer;
    TStatsView* m_view = nullptr;
    QRadioButton* m_batting = nullptr;
    QRadioButton* m_pitching = nullptr;
    QComboBox* m_sortBy = nullptr;
    QComboBox* m_innings = nullptr;
    // The Sort By choice of each table, kept while the other is shown.
    int m_battingSort;
    int m_pitchingSort;
};
