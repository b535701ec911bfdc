#pragma once
// The power tuning slider: a horizontal scroll bar that says when the user lets go (mouse
// button or arrow key released), which is when the value is written into the radio. The
// wheel and the scroll bar's context menu do not move it: a value changed without a release
// would never reach the radio, and the label would show a value the radio does not hold.
#include <QScrollBar>

class CPowerScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit CPowerScrollBar(QWidget* parent = nullptr);

signals:
    void EndScroll();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
