#pragma once
// The end of a command's output: what could not reach standard output (a full disk) is said
// on standard error, never passed over in silence. A reader that stopped reading (a closed
// pipe: `audit | head -1`) ends the output quietly, as other tools do.
namespace mr::cli {

// Flushes standard output. False when any of the command's output was lost: after a message
// on standard error, or quietly when the reader closed the pipe.
bool FinishOutput();

// Whether the reader of standard output closed it (the pipe broke).
bool OutputPipeClosed();

}  // namespace mr::cli
