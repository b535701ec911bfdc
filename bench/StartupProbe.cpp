// Linked into the start-up benchmark's two window programs: when the first window has been
// painted and put on the screen, prints "painted" on standard output and ends the process at
// once, so the benchmark times exactly process start to first paint.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_bSeen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->isVisible()) {
            // The whole window is painted and flushed in this same round of the event loop;
            // a zero timer runs after it.
            QTimer::singleShot(0, [] {
                static const char kLine[] = "painted\n";
                (void)!::write(STDOUT_FILENO, kLine, sizeof kLine - 1);
                ::_exit(0);
            });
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
