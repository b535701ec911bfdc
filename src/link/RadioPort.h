#pragma once
// One way to hold the radio's port: the name the user chose is resolved to a line, opened
// with the line settings and the time-outs the exchange asks for, owned while the exchange
// runs, and closed exactly once. Exchanges only talk to the line; whoever holds the
// RadioPort decides when it closes.
#include <functional>
#include <memory>
#include <string>

#include "link/SerialLine.h"
#include "link/TracingSerialLine.h"
#include "model/Message.h"

namespace mr {

// The kinds of failed open that call for different advice.
enum class PortFailure {
    kNone,
    kNotSerial,  // the device is some other file or device: nothing to mend on this port
    kBusy,       // another program holds it
    kOther,      // missing, not allowed, or anything else the reason tells
};

// What opening a port gives: the line (null when the open failed), the device the name
// stands for (empty when it stands for none) and why the open failed.
struct OpenedLine {
    std::unique_ptr<SerialLine> line;
    std::string device;
    Message error;
    PortFailure failure = PortFailure::kOther;  // kNone once line is set
};

// Opens the port the user named ("COM1".."COM4" or a device path). The window, the
// command-line tool and the tests get their lines through one of these, so a test can hand
// the window an in-process radio or the software radio's pseudo-terminal.
using LineOpener = std::function<OpenedLine(const std::string& portName, const LineTimeouts& timeouts)>;

// The machine's serial devices: the name resolved as ResolvePortName does, the device
// opened exclusively at 9600 8N1.
OpenedLine OpenSystemLine(const std::string& portName, const LineTimeouts& timeouts);

class RadioPort {
public:
    explicit RadioPort(LineOpener opener = OpenSystemLine);
    ~RadioPort();
    RadioPort(const RadioPort&) = delete;
    RadioPort& operator=(const RadioPort&) = delete;

    // Every byte on the line goes to sink from the next Open on.
    void TraceTo(TracingSerialLine::Sink sink) { m_traceSink = std::move(sink); }

    // Closes whatever this port held, then opens portName. False when it could not be
    // opened; Error() says why.
    bool Open(const std::string& portName, const LineTimeouts& timeouts = {});
    bool IsOpen() const;
    // The open line (traced when a sink was given). Only while a line is held.
    SerialLine& Line();

    const std::string& PortName() const { return m_strPortName; }
    const std::string& Device() const { return m_strDevice; }
    const Message& Error() const { return m_error; }
    PortFailure Failure() const { return m_failure; }

    // Closes the line once; later calls (and the destructor) do nothing.
    void Close();

private:
    LineOpener m_opener;
    TracingSerialLine::Sink m_traceSink;
    std::unique_ptr<SerialLine> m_pLine;
    std::unique_ptr<TracingSerialLine> m_pTraced;
    bool m_bClosed = true;
    std::string m_strPortName;
    std::string m_strDevice;
    Message m_error;
    PortFailure m_failure = PortFailure::kNone;
};

}  // namespace mr
