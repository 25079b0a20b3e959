#include "scoring/qt/runner_base_dialog.h"

#include "kit/qt/caption_width.h"
#include "kit/qt/pictures.h"
#include "resources/picture_geometry.h"

#include <QCheckBox>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr PicturePoint kBases[] = {field_picture::kFirst, field_picture::kSecond,
                                   field_picture::kThird, field_picture::kHome};
const char* const kBaseNames[] = {"First Base", "Second Base", "Third Base", "Home Plate"};

// The runner's top left corner on the field picture, beside his base.
PicturePoint runnerCorner(int base) {
    switch (base) {
    case 1:
        return {104, 40};
    case 2:
        return {73, 15};
    default:
        // Mirrors the runner on first, so he stands on third base and not
        // over the box of second.
        return {12, 40};
    }
}

// Beside the panel, on its left where the screen has room (the panel
// stands at the screen's right edge), else on its right.
QPoint besideThePanel(const QRect& panel, QSize diamond) {
    constexpr int kGap = 8;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen != nullptr ? screen->availableGeometry() : QRect();
    const int left = panel.left() - kGap - diamond.width();
    const int x = left >= desktop.left() ? left : panel.right() + 1 + kGap;
    return {x, panel.top()};
}

} // namespace

TRunnerBaseDialog::TRunnerBaseDialog(QWidget* parent, const std::string& runnerName, int base,
                                     bool outOffered, RunnerDialogPositions& positions, bool placed)
    : ModalDialog(parent), m_base(base), m_positions(positions) {
    setWindowTitle(QString::fromStdString(runnerName) + QStringLiteral(" Goes To ?"));

    // The caption alone is cut short by a window as narrow as the field, and
    // with two men on base the scorer must see which one is asked about.
    auto* name = new QLabel(QString::fromStdString(runnerName), this);
    name->setObjectName(QStringLiteral("runnerName"));
    name->setAlignment(Qt::AlignCenter);
    name->setWordWrap(true);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);

    auto* field = new QLabel(this);
    field->setObjectName(QStringLiteral("field"));
    field->setPixmap(picturePixmap(Picture::Field));
    field->setFixedSize(field_picture::kWidth, field_picture::kHeight);

    if (base >= 1 && base <= 3) {
        auto* runner = new QLabel(field);
        runner->setObjectName(QStringLiteral("runner"));
        runner->setPixmap(picturePixmap(Picture::Runner));
        runner->setFixedSize(50, 50);
        const PicturePoint corner = runnerCorner(base);
        runner->move(corner.x, corner.y);
        // The bases' boxes stay clickable where the runner overlaps them.
        runner->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (placed) {
            // The mark the scorecard gives a runner the extra-inning rule
            // put on base, beside the runner.
            auto* mark = new QLabel(QStringLiteral("PL"), field);
            mark->setObjectName(QStringLiteral("placedMark"));
            mark->setToolTip(QStringLiteral("Placed on base by the extra-inning rule"));
            mark->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
            mark->adjustSize();
            mark->move(base == 1 ? corner.x - mark->width() : corner.x + 50, corner.y + 4);
            mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }

    for (int k = 1; k <= 4; ++k) {
        // Only the box stands on the base; its caption "&1" .. "&4" (4 for
        // home) gives the access key.
        auto* box = new QCheckBox(QStringLiteral("&%1").arg(k), field);
        box->setObjectName(QStringLiteral("base%1").arg(k));
        box->setToolTip(QString::fromLatin1(kBaseNames[k - 1]));
        box->setAccessibleName(QString::fromLatin1(kBaseNames[k - 1]));
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
        box->setFixedSize(indicator, indicator);
        const PicturePoint at = kBases[k - 1];
        box->move(at.x - indicator / 2, at.y - indicator / 2);
        connect(box, &QCheckBox::clicked, this, [this, k] { baseClicked(k); });
        m_boxes[static_cast<std::size_t>(k - 1)] = box;
    }

    auto* out = new QPushButton(QStringLiteral("O&ut"), this);
    out->setObjectName(QStringLiteral("out"));
    out->setEnabled(outOffered);
    connect(out, &QPushButton::clicked, this, [this] {
        m_answer = RunnerBaseAnswer::out();
        done(kOutResult);
    });

    // Nothing on the field says it: a runner who stays is sent to his own base.
    auto* stays = new QLabel(base >= 1 && base <= 3
                                 ? QStringLiteral("To leave him where he is, click his own base "
                                                  "or press Esc.")
                                 : QStringLiteral("Press Esc to leave him where he is."),
                             this);
    stays->setObjectName(QStringLiteral("leaveHim"));
    stays->setWordWrap(true);
    stays->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(field, 0, Qt::AlignCenter);
    layout->addWidget(stays);
    layout->addWidget(out, 0, Qt::AlignRight);
    widenForCaption(*this); // now, so that it is placed at its width
    adjustSize();
    setGeometry(QRect(m_positions.runnerDiamond ? *m_positions.runnerDiamond
                                                : besideThePanel(m_positions.panel, size()),
                      size()));
}

void TRunnerBaseDialog::baseClicked(int base) {
    if (base < m_base) {
        // He does not run the bases backwards.
        m_boxes[static_cast<std::size_t>(base - 1)]->setChecked(false);
        return;
    }
    m_answer = RunnerBaseAnswer::toBase(static_cast<int16_t>(base));
    done(base);
}

void TRunnerBaseDialog::done(int result) {
    m_positions.runnerDiamond = geometry().topLeft();
    ModalDialog::done(result);
}

RunnerBaseAnswer runRunnerBaseDialog(QWidget* owner, const std::string& runnerName, int base,
                                     bool outOffered, RunnerDialogPositions& positions,
                                     bool placed) {
    TRunnerBaseDialog dialog(owner, runnerName, base, outOffered, positions, placed);
    dialog.exec();
    return dialog.answer();
}
