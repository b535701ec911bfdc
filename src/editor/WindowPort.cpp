/*
 * Wraps a serial port for the window: the constructor ties the port's trace output to a sink
 * chosen from the environment, and Open either logs the opened device to that sink or shows an
 * alert naming the port, its device, the port's error text and the system's diagnostics.
 */
#include "editor/WindowPort.h"

#include "editor/MessageBoxes.h"
#include "link/PortDiagnostics.h"
#include "link/TraceFile.h"

namespace mr {

WindowPort::WindowPort(const LineOpener& opener) : m_port(opener), m_trace(TraceSinkFromEnvironment())
{
    // Tracing is attached before any Open, so the whole exchange can be logged from its start.
    m_port.TraceTo(m_trace);
}

bool WindowPort::Open(QWidget* boxParent, const QString& portName, const QString& what, const char* openFailedText,
                      const LineTimeouts& timeouts)
{
    if (!m_port.Open(portName.toStdString(), timeouts)) {
        const QString device = QString::fromStdString(m_port.Device());
        // E.g. "COM1 = /dev/ttyUSB0" when the port name resolved to a device, or just "COM1" when
        // it did not.
        QString details = device.isEmpty() ? portName : QStringLiteral("%1 = %2").arg(portName, device);
        if (!m_port.Error().empty())
            details += QLatin1Char('\n') + QString::fromStdString(m_port.Error());
        // What the system can tell about the device: who holds it, whether this user may
        // open it and how to mend that.
        if (const std::string more = OpenFailureDetails(m_port.Device(), m_port.Failure()); !more.empty())
            details += QStringLiteral("\n\n") + QString::fromStdString(more);
        Alert(boxParent, QString::fromUtf8(openFailedText), details);
        return false;
    }
    // The sink may be empty when no trace is set; otherwise a line like "-- <what> COM1 on
    // /dev/ttyUSB0" marks where a session begins.
    if (m_trace)
        m_trace(QStringLiteral("-- %1 %2 on %3")
                    .arg(what, portName, QString::fromStdString(m_port.Device()))
                    .toStdString());
    return true;
}

}  // namespace mr
