/*
 * Builds a field picture with a clickable box at each of ten positions and collects the clicks
 * into one ordered list. The constructor wires the boxes to positionClicked, which either closes
 * the dialog at once with a single position or appends to the list, depending on the form. That
 * list is the only state: the text beside the picture is rebuilt from it after each change and
 * never read back. The caller takes the result from positions() once the dialog has closed.
 */
#include "scoring/qt/edit_fielders_dialog.h"

#include "data/at_bat.h"
#include "kit/qt/pictures.h"
#include "kit/sound.h"
#include "resources/picture_geometry.h"
#include "scoring/qt/instant_choice.h"

#include <array>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Where each position's box sits on the field picture, by position 1..10,
// near where that fielder plays.
constexpr std::array<PicturePoint, 10> kPositionBoxes = {{
    {78, 86},  // pitcher
    {78, 118}, // catcher
    {103, 86}, // first base
    {96, 65},  // second base
    {50, 86},  // third base
    {60, 65},  // shortstop
    {21, 44},  // left field
    {78, 8},   // center field
    {133, 44}, // right field
    {51, 39},  // short fielder
}};

} // namespace

TEditFieldersDialog::TEditFieldersDialog(QWidget* parent, Form form, Sound& sound)
    : ModalDialog(parent), m_form(form), m_sound(sound) {
    setWindowTitle(form == Form::EnterFielders ? QStringLiteral("Enter Fielders")
                                               : QStringLiteral("Charge Error to ?"));

    auto* field = new QLabel(this);
    field->setObjectName(QStringLiteral("field"));
    field->setPixmap(picturePixmap(Picture::Field));
    // The boxes are children of this label and placed in picture pixels, so the label must keep
    // the picture's own size or they would drift off their spots.
    field->setFixedSize(field_picture::kWidth, field_picture::kHeight);
    QFont bold = font();
    bold.setBold(true);
    QPalette onGrass = palette();
    onGrass.setColor(QPalette::WindowText, Qt::white);
    for (int position = 1; position <= 10; ++position) {
        // Only the box stands on the field, its caption "&1" .. "&9", "&0"
        // giving the access key; the position's number is written beside it,
        // white on the grass, left of the box where the right is crowded.
        auto* box = new QCheckBox(QStringLiteral("&%1").arg(position % 10), field);
        box->setObjectName(QStringLiteral("position%1").arg(position));
        // An uncheckable box still emits clicked but holds no tick, so one position can be entered
        // twice, as in 3-6-3.
        box->setCheckable(false);
        const QString name =
            QString::fromLatin1(positionLongName(static_cast<PositionCode>(position)).data());
        // fromLatin1 gets no length here and reads to a terminating zero, so each position name
        // must end in one.
        box->setToolTip(name);
        box->setAccessibleName(name);
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
        box->setFixedSize(indicator, indicator);
        const PicturePoint at = kPositionBoxes[static_cast<std::size_t>(position - 1)];
        box->move(at.x, at.y);

        auto* number = new QLabel(QString::number(position), field);
        number->setObjectName(QStringLiteral("number%1").arg(position));
        number->setFont(bold);
        number->setPalette(onGrass);
        // The number is created after the box and lies above it where they overlap; mouse events
        // pass through it so that it takes no clicks.
        number->setAttribute(Qt::WA_TransparentForMouseEvents);
        number->adjustSize();
        const bool onTheLeft = position == positionNumber(PositionCode::Pitcher) ||
                               position == positionNumber(PositionCode::Third) ||
                               position == positionNumber(PositionCode::ShortStop);
        // Centers the number on its box. A number taller than the box gives a negative offset: 13
        // against 17 is -4 / 2, so it starts 2 pixels higher.
        number->move(onTheLeft ? at.x - number->width() - 1 : at.x + indicator + 2,
                     at.y + (indicator - number->height()) / 2);
        connect(box, &QCheckBox::clicked, this, [this, position] { positionClicked(position); });
    }

    auto* clearAllButton = new QPushButton(QStringLiteral("&Clear All"), this);
    auto* clearLastButton = new QPushButton(QStringLiteral("Clear &Last"), this);
    for (auto* button : {clearAllButton, clearLastButton}) {
        // Keeps Enter on OK even when one of these buttons has the focus; an auto-default button
        // would take it over and clear positions instead.
        button->setAutoDefault(false);
    }
    connect(clearAllButton, &QPushButton::clicked, this, &TEditFieldersDialog::clearAll);
    connect(clearLastButton, &QPushButton::clicked, this, &TEditFieldersDialog::clearLast);

    m_fieldedBy = new QLineEdit(this);
    m_fieldedBy->setObjectName(QStringLiteral("fieldedBy"));
    m_fieldedBy->setReadOnly(true);
    m_fieldedBy->setFocusPolicy(Qt::NoFocus);
    // Position 10 is the widest number, so four of them make the longest sequence the field must
    // show.
    m_fieldedBy->setMinimumWidth(
        m_fieldedBy->fontMetrics().horizontalAdvance(QStringLiteral("10-10-10-10")) + 12);
    auto* fieldedByLabel = new QLabel(QStringLiteral("Fielded By:"), this);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TEditFieldersDialog::accept);

    auto* side = new QVBoxLayout;
    side->addWidget(ballPicture(this), 0, Qt::AlignHCenter);
    side->addWidget(clearAllButton);
    side->addWidget(clearLastButton);
    side->addStretch(1);
    side->addWidget(fieldedByLabel);
    side->addWidget(m_fieldedBy);
    side->addStretch(1);
    side->addWidget(ok);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(field, 0, Qt::AlignTop);
    layout->addLayout(side);
}

void TEditFieldersDialog::positionClicked(int position) {
    m_sound.playClip(SoundClip::Click);
    if (m_form == Form::ChargeError) {
        // Assigns instead of appending, so the caller finds exactly one position.
        m_positions = {static_cast<PositionCode>(position)};
        accept();
        return;
    }
    // Positions are added one at a time and only below, so testing for equality is enough to hold
    // the limit.
    if (static_cast<int>(m_positions.size()) == kMaxFielders) {
        return;
    }
    m_positions.push_back(static_cast<PositionCode>(position));
    showSequence();
}

void TEditFieldersDialog::clearAll() {
    m_sound.playClip(SoundClip::Click);
    m_positions.clear();
    showSequence();
}

void TEditFieldersDialog::clearLast() {
    m_sound.playClip(SoundClip::Click);
    // pop_back on an empty vector is undefined, and the button stays enabled when nothing has been
    // entered.
    if (!m_positions.empty()) {
        m_positions.pop_back();
    }
    showSequence();
}

void TEditFieldersDialog::showSequence() {
    QStringList numbers;
    for (const PositionCode position : m_positions) {
        numbers << QString::number(positionNumber(position));
    }
    // The dash goes only between numbers: one position shows as "6", and an empty list blanks the
    // field.
    m_fieldedBy->setText(numbers.join(QLatin1Char('-')));
}
