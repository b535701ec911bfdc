#pragma once
// What the system says went wrong, as an error number, in words the front ends translate.
// The canonical text is the C library's own spelling ("No such file or directory"), which
// logs, the audit log and the JSON output keep whatever the interface language.
#include <string>

#include "model/Message.h"

namespace mr {

// The reason for err: a word of the "System" context for the errors a user meets with files
// and ports, otherwise the system's own text as a value. Safe to call from any thread.
Message SystemReason(int err);

// The system's own text for err (thread-safe, unlike strerror).
std::string SystemErrorText(int err);

}  // namespace mr
