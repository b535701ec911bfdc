/*
 * Holds one radio line from open to close: Open asks the injected opener for a line, keeps it with
 * a tracing wrapper when a sink is set, and Close shuts it once. OpenSystemLine is the default
 * opener, mapping the open's errno to the failure kinds.
 */
#include "link/RadioPort.h"

#include <cassert>
#include <cerrno>

#include "link/PortNames.h"
#include "link/PosixSerialLine.h"

namespace mr {

OpenedLine OpenSystemLine(const std::string& portName, const LineTimeouts& timeouts)
{
    OpenedLine opened;
    // An empty device means the name resolved to none; error already says why and failure stays
    // kOther.
    opened.device = ResolvePortName(portName, opened.error);
    if (opened.device.empty())
        return opened;
    auto line = std::make_unique<PosixSerialLine>(timeouts);
    if (line->Open(opened.device, opened.error)) {
        opened.line = std::move(line);
        opened.failure = PortFailure::kNone;
    } else if (line->OpenError() == ENOTTY) {
        opened.failure = PortFailure::kNotSerial;
    } else if (line->OpenError() == EBUSY) {
        opened.failure = PortFailure::kBusy;
    }
    return opened;
}

RadioPort::RadioPort(LineOpener opener) : m_opener(std::move(opener)) {}

RadioPort::~RadioPort()
{
    Close();
}

bool RadioPort::Open(const std::string& portName, const LineTimeouts& timeouts)
{
    Close();
    // The traced wrapper goes before the line it refers to.
    m_pTraced.reset();
    m_pLine.reset();
    m_strPortName = portName;
    OpenedLine opened = m_opener(portName, timeouts);
    m_strDevice = std::move(opened.device);
    m_error = std::move(opened.error);
    // A returned line counts as kNone whatever failure the opener set.
    m_failure = opened.line ? PortFailure::kNone : opened.failure;
    if (!opened.line)
        return false;
    m_pLine = std::move(opened.line);
    // The sink is taken at open time, so a later TraceTo changes only the next Open.
    if (m_traceSink)
        m_pTraced = std::make_unique<TracingSerialLine>(*m_pLine, m_traceSink);
    m_bClosed = false;
    return true;
}

bool RadioPort::IsOpen() const
{
    return !m_bClosed && m_pLine && m_pLine->IsOpen();
}

SerialLine& RadioPort::Line()
{
    assert(m_pLine);
    return m_pTraced ? static_cast<SerialLine&>(*m_pTraced) : *m_pLine;
}

void RadioPort::Close()
{
    // m_bClosed is false only while a line is held, so Line's assert cannot fire here.
    if (m_bClosed)
        return;
    m_bClosed = true;
    Line().Close();
}

}  // namespace mr
