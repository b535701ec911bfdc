#pragma once
// Why a serial device would not open, as the user reads it: the device and what the system
// said, in words of the "Ports" context so the front ends translate them. The canonical text
// is the system's own ("/dev/ttyUSB0: Permission denied"), which logs and records keep.
#include <string>

#include "model/Message.h"

namespace mr {

// ENOTTY stands for a path that is no serial device, EBUSY (or EWOULDBLOCK) for a device
// another program holds. For EACCES and EPERM a non-empty ownerGroup adds how to join the
// group that owns the device. Any errno without a word of ours keeps the system's text.
Message PortOpenFailure(const std::string& device, int err, const std::string& ownerGroup = {});

// The group whose members may open device, when joining it is the remedy: empty for a
// missing device and for root's group.
std::string GroupToJoinFor(const std::string& device);

}  // namespace mr
