#pragma once
// Descriptors 0, 1 and 2 must be open before a program opens anything else: a program started
// with one of them closed (a cron job, a supervisor, `2>&-`) would otherwise get a serial port
// or a file under that number, and a progress line, a difference list or an answer read from
// "stdin" would go to or come from the radio.

namespace mr {

// Opens /dev/null on each of 0, 1 and 2 that is closed. Call it first thing in main.
void OpenClosedStandardStreams();

}  // namespace mr
