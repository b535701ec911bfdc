#pragma once
// One exchange with the radio from the command line: the port opened through RadioPort,
// an optional byte trace, the exchange with the console host.
#include <string>

#include "cli/ArgParser.h"
#include "link/RadioPort.h"
#include "link/Transfer.h"
#include "model/RadioImage.h"

namespace mr::cli {

struct SessionOptions {
    std::string port;        // COM1..COM4 or a device path
    bool assumeYes = false;  // answer the version question with "继续"
    bool trace = false;      // every byte on the line to stderr
    bool verify = true;      // a write is read back and compared
};

// --port, --yes, --trace and --no-verify of a parsed read or write command line.
SessionOptions SessionFromArgs(const ParsedArgs& parsed);

// Opens the session's port (traced to stderr with --trace); prints why when it cannot.
bool OpenSessionPort(RadioPort& port, const SessionOptions& options, const LineTimeouts& timeouts = {});

// Returns kExitOk when the transfer completed, else kExitFailed (messages already printed).
int RunRadioSession(const SessionOptions& options, TransferDirection direction, RadioImage& image,
                    const std::string& commandWord);

}  // namespace mr::cli
