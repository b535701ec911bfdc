/*
 * Forwards every call to the inner host and holds the wait cursor from construction to
 * destruction. The three calls that wait on the user (AskVersion, ShowMessage, AskRetry) drop the
 * cursor first and take it back afterwards. Sleep splits pauses of kPaintingPauseMs or more into
 * short sleeps, with the window's events handled between them.
 */
#include "tuning/TuningLinkHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>

namespace mr {

namespace {

constexpr qint64 kSliceMs = 5;  // sleep between two looks at the window's events

}  // namespace

TuningLinkHost::TuningLinkHost(TransferHost& inner) : m_inner(inner)
{
    Busy(true);
}

TuningLinkHost::~TuningLinkHost()
{
    Busy(false);
}

void TuningLinkHost::Busy(bool busy)
{
    // The flag keeps setOverrideCursor and restoreOverrideCursor paired, because Qt stacks
    // override cursors; without it, a repeated Busy(true) would need two restores to undo.
    if (busy == m_bBusy)
        return;
    m_bBusy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool TuningLinkHost::AskVersion()
{
    Busy(false);
    const bool answer = m_inner.AskVersion();
    Busy(true);
    return answer;
}

void TuningLinkHost::ShowMessage(const std::string& text)
{
    Busy(false);
    m_inner.ShowMessage(text);
    Busy(true);
}

bool TuningLinkHost::AskRetry(const Message& text)
{
    Busy(false);
    const bool retry = m_inner.AskRetry(text);
    Busy(true);
    return retry;
}

void TuningLinkHost::Sleep(int milliseconds)
{
    if (milliseconds < kPaintingPauseMs) {
        m_inner.Sleep(milliseconds);
        return;
    }
    // Never shorter than asked: the radio needs the whole pause.
    QElapsedTimer timer;
    timer.start();
    for (qint64 left = milliseconds; left > 0; left = milliseconds - timer.elapsed()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, static_cast<int>(left));
        m_inner.Sleep(static_cast<int>(std::min<qint64>(left, kSliceMs)));
    }
}

}  // namespace mr
