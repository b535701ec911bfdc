#pragma once
// The end of a command's output: what could not reach standard output (a full disk, a
// closed pipe) is said on standard error, never passed over in silence.
namespace mr::cli {

// Flushes standard output. False, after a message on standard error, when any of the
// command's output was lost.
bool FinishOutput();

}  // namespace mr::cli
