#pragma once
// The byte trace of the desktop program and of the command line's one-radio commands: with
// MR415DK_TRACE=FILE set, every byte of every exchange with the radio goes into FILE with its
// time, for a user who reports a problem with a radio.
#include <string>

#include "link/TracingSerialLine.h"

namespace mr {

inline constexpr const char* kTraceVariable = "MR415DK_TRACE";

// A sink that appends each line to the file MR415DK_TRACE names; an empty sink (no trace)
// when the variable is not set or the file cannot be opened.
TracingSerialLine::Sink TraceSinkFromEnvironment();

}  // namespace mr
