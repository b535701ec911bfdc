#pragma once
// Which device each of the menu's ports COM1..COM4 stands for on this machine.
#include <QString>

namespace mr {

// Device path of port n (1..4): the environment variable MR415DK_COMn when set, else the
// n-th serial device of the machine (USB adapters first, then built-in ports), else empty.
QString PortDevicePath(int n);

}  // namespace mr
