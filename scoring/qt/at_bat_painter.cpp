#include "scoring/qt/at_bat_painter.h"

#include "app/qt/fitted_text.h"
#include "app/qt/flood_fill.h"
#include "app/qt/pictures.h"
#include "app/qt/text_placement.h"
#include "data/qt/record_text.h"
#include "scoring/batter_out.h"
#include "scoring/notation.h"
#include "scoring/on_base.h"

#include <QPainter>

namespace {

// The field picture sits at (8, 20); these are its bases in the view.
constexpr QPoint kFieldAt(8, 20);
constexpr QPoint kHome(91, 137);
constexpr QPoint kFirst(114, 114);
constexpr QPoint kSecond(91, 90);
constexpr QPoint kThird(68, 113);
constexpr int kFieldCentre = 8 + 167 / 2;

constexpr std::array<QPoint, 10> kFielderSpots = {
    QPoint(91, 103), QPoint(91, 135), QPoint(133, 98), QPoint(114, 78), QPoint(41, 98),
    QPoint(68, 78),  QPoint(48, 54),  QPoint(91, 28),  QPoint(132, 51), QPoint(83, 59)};
constexpr std::array<QPoint, 3> kRunnerSpots = {QPoint(133, 98), QPoint(91, 78), QPoint(41, 98)};

const QColor kHitLine(128, 128, 255);
const QColor kDarkGrey(96, 96, 96);
const QColor kCountGrey(160, 160, 160);

QString text(const std::string& shorthand) {
    return QString::fromStdString(shorthand);
}

// A name with a blank goes on two lines: the first word at the spot, the
// rest below it. Neighbouring fielders stand about 42 pixels apart, so a
// longer line is drawn narrower or smaller.
void drawName(QPainter& painter, QPoint spot, const std::string& name) {
    if (name.empty()) {
        return;
    }
    constexpr int kNameRoom = 38;
    constexpr int kSmallestNamePixels = 7;
    const QString full = fromRecordText(name).trimmed();
    const auto blank = full.indexOf(QLatin1Char(' '));
    const QString first = blank < 0 ? full : full.left(blank);
    const QString rest = blank < 0 ? QString() : full.mid(blank + 1);
    const QFontMetrics metrics = painter.fontMetrics();
    const QString wider =
        metrics.horizontalAdvance(first) >= metrics.horizontalAdvance(rest) ? first : rest;
    painter.save();
    painter.setFont(fontToFit(painter.font(), wider, kNameRoom, kSmallestNamePixels));
    drawTextCentred(painter, spot.x(), spot.y(), first);
    if (!rest.isEmpty()) {
        drawTextCentred(painter, spot.x(), spot.y() + painter.fontMetrics().height() - 4, rest);
    }
    painter.restore();
}

void drawHitLine(QPainter& painter, const AtBat& atBat) {
    painter.save();
    painter.setPen(QPen(kHitLine, 2, Qt::DotLine));
    painter.drawLine(kHome, QPoint(atBat.hitX, atBat.hitY));
    painter.restore();
}

} // namespace

AtBatPainter::AtBatPainter() : m_field(pictureImage(Picture::Field)) {}

QImage AtBatPainter::paint(const AtBat& atBat, const AtBatPictureNames& names) const {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QFont textFont = programFont(QStringLiteral("Arial"), 22, 600);
    const QFont strikeoutFont = programFont(QStringLiteral("Arial"), 100, 600);
    const QFontMetrics metrics(textFont);
    const int lineHeight = metrics.boundingRect(QStringLiteral("abcdefgHIWJ")).height();
    const int threeHeight = metrics.height();
    const int threeWidth = metrics.horizontalAdvance(QLatin1Char('3'));
    const auto advance = [&atBat](int k) {
        return text(advanceText(
            atBat.advanceCodes[static_cast<std::size_t>(k)],
            positionNumber(atBat.errorFielders[static_cast<std::size_t>(k + 1)].position)));
    };

    {
        QPainter painter(&image);
        painter.setFont(textFont);
        painter.drawImage(kFieldAt, m_field);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawEllipse(QRect(QPoint(kWidth - threeHeight * 3 / 2, kHeight - 2 * threeHeight),
                                  QPoint(kWidth - 1, kHeight - 11)));
        if (atBat.onBase == 1) {
            painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(kHome, kFirst);
            if (atBat.base >= 2) {
                painter.drawLine(kFirst, kSecond);
            }
            if (atBat.base >= 3) {
                painter.drawLine(kSecond, kThird);
            }
            if (atBat.base >= kHomePlate) {
                painter.drawLine(kThird, kHome);
            }
        }
    }
    // The diamond of a run scored is filled in, inside the runner's path.
    if (atBat.onBase == 1 && atBat.base >= kHomePlate) {
        floodFill(image, QPoint(83, 120), kDarkGrey);
    }

    QPainter painter(&image);
    painter.setFont(textFont);
    painter.setPen(Qt::black);
    if (atBat.onBase == 1) {
        if (isBattedBallReach(atBat.reachCode)) {
            drawHitLine(painter, atBat);
        }
        if (atBat.base >= 2) {
            drawTextAt(painter, 109, 89, advance(0));
        }
        if (atBat.base >= 3) {
            drawTextAt(painter, 53, 89, advance(1));
        }
        if (atBat.base >= kHomePlate) {
            drawTextAt(painter, 53, 125, advance(2));
        }
        drawTextCentred(
            painter, kFieldCentre, lineHeight * 3 / 2,
            text(reachText(atBat.reachCode, positionNumber(atBat.errorFielders[0].position))));
    }

    if (atBat.isOut == 1) {
        if (atBat.outNumber >= 1) {
            drawTextAt(painter, kWidth - threeWidth * 21 / 10, kHeight - threeHeight * 7 / 4,
                       QString::number(atBat.outNumber));
        }
        const bool struckOut = atBat.outCode == OutCode::StrikeOutSwinging ||
                               atBat.outCode == OutCode::StrikeOutLooking;
        const QString how = text(outText(atBat.outCode));
        if (atBat.outCode == OutCode::StrikeOutSwinging) {
            painter.save();
            painter.setFont(strikeoutFont);
            drawTextCentred(painter, kFieldCentre,
                            painter.fontMetrics().height() / 2 - painter.fontMetrics().ascent() / 2,
                            QStringLiteral("K"));
            painter.restore();
        } else if (atBat.outCode == OutCode::StrikeOutLooking) {
            painter.save();
            painter.setPen(QPen(Qt::black, 8));
            painter.drawLine(QPoint(108, 72), QPoint(108, 135));
            painter.drawLine(QPoint(108, 113), QPoint(73, 72));
            painter.drawLine(QPoint(98, 105), QPoint(73, 135));
            painter.restore();
        } else {
            painter.save();
            painter.setPen(QPen(Qt::black, 4));
            switch (atBat.base) {
            case 0:
                drawTextCentred(painter, kFieldCentre, lineHeight * 3 / 2, how);
                painter.drawLine(kHome, QPoint(108, 120));
                break;
            case 1:
                painter.drawLine(QPoint(114, 113), QPoint(97, 96));
                drawTextAt(painter, 109, 89, how);
                break;
            case 2:
                painter.drawLine(kSecond, QPoint(74, 107));
                drawTextAt(painter, 53, 89, how);
                break;
            default:
                painter.drawLine(QPoint(68, 114), QPoint(84, 130));
                drawTextAt(painter, 53, 125, how);
                break;
            }
            painter.restore();
        }
        if (!struckOut) {
            drawTextCentred(painter, kFieldCentre, lineHeight * 5 / 2,
                            text(fielderSequenceText(atBat)));
        }
        if (isBattedBallOut(atBat.outCode)) {
            drawHitLine(painter, atBat);
        }
    }

    // The count: two strikes and three balls at most show.
    painter.setPen(Qt::black);
    for (int j = 0; j < 2; ++j) {
        painter.setBrush(j < atBat.strikes ? QBrush(kCountGrey) : QBrush(Qt::white));
        painter.drawRect(kWidth - 31, 15 * j, 15, 15);
    }
    for (int j = 0; j < 3; ++j) {
        painter.setBrush(j < atBat.balls ? QBrush(kCountGrey) : QBrush(Qt::white));
        painter.drawRect(kWidth - 16, 15 * j, 15, 15);
    }
    painter.setBrush(Qt::NoBrush);

    // In the picture's big font these two lines would run into each other.
    painter.setFont(programFont(QStringLiteral("Arial"), 13, 600));
    if (atBat.rbi >= 1) {
        drawTextAt(painter, 0, 0, QStringLiteral("RBIs: %1").arg(atBat.rbi));
    }
    if (atBat.scored == 1) {
        drawTextAt(painter, 0, 15,
                   atBat.earned == 1 ? QStringLiteral("Earned") : QStringLiteral("UnEarned"));
    }

    painter.setFont(programFont(QStringLiteral("Arial"), 13, 400));
    for (std::size_t i = 0; i < kFielderSpots.size(); ++i) {
        drawName(painter, kFielderSpots[i], names.fielders[i]);
    }
    for (std::size_t i = 0; i < kRunnerSpots.size(); ++i) {
        drawName(painter, kRunnerSpots[i], names.runners[i]);
    }
    return image;
}
