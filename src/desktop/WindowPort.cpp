/*
 * Opens a radio port for a window and, when the port will not open, tells the user why in one
 * alert box. Both Open overloads end in OpenTraced: the member one uses the window's own port and
 * the sink chosen once at construction, and the static one first points a port held elsewhere at a
 * sink it takes anew. After a successful open, a line naming the exchange, the port name and the
 * device goes to the trace when a sink is set.
 */
#include "desktop/WindowPort.h"

#include "desktop/MessageBoxes.h"
#include "frontend/DisplayWord.h"
#include "frontend/MessageText.h"
#include "link/PortDiagnostics.h"
#include "link/TraceFile.h"

namespace mr {

WindowPort::WindowPort(const LineOpener& opener) : m_port(opener), m_trace(TraceSinkFromEnvironment())
{
    // The sink is attached once here; each later Open only writes its marker line to it.
    m_port.TraceTo(m_trace);
}

namespace {

bool OpenTraced(RadioPort& port, const TracingSerialLine::Sink& trace, QWidget* boxParent, const QString& portName,
                const QString& what, const char* openFailedText, const LineTimeouts& timeouts)
{
    if (!port.Open(portName.toStdString(), timeouts)) {
        const QString device = QString::fromStdString(port.Device());
        // Details start with the name the user chose, and show the device beside it when the port
        // resolved one, e.g. "COM3 = /dev/ttyUSB0".
        QString details = device.isEmpty() ? portName : QStringLiteral("%1 = %2").arg(portName, device);
        if (!port.Error().empty())
            details += QLatin1Char('\n') + DisplayMessage(port.Error());
        // What the system can tell about the device: who holds it, whether this user may
        // open it and how to mend that.
        if (const Message more = PortFailureMessage(port.Device(), port.Failure()); !more.empty())
            details += QStringLiteral("\n\n") + DisplayMessage(more);
        // A failed open writes nothing to the trace; the marker line below is reached only on
        // success.
        Alert(boxParent, DisplayWord("Link", openFailedText), details);
        return false;
    }
    if (trace)
        trace(
            QStringLiteral("-- %1 %2 on %3").arg(what, portName, QString::fromStdString(port.Device())).toStdString());
    return true;
}

}  // namespace

bool WindowPort::Open(QWidget* boxParent, const QString& portName, const QString& what, const char* openFailedText,
                      const LineTimeouts& timeouts)
{
    return OpenTraced(m_port, m_trace, boxParent, portName, what, openFailedText, timeouts);
}

bool WindowPort::Open(RadioPort& port, QWidget* boxParent, const QString& portName, const QString& what,
                      const char* openFailedText, const LineTimeouts& timeouts)
{
    // Taken from the environment on each call, as this static overload has no WindowPort sink to
    // use.
    const TracingSerialLine::Sink trace = TraceSinkFromEnvironment();
    port.TraceTo(trace);
    return OpenTraced(port, trace, boxParent, portName, what, openFailedText, timeouts);
}

}  // namespace mr
