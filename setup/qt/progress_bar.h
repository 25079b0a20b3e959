#pragma once

#include <QWidget>

// The install's progress bar: a read-only box filled from its left edge in
// dark red, as wide as its width times the value (0..100) over 100.
class TProgressBar final : public QWidget {
public:
    explicit TProgressBar(QWidget* parent = nullptr);

    int value() const { return m_value; }
    // Values outside 0..100 are held at the nearer end.
    void setValue(int value);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_value = 0;
};
