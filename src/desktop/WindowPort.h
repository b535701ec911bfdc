#pragma once
// How the window opens the radio's port for any of its exchanges: the opener it was given,
// the byte trace a user can switch on, and the box when the port will not open.
#include <QString>
#include <QWidget>

#include "link/RadioPort.h"

namespace mr {

class WindowPort {
public:
    // The port traces into the file MR415DK_TRACE names, when it is set.
    explicit WindowPort(const LineOpener& opener);

    // Opens portName; on failure shows openFailedText with the port, the device and the
    // system's reason as details, and returns false. what names the exchange in the trace.
    bool Open(QWidget* boxParent, const QString& portName, const QString& what, const char* openFailedText,
              const LineTimeouts& timeouts = {});

    RadioPort& Port() { return m_port; }

    // Open for a port held elsewhere (a programming job's), with the same trace and box.
    static bool Open(RadioPort& port, QWidget* boxParent, const QString& portName, const QString& what,
                     const char* openFailedText, const LineTimeouts& timeouts = {});

private:
    RadioPort m_port;
    TracingSerialLine::Sink m_trace;
};

}  // namespace mr
