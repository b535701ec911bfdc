#include "app/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace mr {

namespace {

// Watches the application's events for the first paint of a widget of the window: the whole
// window is painted and put on the screen in that same round of the event loop, so a zero
// timer started then runs after it.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> work)
        : QObject(window), m_pWindow(window), m_work(std::move(work))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_pWindow) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, m_pWindow, std::move(m_work));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_pWindow;
    std::function<void()> m_work;
};

}  // namespace

void AfterFirstPaint(QWidget* window, std::function<void()> work)
{
    new FirstPaintWatch(window, std::move(work));
}

}  // namespace mr
