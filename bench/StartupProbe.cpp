// Linked into the start-up benchmark's two window programs: when the first window has been
// painted and put on the screen, prints "painted" on standard output and ends the process at
// once, so the benchmark times exactly process start to first paint.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

const auto kPaintedType = static_cast<QEvent::Type>(QEvent::User + 415);

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == kPaintedType) {
            static const char kLine[] = "painted\n";
            (void)!::write(STDOUT_FILENO, kLine, sizeof kLine - 1);
            ::_exit(0);
        }
        return QObject::event(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_bSeen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->isVisible()) {
            m_bSeen = true;
            // The whole window is painted and flushed in this same round of the event loop;
            // an event posted now comes after it. At high priority it also comes before the
            // work the program itself put off until its first paint, which is no part of
            // putting the window on the screen.
            QCoreApplication::postEvent(this, new QEvent(kPaintedType), Qt::HighEventPriority);
        }
        return false;
    }

private:
    bool m_bSeen = false;
};

void InstallProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
