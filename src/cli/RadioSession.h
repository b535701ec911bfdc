#pragma once
// One exchange with the radio from the command line: the port opened through RadioPort,
// an optional byte trace, the exchange with the console host.
#include <filesystem>
#include <optional>
#include <string>

#include "cli/ArgParser.h"
#include "link/LinkTexts.h"
#include "link/RadioPort.h"
#include "link/Transfer.h"
#include "model/RadioImage.h"

namespace mr::cli {

struct SessionOptions {
    std::string port;                // COM1..COM4 or a device path
    bool assumeYes = false;          // answer the version question with "继续"
    bool trace = false;              // every byte on the line to stderr
    bool verify = true;              // a write is read back and compared
    bool backup = false;             // a write first reads the radio into a backup file
    bool preview = false;            // a write first lists what it would change and writes nothing
    bool confirm = false;            // ... and asks on the terminal whether to write
    std::optional<std::string> ani;  // the radio's own ANI over the file's
    // The check's errors written over, for the record.
    std::vector<std::string> acceptedFindings;
    std::filesystem::path logPath;  // appends the radio's JSON object when set, as a batch does
};

// --port, --yes, --trace, --no-verify, --backup, --preview, --confirm and --log of a parsed
// read or write command line (--log already checked by LogPathFromArgs).
SessionOptions SessionFromArgs(const ParsedArgs& parsed);

// Whether every --port of a parsed command line can name a serial port (see CheckPortName);
// otherwise false with usage naming the bad one and the ports this machine has. Runs before
// any radio, file or record is touched.
bool CheckPortArgs(const ParsedArgs& parsed, std::string& usage);

// --command-word of a parsed command line: up to six digits (empty when not given); error
// names a usage problem.
std::string CommandWordFromArgs(const ParsedArgs& parsed, std::string& error);

// --log of a parsed command line: empty when not given; error names a usage problem (an
// empty name).
std::filesystem::path LogPathFromArgs(const ParsedArgs& parsed, std::string& error);

// Opens the session's port (traced to stderr with --trace); prints failureText and why when
// it cannot.
bool OpenSessionPort(RadioPort& port, const SessionOptions& options, const LineTimeouts& timeouts = {},
                     const char* failureText = kTextOpenFailed);

// The image a write or restore sends to the radio: a file of exactly 1024 bytes; with force,
// the first 1024 bytes of a longer one too. False after saying why on stderr.
bool LoadImageToSend(const std::filesystem::path& path, bool force, RadioImage& image);

// Returns kExitOk when the transfer completed, else kExitFailed (messages already printed).
int RunRadioSession(const SessionOptions& options, TransferDirection direction, RadioImage& image,
                    const std::string& commandWord);

}  // namespace mr::cli
