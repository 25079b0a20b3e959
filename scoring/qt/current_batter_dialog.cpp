#include "scoring/qt/current_batter_dialog.h"

#include "kit/qt/fitted_text.h"
#include "kit/qt/text_placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// The panel is laid out in dialog units of the old system font: a quarter
// of its average character width across, an eighth of its height down.
constexpr int kUnitX = 7;
constexpr int kUnitY = 17;

// The line that shows the caption whole above the picture.
constexpr int kCaptionHeight = 20;

// Multiplies before dividing, so the fraction is lost only once, at the end. The whole panel, 106
// by 199 units, becomes 106 * 7 / 4 = 185 by 199 * 17 / 8 = 422 pixels.
QRect dialogUnits(int x, int y, int width, int height) {
    return {x * kUnitX / 4, y * kUnitY / 8, width * kUnitX / 4, height * kUnitY / 8};
}

} // namespace

TCurrentBatterDialog::TCurrentBatterDialog(QWidget* parent, CurrentBatterSession& session,
                                           PanelDialogs dialogs, TAtBatView::NamesSource names)
    : QDialog(parent), m_session(session), m_dialogs(std::move(dialogs)),
      m_captionFont(programFont(QStringLiteral("Arial"), 15, 700)) {
    setObjectName(QStringLiteral("CurrentBatterDialog"));
    setModal(false);
    // A dialog of the main window, which the window manager keeps above it.
    // Not a tool window: the main window's menu keys would then take the
    // panel's own (Alt+O is On Base here, Options there).
    const QRect whole = dialogUnits(0, 0, 106, 199);
    // The caption in the title bar is cut short by the window manager in a
    // window this narrow; a line across the panel's top shows it whole.
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setGeometry(0, 0, whole.width(), kCaptionHeight);
    auto* body = new QWidget(this);
    body->setGeometry(0, kCaptionHeight, whole.width(), whole.height());
    setFixedSize(whole.width(), kCaptionHeight + whole.height());

    m_view = new TAtBatView(body, session.atBat(), std::move(names));
    m_view->move(whole.width() / 2 - kUnitX - 83, whole.height() / 100);

    // The low buttons are only nine dialog units high.
    const QFont small = programFont(QStringLiteral("Arial"), 10, 400);
    const auto button = [this, body, &small](const QString& caption, const char* name, QRect place,
                                             const std::function<void()>& pressed, bool smallText) {
        auto* push = new QPushButton(caption, body);
        push->setObjectName(QString::fromLatin1(name));
        push->setGeometry(place);
        push->setAutoDefault(false);
        if (smallText) {
            push->setFont(small);
        }
        connect(push, &QPushButton::clicked, this, pressed);
        return push;
    };
    const auto navigate = [this](CurrentBatterResult result) {
        return [this, result] { finish(m_session.navigate(result)); };
    };

    button(
        QStringLiteral("&Strike"), "strike", dialogUnits(3, 95, 32, 20),
        [this] { act([this] { m_session.strike(); }); }, false);
    button(
        QStringLiteral("&Ball"), "ball", dialogUnits(37, 95, 32, 20),
        [this] { act([this] { m_session.ball(); }); }, false);
    button(
        QStringLiteral("&Foul"), "foul", dialogUnits(71, 95, 32, 20),
        [this] { act([this] { m_session.foul(); }); }, false);
    button(
        QStringLiteral("&On Base"), "onBase", dialogUnits(3, 116, 32, 20), [this] { onBase(); },
        false);
    button(
        QStringLiteral("O&ut"), "out", dialogUnits(37, 116, 32, 20), [this] { out(); }, false);
    button(
        QStringLiteral("&Advance"), "advance", dialogUnits(71, 116, 32, 20), [this] { advance(); },
        false);
    button(QStringLiteral("&Previous\nAt Bat"), "previousAtBat", dialogUnits(14, 137, 38, 18),
           navigate(CurrentBatterResult::PreviousAtBat), true);
    button(QStringLiteral("&Next\nAt Bat"), "nextAtBat", dialogUnits(57, 137, 38, 18),
           navigate(CurrentBatterResult::NextAtBat), true);
    button(QStringLiteral("P&revious\nInning"), "previousInning", dialogUnits(14, 158, 38, 18),
           navigate(CurrentBatterResult::PreviousInning), true);
    button(QStringLiteral("Nex&t\nInning"), "nextInning", dialogUnits(57, 158, 38, 18),
           navigate(CurrentBatterResult::NextInning), true);
    button(
        QStringLiteral("&Clear Last"), "clearLast", dialogUnits(37, 177, 32, 9),
        [this] { act([this] { m_session.clearLast(); }); }, true);
    button(
        QStringLiteral("C&lear All"), "clearAll", dialogUnits(37, 187, 32, 9),
        [this] { act([this] { m_session.clearAll(); }); }, true);
    button(
        QStringLiteral("Stop\n&Game"), "stopGame", dialogUnits(71, 177, 32, 20),
        [this] { stopGame(); }, true);
    button(
        QStringLiteral("RB&I"), "rbi", dialogUnits(3, 177, 32, 9),
        [this] { act([this] { m_session.rbi(); }); }, true);
    button(
        QStringLiteral("&Earned Run"), "earnedRun", dialogUnits(3, 187, 32, 9),
        [this] { act([this] { m_session.earnedRun(); }); }, true);

    // The out number's small arrows beside the count.
    auto* up = new QToolButton(body);
    auto* down = new QToolButton(body);
    up->setObjectName(QStringLiteral("outNumberUp"));
    down->setObjectName(QStringLiteral("outNumberDown"));
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    up->setGeometry(dialogUnits(96, 71, 7, 6));
    down->setGeometry(dialogUnits(96, 77, 7, 6));
    connect(up, &QToolButton::clicked, this, [this] { act([this] { m_session.outNumberUp(); }); });
    connect(down, &QToolButton::clicked, this,
            [this] { act([this] { m_session.outNumberDown(); }); });

    m_viewFielders = new QCheckBox(QStringLiteral("&View Fielders"), body);
    m_viewRunners = new QCheckBox(QStringLiteral("R&unners"), body);
    m_viewFielders->setObjectName(QStringLiteral("viewFielders"));
    m_viewRunners->setObjectName(QStringLiteral("viewRunners"));
    m_viewFielders->setFont(small);
    m_viewRunners->setFont(small);
    m_viewFielders->setGeometry(dialogUnits(5, 85, 56, 10));
    m_viewRunners->setGeometry(dialogUnits(62, 85, 38, 10));
    connect(m_viewFielders, &QCheckBox::clicked, this,
            [this] { act([this] { m_session.toggleViewFielders(); }); });
    connect(m_viewRunners, &QCheckBox::clicked, this,
            [this] { act([this] { m_session.toggleViewRunners(); }); });
    refresh();
}

CurrentBatterResult TCurrentBatterDialog::run(QPoint& position) {
    // The inside's corner, as the runner dialogs keep theirs.
    setGeometry(QRect(position, size()));
    show();
    raise();
    if (!m_result) {
        qApp->installEventFilter(this);
        QEventLoop waiting;
        m_stopWaiting = [&waiting] { waiting.quit(); };
        waiting.exec();
        m_stopWaiting = nullptr;
        qApp->removeEventFilter(this);
    }
    position = geometry().topLeft();
    hide();
    return m_result.value_or(CurrentBatterResult::Escape);
}

// Only the first call counts, so a late Escape or double click cannot replace the result being
// acted on. Before run() has started waiting, the result is just recorded.
void TCurrentBatterDialog::finish(CurrentBatterResult result) {
    if (m_result) {
        return;
    }
    m_result = result;
    if (m_stopWaiting) {
        m_stopWaiting();
    }
}

void TCurrentBatterDialog::refresh() {
    const QString caption = QString::fromStdString(m_session.caption());
    setWindowTitle(caption);
    m_caption->setFont(fontToFit(m_captionFont, caption, width() - 4, 9));
    m_caption->setText(caption);
    m_viewFielders->setChecked(m_session.viewFlags().showFielders);
    m_viewRunners->setChecked(m_session.viewFlags().showRunners);
    m_view->update();
}

void TCurrentBatterDialog::act(const std::function<void()>& rule) {
    if (m_result) {
        return; // closing: the at-bat is being stored
    }
    rule();
    refresh();
}

// Works in two steps: the session first says whether a choice is needed, and only then is the
// dialog opened and its answer passed on. A cancelled dialog hands over no choice, but the panel
// is still refreshed.
void TCurrentBatterDialog::onBase() {
    act([this] {
        if (m_session.pressOnBase() && m_dialogs.onBase) {
            if (const auto choice = m_dialogs.onBase(this, m_session.atBat())) {
                m_session.chooseOnBase(*choice);
            }
        }
    });
}

// The session decides whose out it is. Both dialogs give an OutCode, but each answer must go to
// its own session method, so the branches cannot be merged.
void TCurrentBatterDialog::out() {
    act([this] {
        switch (m_session.pressOut()) {
        case OutDialog::BatterOut:
            if (m_dialogs.batterOut) {
                if (const auto choice = m_dialogs.batterOut(this, m_session.atBat())) {
                    m_session.chooseBatterOut(*choice);
                }
            }
            break;
        case OutDialog::RunnerOut:
            if (m_dialogs.runnerOut) {
                if (const auto choice = m_dialogs.runnerOut(this, m_session.atBat())) {
                    m_session.chooseRunnerOut(*choice);
                }
            }
            break;
        case OutDialog::None:
            break;
        }
    });
}

void TCurrentBatterDialog::advance() {
    act([this] {
        if (m_session.pressAdvance() && m_dialogs.runnerAdvance) {
            if (const auto choice = m_dialogs.runnerAdvance(this, m_session.atBat())) {
                m_session.chooseAdvance(*choice);
            }
        }
    });
}

// An empty answer from the session leaves the panel open.
void TCurrentBatterDialog::stopGame() {
    if (const auto result = m_session.stopGame()) {
        finish(*result);
    }
}

bool TCurrentBatterDialog::eventFilter(QObject* watched, QEvent* event) {
    // A box gone: the window manager hands the keyboard to the box's owner,
    // often the main window, where the scorer's Alt+B would add no ball.
    // Once every box is down the keyboard goes back where the box came from:
    // to the panel for a box over the panel or the main window, else to the
    // window that raised it (the help, the statistics).
    if (event->type() == QEvent::Hide && watched != this && watched->isWidgetType()) {
        const auto* gone = static_cast<QWidget*>(watched);
        if (gone->isWindow() && gone->isModal()) {
            QWidget* owner =
                gone->parentWidget() != nullptr ? gone->parentWidget()->window() : nullptr;
            if (owner == nullptr || owner == parentWidget()) {
                owner = this;
            }
            QTimer::singleShot(
                0, this, [this, owner = QPointer<QWidget>(owner)] { takeKeyboardBack(owner); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TCurrentBatterDialog::takeKeyboardBack(QWidget* owner) {
    if (m_result || owner == nullptr || !owner->isVisible() ||
        QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr) {
        return;
    }
    owner->raise();
    owner->activateWindow();
}

void TCurrentBatterDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog would answer Escape with reject(), hiding the panel without a result while run()
    // went on waiting.
    if (event->key() == Qt::Key_Escape) {
        finish(CurrentBatterResult::Escape);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TCurrentBatterDialog::closeEvent(QCloseEvent* event) {
    // Closed from its title bar: as Escape.
    finish(CurrentBatterResult::Escape);
    // Ignored so that Qt does not hide the panel itself; run() does that once it has read the
    // position.
    event->ignore();
}
