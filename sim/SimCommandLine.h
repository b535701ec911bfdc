#pragma once
// Command line of mr415dk-sim.
#include <string>
#include <vector>

#include "sim/SimRadio.h"

namespace mr::sim {

struct SimCommandLine {
    SimOptions options;
    std::string loadPath;  // --load FILE.sin
    std::string linkPath;  // --link PATH
    bool save = false;     // --save: write the memory back to loadPath on exit
    bool pace = false;     // --pace: true 9600 baud timing
    bool trace = false;    // --trace: every byte to stderr
    bool stats = false;    // --stats: counters on stdout when stopping
    bool help = false;
};

inline constexpr const char* kSimUsage =
    "usage: mr415dk-sim [--load FILE.sin [--save]] [--link PATH] [--answer 16|06] [--pace]\n"
    "                   [--trace] [--stats]\n"
    "                   [--fault silent|garbage|short:K|wrong-ack:K|hangup:K|slow:MS|online-mute:K|wrong-byte:ADDR]...\n"
    "An online tuning write is reported on stderr as it arrives.\n"
    "Prints the pseudo-terminal's device path, then acts as an MR-415DK on it until\n"
    "SIGTERM or SIGINT.\n";

// Parses the arguments after the program name. False with a message on bad usage.
bool ParseSimCommandLine(const std::vector<std::string>& args, SimCommandLine& line, std::string& error);

}  // namespace mr::sim
