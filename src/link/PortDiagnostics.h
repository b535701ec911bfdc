#pragma once
// Why a serial port cannot be used, told so that the user can mend it: the device's stable
// name, the USB adapter behind it, whether this user may open it and, if not, what to do,
// who holds it when it is busy, and the system services known to grab such adapters.
//
// Every look at the system goes through SystemRoots, so a fake /dev, /sys and /proc tree
// can stand in for the machine's.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "link/PortNames.h"
#include "link/RadioPort.h"
#include "model/Message.h"

namespace mr {

struct SystemRoots {
    std::filesystem::path dev = "/dev";
    std::filesystem::path sys = "/sys";
    std::filesystem::path proc = "/proc";
};

// The user asking: whose rights decide whether a device may be opened.
struct UserIdentity {
    uid_t uid = 0;
    std::string name;
    std::vector<gid_t> groups;  // the groups this login session has (primary included)

    static UserIdentity Current();
};

struct PortHolder {
    int pid = 0;
    std::string name;  // the process's command name
};

struct PortDiagnosis {
    std::string path;  // the device as named
    bool exists = false;
    std::string byId;           // its /dev/serial/by-id name, empty when it has none
    std::string description;    // USB manufacturer and product
    std::string vendorProduct;  // "1a86:7523"; empty for a device that is no USB adapter
    bool mayOpen = false;       // read and write allowed for this user
    std::string ownerGroup;     // the group that owns the device
    std::vector<PortHolder> holders;
    std::vector<Message> hints;  // what to do, one sentence each
};

// Which device a port is, for records that must name the very adapter: its stable by-id
// name and the USB adapter's ids and serial number, each empty where the system has none.
struct DeviceIdentity {
    std::string byId;
    std::string usb;  // "1a86:7523"
    std::string serial;
};
DeviceIdentity IdentifyDevice(const std::string& device, const SystemRoots& roots = {});

// The diagnosis of one device path (a symbolic link is followed).
PortDiagnosis DiagnosePort(const std::string& device, const SystemRoots& roots = {},
                           const UserIdentity& user = UserIdentity::Current());

// What to add to the reason a port would not open: nothing for a path that is no serial
// device (the reason says so, and whoever holds a file or /dev/null has nothing to do with
// it); otherwise the device's DiagnosisText, naming the processes that hold it only when it
// was busy.
Message PortFailureMessage(const std::string& device, PortFailure failure, const SystemRoots& roots = {},
                           const UserIdentity& user = UserIdentity::Current());
std::string OpenFailureDetails(const std::string& device, PortFailure failure, const SystemRoots& roots = {},
                               const UserIdentity& user = UserIdentity::Current());  // canonical

// Every serial device ListSerialDevices finds under roots.
std::vector<PortDiagnosis> DiagnosePorts(const SystemRoots& roots = {},
                                         const UserIdentity& user = UserIdentity::Current());

// Indented lines for a terminal or a message box's details, one fact per line: as a message
// to show in the interface language, and in the program's own words.
Message DiagnosisMessage(const PortDiagnosis& diagnosis);
std::string DiagnosisText(const PortDiagnosis& diagnosis);
// {"ports":[{"name","device","override"},...],"devices":[{"path","exists","by_id",...},...]}:
// what COM1..COM4 stand for (override names the MR415DK_COMn that chose the device) and every
// device's diagnosis; null where a port has no device or a device lacks a fact.
std::string PortsJson(const std::vector<PortMapping>& ports, const std::vector<PortDiagnosis>& diagnoses);

// The udev rule the project installs, by file name.
inline constexpr const char* kUdevRuleName = "60-mr415dk-programming-cable.rules";

}  // namespace mr
