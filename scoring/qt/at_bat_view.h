#pragma once

#include "scoring/qt/at_bat_painter.h"
#include "scoring/scorer_prompts.h"

#include <functional>
#include <optional>

#include <QWidget>

// The panel's picture of the at-bat being scored. It also takes the hit
// location: while it captures, the picture asks "Where was ball hit?", the
// pointer is a cross, and the next left click inside the picture is where
// the ball was hit. The pointer is not held on the picture: held there, a
// click the scorer aimed beside it would land on its edge and be taken.
class TAtBatView : public QWidget {
public:
    using NamesSource = std::function<AtBatPictureNames()>;

    TAtBatView(QWidget* parent, const AtBat& atBat, NamesSource names);

    // Waits, with the program running, for the click on the field; empty
    // when the view went away first. A click anywhere else calls `refused`
    // (the refusal sound) and the wait goes on.
    std::optional<HitLocation> captureHitLocation(std::function<void()> refused);
    bool capturing() const { return m_capturing; }

    QSize sizeHint() const override { return {AtBatPainter::kWidth, AtBatPainter::kHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void endCapture();

    const AtBat& m_atBat;
    NamesSource m_names;
    AtBatPainter m_painter;
    bool m_capturing = false;
    std::optional<HitLocation> m_hit;
    std::function<void()> m_stopWaiting;
    std::function<void()> m_refused;
};
