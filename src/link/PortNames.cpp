/*
 * Turns the names COM1..COM4 into Linux serial devices. ListSerialDevices scans a /dev directory
 * for ttyUSB, ttyACM and live ttyS nodes, sorts them and labels each with its USB adapter from
 * sysfs. ResolvePortName maps COMn to an environment override or to the n-th device of that list,
 * and PortMappings, CheckPortName and DescribePort are all built on it. Every call reads the
 * environment and the file system afresh.
 */
#include "link/PortNames.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "model/TrNoop.h"

namespace mr {

namespace fs = std::filesystem;

namespace {

// The environment variable that points a port name at a device, and its value.
std::string PortVariable(const std::string& name)
{
    // COM1 gives MR415DK_COM1; PortOverride reads this variable, and the whyNot text and
    // PortMappings name it.
    return "MR415DK_" + name;
}

std::string PortOverride(const std::string& name)
{
    const char* value = std::getenv(PortVariable(name).c_str());
    // An unset variable and one set to the empty string both give empty, which callers take as no
    // override.
    return value != nullptr ? value : "";
}

struct Candidate {
    int group;
    long number;
    std::string name;
};

// Group of a device name, or -1 when it is no serial device we offer.
int DeviceGroup(const std::string& name, long& number)
{
    // The array index is the group number and so the listing order: ttyUSB is 0, ttyACM 1, ttyS 2.
    static const char* const kPrefixes[] = {"ttyUSB", "ttyACM", "ttyS"};
    for (int g = 0; g < 3; ++g) {
        const std::string prefix = kPrefixes[g];
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size());
        // A name with the prefix but a non-digit tail (ttyS followed by letters) is rejected at
        // once rather than tried against later prefixes; at most six digits keeps stol well inside
        // a long.
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            digits.size() > 6)
            return -1;
        number = std::stol(digits);
        return g;
    }
    return -1;
}

}  // namespace

std::string ReadFirstLine(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    // getline already drops the newline; this also strips a carriage return and trailing spaces,
    // so "0 " reads as "0".
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

namespace {

// A legacy ttySn node exists for every possible UART; only those with a port type other
// than "unknown" (0) have hardware behind them.
bool LegacyPortPresent(const fs::path& sysEntry)
{
    std::error_code ec;
    if (!fs::exists(sysEntry / "device", ec))
        return false;
    const std::string type = ReadFirstLine(sysEntry / "type");
    // A missing or unreadable type file counts as present, so only an explicit "0" hides the port.
    return type.empty() || type != "0";
}

}  // namespace

UsbAdapter UsbAdapterOf(const fs::path& sysTtyEntry)
{
    std::error_code ec;
    // canonical resolves the device link, so parent_path below climbs the real device tree; if it
    // fails, every field of the adapter is empty.
    fs::path dir = fs::canonical(sysTtyEntry / "device", ec);
    if (ec)
        return {};
    // The tty's device is a USB interface (or a serial port below one); the ids and the
    // manufacturer and product strings sit on the USB device a few levels up.
    for (int level = 0; level < 5 && !dir.empty() && dir != dir.root_path(); ++level, dir = dir.parent_path()) {
        if (fs::exists(dir / "idVendor", ec) || fs::exists(dir / "product", ec) ||
            fs::exists(dir / "manufacturer", ec)) {
            UsbAdapter adapter;
            const std::string maker = ReadFirstLine(dir / "manufacturer");
            const std::string product = ReadFirstLine(dir / "product");
            // Either string alone is used as it is; with both, it is the manufacturer, one space,
            // then the product.
            adapter.description = maker.empty() ? product : product.empty() ? maker : maker + " " + product;
            adapter.vendorId = ReadFirstLine(dir / "idVendor");
            adapter.productId = ReadFirstLine(dir / "idProduct");
            adapter.serial = ReadFirstLine(dir / "serial");
            return adapter;
        }
    }
    return {};
}

std::vector<SerialDeviceInfo> ListSerialDevices(const fs::path& devRoot, const fs::path& sysRoot)
{
    std::vector<Candidate> found;
    std::error_code ec;
    for (fs::directory_iterator it(devRoot, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        long number = 0;
        const int group = DeviceGroup(name, number);
        if (group < 0)
            continue;
        // Only group 2 (ttyS) is checked against sysfs; ttyUSB and ttyACM nodes are listed as
        // found.
        if (group == 2 && !LegacyPortPresent(sysRoot / name))
            continue;
        found.push_back({group, number, name});
    }
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        // Numeric, not string, order: ttyUSB2 comes before ttyUSB10, and every ttyUSB before any
        // ttyACM.
        return a.group != b.group ? a.group < b.group : a.number < b.number;
    });
    std::vector<SerialDeviceInfo> devices;
    for (const Candidate& c : found)
        devices.push_back({(devRoot / c.name).string(), UsbAdapterOf(sysRoot / c.name).description});
    return devices;
}

int PortNumber(const std::string& name)
{
    for (int i = 0; i < kPortCount; ++i)
        if (name == kPortNames[i])
            return i + 1;
    return 0;
}

std::string ResolvePortName(const std::string& name, const std::vector<SerialDeviceInfo>& devices, Message& whyNot)
{
    whyNot = {};
    if (!name.empty() && name.front() == '/')
        return name;
    const int n = PortNumber(name);
    if (n == 0) {
        whyNot =
            Message::Of("Ports", MR_TR_NOOP("Ports", "unknown port \"%1\" (use COM1..COM4 or a device path)"), {name});
        return {};
    }
    // The environment wins over the scan: with MR415DK_COM1=/dev/ttyACM3 set, COM1 is that device
    // even when ttyUSB0 is listed.
    if (const std::string device = PortOverride(name); !device.empty())
        return device;
    // COMn takes entry n-1: with two devices COM2 is the second, and COM3 falls through to the
    // message below.
    if (static_cast<std::size_t>(n) <= devices.size())
        return devices[static_cast<std::size_t>(n - 1)].path;
    whyNot =
        Message::Of("Ports", MR_TR_NOOP("Ports", "%1: no serial device found for it (set %2 or plug in the cable)"),
                    {name, PortVariable(name)});
    return {};
}

std::vector<PortMapping> PortMappings(const std::vector<SerialDeviceInfo>& devices)
{
    std::vector<PortMapping> mappings;
    for (const char* name : kPortNames) {
        PortMapping mapping{name, {}, {}};
        Message whyNot;
        mapping.device = ResolvePortName(name, devices, whyNot);
        if (!PortOverride(name).empty())
            mapping.variable = PortVariable(name);
        mappings.push_back(std::move(mapping));
    }
    return mappings;
}

std::string ResolvePortName(const std::string& name, Message& whyNot)
{
    if (!name.empty() && name.front() == '/')
        return name;
    return ResolvePortName(name, ListSerialDevices(), whyNot);
}

bool CheckPortName(const std::string& name, Message& whyNot)
{
    const std::string device = ResolvePortName(name, whyNot);
    // Only an unknown name fails at this step; a COM name with no device behind it is accepted.
    if (device.empty() && PortNumber(name) == 0)
        return false;
    whyNot = {};
    if (device.empty())
        return true;
    struct stat info {};
    // A path that cannot be stat'ed (missing, unplugged) passes, as does a character device; only
    // an existing non-device fails.
    if (::stat(device.c_str(), &info) != 0 || S_ISCHR(info.st_mode))
        return true;
    whyNot = Message::Of("Ports", MR_TR_NOOP("Ports", "%1: not a serial device"), {device});
    return false;
}

PortMeaning DescribePort(const std::string& name, const std::vector<SerialDeviceInfo>& devices)
{
    PortMeaning meaning;
    meaning.device = ResolvePortName(name, devices, meaning.whyNot);
    if (meaning.device.empty())
        return meaning;
    std::error_code ec;
    meaning.present = std::filesystem::exists(meaning.device, ec);
    // A name given as a link (/dev/serial/by-id/...) stands for the device it points to.
    const std::filesystem::path target = std::filesystem::weakly_canonical(meaning.device, ec);
    for (const SerialDeviceInfo& info : devices) {
        if (info.path == meaning.device || (!ec && info.path == target.string())) {
            meaning.adapter = info.description;
            break;
        }
    }
    return meaning;
}

}  // namespace mr
