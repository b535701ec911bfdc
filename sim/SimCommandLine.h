#pragma once
// Command line of mr415dk-sim.
#include <functional>
#include <string>
#include <vector>

#include "model/TrNoop.h"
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
    MR_TR_NOOP("Sim",
               "usage: mr415dk-sim [--load FILE.sin [--save]] [--link PATH] [--answer 16|06] [--pace]\n"
               "                   [--trace] [--stats] [--fault FAULT]... [--lang zh|en]\n"
               "Faults (K is a block number from 0, ADDR a memory address in decimal or 0x hex):\n"
               "  silent            never answers\n"
               "  garbage           a stray byte before every answer to the program-mode request\n"
               "  short:K           the read answer of block K lacks its last byte\n"
               "  wrong-ack:K       0x15 instead of 0x06 at block K\n"
               "  hangup:K          stops dead when block K is asked for\n"
               "  slow:MS           waits MS milliseconds before every answer\n"
               "  wrong-byte:ADDR   a write stores the byte at ADDR with its low bit flipped\n"
               "  short-value       the power-tuning value query is answered without the value\n"
               "  live-write:L1     hangs up at the tuning-mode request\n"
               "  live-write:L2     refuses the tuning-mode request (0x15)\n"
               "  live-write:L3     refuses the live value (0x15) and keeps the old one\n"
               "  no-close-ack      never answers the close-tuning request\n"
               "  online-mute:K     takes online tuning part K (1 header, 2 frequency, 3 settings)\n"
               "                    and never answers it\n"
               "An online tuning write is reported on stderr as it arrives.\n"
               "Prints the pseudo-terminal's device path, then acts as an MR-415DK on it until\n"
               "SIGTERM or SIGINT.\n");

// How a usage problem is said: pattern (marked for translation in the context "Sim") with %1
// replaced by the word in question. PlainWording says it as written; the program passes one
// that says it in the chosen language.
using ProblemWording = std::function<std::string(const char* pattern, const std::string& word)>;
std::string PlainWording(const char* pattern, const std::string& word);

// Parses the arguments after the program name. False with a message on bad usage.
bool ParseSimCommandLine(const std::vector<std::string>& args, SimCommandLine& line, std::string& error,
                         const ProblemWording& wording = PlainWording);

}  // namespace mr::sim
