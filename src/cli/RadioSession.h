#pragma once
// One programming transfer from the command line: port name to device, exclusive open,
// optional byte trace, the transfer with the console host.
#include <string>

#include "cli/ArgParser.h"
#include "link/Transfer.h"
#include "model/RadioImage.h"

namespace mr::cli {

struct SessionOptions {
    std::string port;        // COM1..COM4 or a device path
    bool assumeYes = false;  // answer the version question with "继续"
    bool trace = false;      // every byte on the line to stderr
};

// --port, --yes and --trace of a parsed read or write command line.
SessionOptions SessionFromArgs(const ParsedArgs& parsed);

// Returns kExitOk when the transfer completed, else kExitFailed (messages already printed).
int RunRadioSession(const SessionOptions& options, TransferDirection direction, RadioImage& image,
                    const std::string& commandWord);

}  // namespace mr::cli
