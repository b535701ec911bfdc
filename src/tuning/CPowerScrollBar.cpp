#include "tuning/CPowerScrollBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QWheelEvent>

CPowerScrollBar::CPowerScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // A scroll bar turns its keys round by default; here the right arrow raises the value.
    setInvertedControls(false);
    // Its scroll actions ("Scroll here", "Left edge", ...) end on no release of the bar.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void CPowerScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    // The buttons that move the bar: the left one, and the middle one where the style lets it
    // put the thumb where it is clicked.
    const bool scrolls = event->button() == Qt::LeftButton ||
                         (event->button() == Qt::MiddleButton &&
                          style()->styleHint(QStyle::SH_ScrollBar_MiddleClickAbsolutePosition, nullptr, this) != 0);
    if (scrolls)
        emit EndScroll();
}

void CPowerScrollBar::keyReleaseEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            // A held key repeats presses and releases; only the last release ends the scroll.
            if (!event->isAutoRepeat()) {
                event->accept();
                emit EndScroll();
                return;
            }
            break;
        default:
            break;
    }
    QScrollBar::keyReleaseEvent(event);
}

void CPowerScrollBar::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
