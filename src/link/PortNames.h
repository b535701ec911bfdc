#pragma once
// The port names the user picks (COM1..COM4) and the Linux serial devices behind them.
#include <filesystem>
#include <string>
#include <vector>

#include "model/Message.h"

namespace mr {

inline constexpr int kPortCount = 4;
inline constexpr const char* kPortNames[kPortCount] = {"COM1", "COM2", "COM3", "COM4"};

struct SerialDeviceInfo {
    std::string path;         // e.g. "/dev/ttyUSB0"
    std::string description;  // USB manufacturer and product where the system knows them
};

// The first line of a small system file (sysfs, procfs), trailing blanks removed; empty when
// it cannot be read.
std::string ReadFirstLine(const std::filesystem::path& file);

// The USB adapter behind a tty, from its sysfs entry (/sys/class/tty/NAME); all empty for a
// device that is no USB adapter.
struct UsbAdapter {
    std::string description;  // manufacturer and product
    std::string vendorId;     // "1a86"
    std::string productId;    // "7523"
    std::string serial;       // the adapter's serial number, when it has one
};
UsbAdapter UsbAdapterOf(const std::filesystem::path& sysTtyEntry);

// Serial devices present on the machine in a stable order: /dev/ttyUSB*, then /dev/ttyACM*,
// then the /dev/ttyS* that have a real port behind them; numbers in numeric order.
// devRoot and sysRoot exist so that a fake tree can stand in for /dev and /sys/class/tty.
std::vector<SerialDeviceInfo> ListSerialDevices(const std::filesystem::path& devRoot = "/dev",
                                                const std::filesystem::path& sysRoot = "/sys/class/tty");

// "COMn" (n = 1..4) -> $MR415DK_COMn when set, else the n-th entry of ListSerialDevices().
// A full device path ("/dev/...") is returned as given. Empty when the name resolves to
// nothing (unknown name, or fewer devices than n); whyNot then says why.
std::string ResolvePortName(const std::string& name, Message& whyNot);
std::string ResolvePortName(const std::string& name, const std::vector<SerialDeviceInfo>& devices, Message& whyNot);

// Whether name can stand for a serial port at all: COM1..COM4 or a device path, and not
// something that exists but is no device (a file, a folder, a pipe). A COM name without a
// device behind it, or a device that is missing or will not open, is for the open to report.
// False with whyNot naming the port otherwise.
bool CheckPortName(const std::string& name, Message& whyNot);

// What COM1..COM4 stand for now: the device (empty for none) and, when MR415DK_COMn chose it,
// the variable's name.
struct PortMapping {
    std::string name;      // "COM1"
    std::string device;    // "/dev/ttyUSB0"; empty when the name resolves to nothing
    std::string variable;  // "MR415DK_COM1" when the environment set the device, else empty
};
std::vector<PortMapping> PortMappings(const std::vector<SerialDeviceInfo>& devices);

// What a port name stands for on this machine now, as the port menu shows it.
struct PortMeaning {
    std::string device;    // the device the name resolves to; empty when it resolves to nothing
    Message whyNot;        // why it resolves to nothing, naming the port
    bool present = false;  // the device exists now (a cable plugged in, a pseudo-terminal open)
    std::string adapter;   // the USB adapter's manufacturer and product, when the system knows them
};
PortMeaning DescribePort(const std::string& name, const std::vector<SerialDeviceInfo>& devices);

// 1..4 for "COM1".."COM4" (exactly, upper case), else 0.
int PortNumber(const std::string& name);

}  // namespace mr
