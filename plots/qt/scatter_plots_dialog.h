#pragma once

#include "kit/qt/dialog_services.h"
#include "plots/plot_context.h"

class PlotView;
class PrintService;
class QComboBox;

// DIALOG 324 "Scatter Plots": the plot view, the Batter and Pitcher lists,
// OK, Print and Setup. The games are read once as the window opens; each
// accepted choice of player rebuilds the plot from them.
class ScatterPlotsDialog final : public ModalDialog {
public:
    ScatterPlotsDialog(QWidget* owner, PlotContext& context, PrintService& printer);

    QComboBox* batterList() const { return m_batters; }
    QComboBox* pitcherList() const { return m_pitchers; }
    PlotView* view() const { return m_view; }

private:
    void choose(QComboBox* list, int index, int& previous, bool batter);
    void print();

    PlotContext& m_context;
    PrintService& m_printer;
    PlotView* m_view = nullptr;
    QComboBox* m_batters = nullptr;
    QComboBox* m_pitchers = nullptr;
    int m_batterIndex = -1;
    int m_pitcherIndex = -1;
};
