#pragma once
// Several radios at once: each port on its own thread with its own line, handshake, transfer,
// check and result. Questions are not asked: the version question takes --yes, a
// Retry/Cancel box is answered Cancel for that radio alone.
#include <filesystem>
#include <string>
#include <vector>

#include "cli/ArgParser.h"
#include "link/RadioBoard.h"
#include "link/Transfer.h"
#include "model/Message.h"
#include "model/RadioImage.h"

namespace mr::cli {

struct BatchOptions {
    std::vector<std::string> ports;  // COM names or device paths, each once
    bool assumeYes = false;
    bool verify = true;
    bool backup = false;              // write: each radio read into a backup file first
    std::string commandWord;          // read: compared with each radio's
    std::filesystem::path outputDir;  // read: one PORT.sin per radio
    std::filesystem::path logPath;    // appends one JSON object per radio when set
    std::vector<std::string> anis;    // write: the ANI of each port's radio, in the ports' order
    // write: the check's errors written over, for the record.
    std::vector<std::string> acceptedFindings;
};

// Whether a read or write command line asks for the batch: more than one --port or
// --all-ports.
bool WantsBatch(const ParsedArgs& parsed);
// The batch part of a read or write command line: the ports (every --port, or every serial
// device found with --all-ports), --yes, --no-verify and --log. error names a usage problem.
BatchOptions BatchFromArgs(const ParsedArgs& parsed, std::string& error);

// Whether the log, when one is asked for, can be appended to; otherwise false with the
// message a failed save gives. Runs before any radio is touched.
bool CheckBatchLog(const BatchOptions& options, Message& error);

// A live table on a terminal (one row per port: stage, progress, result), one summary line
// per radio on stdout otherwise. Returns kExitOk when every radio succeeded, else kExitFailed.
int RunRadioBatch(const BatchOptions& options, TransferDirection direction, const RadioImage& image);

// One radio's line of the --log file: a JSON object of its port, device, times, ANI, result,
// message and differences.
std::string RadioLogLine(const RadioSlot& slot);

// The file a read of port is saved to: its last path part (COM1, ttyUSB0) + ".sin".
std::filesystem::path BatchOutputFile(const std::filesystem::path& dir, const std::string& port);

}  // namespace mr::cli
