#include "cli/RadioSession.h"

#include <unistd.h>

#include <cstdio>

#include "cli/Commands.h"
#include "cli/ConsoleHost.h"
#include "link/LinkTexts.h"
#include "link/PortNames.h"
#include "link/PosixSerialLine.h"
#include "link/TracingSerialLine.h"

namespace mr::cli {

int RunRadioSession(const SessionOptions& options, TransferDirection direction, RadioImage& image,
                    const std::string& commandWord)
{
    std::string reason;
    const std::string device = ResolvePortName(options.port, reason);
    PosixSerialLine port;
    if (device.empty() || !port.Open(device, reason)) {
        std::fprintf(stderr, "%s\n(%s)\n", kTextOpenFailed, reason.c_str());
        return kExitFailed;
    }
    std::fprintf(stderr, "%s: %s\n", direction == TransferDirection::kRead ? kTextReadTitle : kTextWriteTitle,
                 device.c_str());

    const bool lineProgress = options.trace || !::isatty(STDERR_FILENO);
    ConsoleHost host(options.assumeYes, lineProgress);
    TracingSerialLine traced(port, [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    SerialLine& line = options.trace ? static_cast<SerialLine&>(traced) : port;

    const LinkOutcome outcome = RunTransfer(line, host, direction, image, commandWord);
    host.Finish(outcome == LinkOutcome::kCompleted);
    switch (outcome) {
        case LinkOutcome::kCompleted:
            return kExitOk;
        case LinkOutcome::kCancelled:
            std::fprintf(stderr, "cancelled\n");
            return kExitFailed;
        case LinkOutcome::kRefused:
        case LinkOutcome::kFailed:
            return kExitFailed;
    }
    return kExitFailed;
}

SessionOptions SessionFromArgs(const ParsedArgs& parsed)
{
    SessionOptions session;
    session.port = parsed.values.at("--port");
    session.assumeYes = parsed.flags.count("--yes") != 0;
    session.trace = parsed.flags.count("--trace") != 0;
    return session;
}

}  // namespace mr::cli
