/*
 * Explains why a serial device cannot be used and describes the ports for display or JSON.
 * Diagnose resolves the device path, reads its owner and mode, its by-id link and USB adapter
 * details, checks read-write permission for the given user, and scans the process table for
 * programs holding it and for services that grab USB serial adapters. Each finding becomes one
 * hint Message. All file reads go below the roots passed in SystemRoots, while user and group
 * names come from the system databases. DiagnosisMessage turns a diagnosis into one Message, and
 * the text and JSON forms derive from it.
 */
#include "link/PortDiagnostics.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "link/PortNames.h"
#include "model/JsonText.h"
#include "model/TrNoop.h"

namespace mr {

namespace fs = std::filesystem;

namespace {

// Services known to take USB serial adapters away from the programs that want them.
constexpr const char* kModemManager = "ModemManager";
constexpr const char* kBrailleDaemon = "brltty";
// Vendors of the adapters the braille daemon claims (CH340, CP210x).
constexpr const char* kBrailleClaimedVendors[] = {"1a86", "10c4"};

// Result of one ScanProcesses walk: the holders sorted by pid, and whether a process with either
// service name was seen.
struct ProcessScan {
    std::vector<PortHolder> holders;
    bool modemManager = false;
    bool brailleDaemon = false;
};

// The device is already canonical; a descriptor target is canonicalised only when absolute, and on
// error weakly_canonical gives an empty path, which never equals it.
bool SamePath(const fs::path& a, const fs::path& b)
{
    if (a == b)
        return true;
    if (!a.is_absolute())  // sockets, pipes and the like
        return false;
    std::error_code ec;
    return fs::weakly_canonical(a, ec) == b;
}

// One walk over the processes: who has the device open, and which of the grabbing services run.
ProcessScan ScanProcesses(const fs::path& procRoot, const fs::path& device)
{
    ProcessScan scan;
    std::error_code ec;
    // Errors end loops quietly: an unreadable proc root gives an empty scan, and a process that
    // vanished or whose fd directory cannot be read just contributes no holder.
    for (fs::directory_iterator it(procRoot, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string pid = it->path().filename().string();
        // Only all-digit names are process directories; entries such as "self" are skipped.
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), [](char c) { return std::isdigit(c) != 0; }))
            continue;
        const std::string name = ReadFirstLine(it->path() / "comm");
        // The service flags accumulate over every process, not only those holding the device.
        scan.modemManager = scan.modemManager || name == kModemManager;
        scan.brailleDaemon = scan.brailleDaemon || name == kBrailleDaemon;
        std::error_code fdError;
        for (fs::directory_iterator fd(it->path() / "fd", fdError), fdEnd; !fdError && fd != fdEnd;
             fd.increment(fdError)) {
            std::error_code linkError;
            const fs::path target = fs::read_symlink(fd->path(), linkError);
            if (!linkError && SamePath(target, device)) {
                // One entry per process, even when it holds the device through several
                // descriptors.
                scan.holders.push_back({std::stoi(pid), name});
                break;
            }
        }
    }
    // Sorting by pid makes the order independent of the directory listing.
    std::sort(scan.holders.begin(), scan.holders.end(),
              [](const PortHolder& a, const PortHolder& b) { return a.pid < b.pid; });
    return scan;
}

// Vendor and product joined with a colon; empty whenever the vendor is unknown, even if a product
// is known.
std::string VendorProduct(const UsbAdapter& adapter)
{
    return adapter.vendorId.empty() ? std::string() : adapter.vendorId + ":" + adapter.productId;
}

// First by-id link that resolves to the device; empty when none does or the directory is missing.
std::string FindById(const fs::path& devRoot, const fs::path& device)
{
    std::error_code ec;
    for (fs::directory_iterator it(devRoot / "serial" / "by-id", ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code linkError;
        if (fs::canonical(it->path(), linkError) == device && !linkError)
            return it->path().string();
    }
    return {};
}

// Picks one class of bits like the kernel: owner bits if the uid matches, else group bits if any
// of the user's groups matches, else the other bits; shifted into the other position, both read
// and write must be set. Example: mode 0660, group dialout, user in dialout: 060 >> 3 = 06, so
// yes; a user outside it gets 0, so no.
bool MayReadAndWrite(const struct stat& st, const UserIdentity& user)
{
    if (user.uid == 0)
        return true;
    mode_t bits = st.st_mode & (S_IROTH | S_IWOTH);
    if (st.st_uid == user.uid)
        bits = (st.st_mode & (S_IRUSR | S_IWUSR)) >> 6;
    else if (std::find(user.groups.begin(), user.groups.end(), st.st_gid) != user.groups.end())
        bits = (st.st_mode & (S_IRGRP | S_IWGRP)) >> 3;
    return (bits & (S_IROTH | S_IWOTH)) == (S_IROTH | S_IWOTH);
}

// Whether the group lists the user as a member in the system's group database.
bool ListedInGroup(gid_t gid, const std::string& user)
{
    // Only the member list of the group entry counts; a user whose primary group this is, without
    // being listed, gives false.
    const group* gr = ::getgrgid(gid);
    if (gr == nullptr || user.empty())
        return false;
    for (char** member = gr->gr_mem; member != nullptr && *member != nullptr; ++member)
        if (user == *member)
            return true;
    return false;
}

// A text of the port diagnosis, with its values.
Message Ports(const char* pattern, std::vector<Message> args = {})
{
    return Message::Of("Ports", pattern, std::move(args));
}

std::string GroupName(gid_t gid)
{
    // Falls back to the numeric id when the group database has no entry.
    const group* gr = ::getgrgid(gid);
    return gr != nullptr ? std::string(gr->gr_name) : std::to_string(gid);
}

// Chooses one hint: for a device owned by group 0 only the udev rule; for a user the group
// database lists in the owning group, logging in again; otherwise joining the group, with the
// user's name or "$USER" when unknown, or the rule.
void AddAccessHints(PortDiagnosis& d, gid_t gid, const UserIdentity& user)
{
    const Message rule = Ports(MR_TR_NOOP("Ports",
                                          "install the udev rule %1 that comes with the program (cmake "
                                          "--install), which gives the logged-in user access to USB "
                                          "programming cables, then plug the cable in again"),
                               {kUdevRuleName});
    if (gid == 0) {
        d.hints.push_back(Ports(MR_TR_NOOP("Ports", "This user may not open the device: %1."), {rule}));
        return;
    }
    if (ListedInGroup(gid, user.name)) {
        d.hints.push_back(Ports(MR_TR_NOOP("Ports",
                                           "You are a member of the group \"%1\" that owns the device, but "
                                           "this login began before you joined it: log out and in again."),
                                {d.ownerGroup}));
        return;
    }
    d.hints.push_back(Ports(MR_TR_NOOP("Ports",
                                       "This user may not open the device: join the group \"%1\" that owns "
                                       "it (sudo usermod -aG %1 %2) and log in again; or %3."),
                            {d.ownerGroup, user.name.empty() ? std::string("$USER") : user.name, rule}));
}

// The process scan always runs; withHolders only decides whether holders are kept, and holder
// hints are added only for kept holders, while the service hints come from the scan either way.
PortDiagnosis Diagnose(const std::string& device, const SystemRoots& roots, const UserIdentity& user, bool withHolders)
{
    PortDiagnosis d;
    d.path = device;
    std::error_code ec;
    const fs::path real = fs::canonical(device, ec);
    struct stat st {};
    // Existence needs both steps: a dangling link fails canonical, and then no stat is tried.
    d.exists = !ec && ::stat(real.c_str(), &st) == 0;
    if (!d.exists) {
        d.hints.push_back(Ports(MR_TR_NOOP("Ports",
                                           "The device does not exist: the cable is unplugged, or the "
                                           "system did not recognise the adapter.")));
        return d;
    }
    d.byId = FindById(roots.dev, real);
    // The sysfs entry is named after the canonical device, so /dev/ttyUSB0 is looked up as
    // class/tty/ttyUSB0 below the sys root.
    const UsbAdapter adapter = UsbAdapterOf(roots.sys / "class" / "tty" / real.filename());
    d.description = adapter.description;
    d.vendorProduct = VendorProduct(adapter);
    d.ownerGroup = GroupName(st.st_gid);
    d.mayOpen = MayReadAndWrite(st, user);
    if (!d.mayOpen)
        AddAccessHints(d, st.st_gid, user);

    const ProcessScan scan = ScanProcesses(roots.proc, real);
    if (withHolders)
        d.holders = scan.holders;
    for (const PortHolder& holder : d.holders)
        d.hints.push_back(Ports(MR_TR_NOOP("Ports", "It is in use by %1 (process %2): close that program first."),
                                {holder.name, std::to_string(holder.pid)}));
    // Asked only for a USB adapter, one with a known vendor id.
    if (scan.modemManager && !d.vendorProduct.empty())
        d.hints.push_back(Ports(MR_TR_NOOP("Ports",
                                           "ModemManager is running: it may hold a USB serial adapter for "
                                           "some seconds after it is plugged in. Wait a little, or install "
                                           "the udev rule, which tells it to leave programming cables "
                                           "alone.")));
    // Asked only when the adapter's vendor id is one of the listed ones.
    if (scan.brailleDaemon && std::any_of(std::begin(kBrailleClaimedVendors), std::end(kBrailleClaimedVendors),
                                          [&](const char* vendor) { return adapter.vendorId == vendor; }))
        d.hints.push_back(Ports(MR_TR_NOOP("Ports",
                                           "brltty (the braille display service) is running and takes CH340 "
                                           "and CP210x adapters for itself, so the port disappears; without "
                                           "a braille display, remove it (sudo apt remove brltty).")));
    return d;
}

}  // namespace

// The identifying part of Diagnose without permission check or process scan; an empty identity
// when the path does not resolve.
DeviceIdentity IdentifyDevice(const std::string& device, const SystemRoots& roots)
{
    std::error_code ec;
    const fs::path real = fs::canonical(device, ec);
    if (ec)
        return {};
    const UsbAdapter adapter = UsbAdapterOf(roots.sys / "class" / "tty" / real.filename());
    return {FindById(roots.dev, real), VendorProduct(adapter), adapter.serial};
}

UserIdentity UserIdentity::Current()
{
    UserIdentity user;
    user.uid = ::getuid();
    if (const passwd* pw = ::getpwuid(user.uid))
        user.name = pw->pw_name;
    // The first getgroups call only counts; the second fills and may return fewer, so the vector
    // is cut to its result, or to empty on failure.
    const int count = ::getgroups(0, nullptr);
    user.groups.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0)
        user.groups.resize(static_cast<std::size_t>(std::max(::getgroups(count, user.groups.data()), 0)));
    // The real group id is added because getgroups need not include it; a duplicate does no harm
    // to the membership search.
    user.groups.push_back(::getgid());
    return user;
}

PortDiagnosis DiagnosePort(const std::string& device, const SystemRoots& roots, const UserIdentity& user)
{
    return Diagnose(device, roots, user, true);
}

Message PortFailureMessage(const std::string& device, PortFailure failure, const SystemRoots& roots,
                           const UserIdentity& user)
{
    // No message for an empty device name, no failure or kNotSerial; holders are listed only when
    // the failure is kBusy.
    if (device.empty() || failure == PortFailure::kNone || failure == PortFailure::kNotSerial)
        return {};
    return DiagnosisMessage(Diagnose(device, roots, user, failure == PortFailure::kBusy));
}

std::string OpenFailureDetails(const std::string& device, PortFailure failure, const SystemRoots& roots,
                               const UserIdentity& user)
{
    // The same message rendered to one string by CanonicalText.
    return CanonicalText(PortFailureMessage(device, failure, roots, user));
}

std::vector<PortDiagnosis> DiagnosePorts(const SystemRoots& roots, const UserIdentity& user)
{
    std::vector<PortDiagnosis> diagnoses;
    // One full diagnosis, holders included, for each device ListSerialDevices finds below the dev
    // and sys roots.
    for (const SerialDeviceInfo& device : ListSerialDevices(roots.dev, roots.sys / "class" / "tty"))
        diagnoses.push_back(DiagnosePort(device.path, roots, user));
    return diagnoses;
}

// Facts come in a fixed order: path, by-id, adapter, access (only for an existing device),
// holders, then hints, each indented on its own line.
Message DiagnosisMessage(const PortDiagnosis& d)
{
    // One line a fact: the lines are values of a pattern that only places them.
    std::vector<Message> lines{d.path + "\n"};
    if (!d.byId.empty())
        lines.push_back(Ports(MR_TR_NOOP("Ports", "  by-id: %1\n"), {d.byId}));
    if (!d.description.empty() || !d.vendorProduct.empty())
        lines.push_back(d.vendorProduct.empty()
                            ? Ports(MR_TR_NOOP("Ports", "  adapter: %1\n"), {d.description})
                            : Ports(MR_TR_NOOP("Ports", "  adapter: %1 (%2)\n"), {d.description, d.vendorProduct}));
    if (d.exists)
        lines.push_back(d.mayOpen ? Ports(MR_TR_NOOP("Ports", "  access: yes (group %1)\n"), {d.ownerGroup})
                                  : Ports(MR_TR_NOOP("Ports", "  access: no (group %1)\n"), {d.ownerGroup}));
    for (const PortHolder& holder : d.holders)
        lines.push_back(
            Ports(MR_TR_NOOP("Ports", "  in use by: %1 (pid %2)\n"), {holder.name, std::to_string(holder.pid)}));
    for (const Message& hint : d.hints)
        lines.push_back(Ports(MR_TR_NOOP("Ports", "  %1\n"), {hint}));
    Message text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text.pattern += "%" + std::to_string(i + 1);
    text.args = std::move(lines);
    return text;
}

std::string DiagnosisText(const PortDiagnosis& d)
{
    return CanonicalText(DiagnosisMessage(d));
}

std::string PortsJson(const std::vector<PortMapping>& ports, const std::vector<PortDiagnosis>& diagnoses)
{
    // Empty strings become JSON null rather than "", e.g. a port with no device gives
    // "device":null.
    const auto text = [](const std::string& value) { return value.empty() ? "null" : JsonString(value); };
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    std::string out = "{\"ports\":[";
    for (std::size_t i = 0; i < ports.size(); ++i)
        out += (i ? ",{" : "{") + std::string("\"name\":") + JsonString(ports[i].name) +
               ",\"device\":" + text(ports[i].device) + ",\"override\":" + text(ports[i].variable) + "}";
    out += "],\"devices\":[";
    for (std::size_t i = 0; i < diagnoses.size(); ++i) {
        const PortDiagnosis& d = diagnoses[i];
        out += i ? ",{" : "{";
        out += "\"path\":" + JsonString(d.path) + ",\"exists\":" + flag(d.exists) + ",\"by_id\":" + text(d.byId) +
               ",\"description\":" + text(d.description) + ",\"vendor_product\":" + text(d.vendorProduct) +
               ",\"may_open\":" + flag(d.mayOpen) + ",\"owner_group\":" + text(d.ownerGroup) + ",\"holders\":[";
        for (std::size_t h = 0; h < d.holders.size(); ++h)
            out += (h ? ",{" : "{") + std::string("\"pid\":") + std::to_string(d.holders[h].pid) +
                   ",\"name\":" + JsonString(d.holders[h].name) + "}";
        out += "],\"hints\":[";
        for (std::size_t h = 0; h < d.hints.size(); ++h)
            out += (h ? "," : "") + JsonString(CanonicalText(d.hints[h]));
        out += "]}";
    }
    return out + "]}";
}

}  // namespace mr
