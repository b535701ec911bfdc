// Port diagnostics on a fake /dev, /sys and /proc tree: access, holders, the stable name, the
// USB adapter and the services that grab adapters.
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "link/PortDiagnostics.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

bool HasHintWith(const PortDiagnosis& d, const std::string& part)
{
    for (const Message& hint : d.hints)
        if (CanonicalText(hint).find(part) != std::string::npos)
            return true;
    return false;
}

class FakeSystem : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("mr415dk-diag-" + std::to_string(::getpid()));
        fs::remove_all(root);
        roots = {root / "dev", root / "sys", root / "proc"};
        // A CH340 cable on ttyUSB0, with its by-id name and its USB device in sysfs.
        cable = (roots.dev / "ttyUSB0").string();
        Write(cable, "");
        fs::create_directories(roots.dev / "serial" / "by-id");
        byId = roots.dev / "serial" / "by-id" / "usb-1a86_USB_Serial-if00-port0";
        fs::create_symlink("../../ttyUSB0", byId);
        const fs::path usb = roots.sys / "devices" / "usb1" / "1-1";
        fs::create_directories(usb / "1-1:1.0" / "ttyUSB0");
        Write(usb / "idVendor", "1a86\n");
        Write(usb / "idProduct", "7523\n");
        Write(usb / "manufacturer", "QinHeng Electronics\n");
        Write(usb / "product", "USB Serial\n");
        fs::create_directories(roots.sys / "class" / "tty" / "ttyUSB0");
        fs::create_directory_symlink(usb / "1-1:1.0" / "ttyUSB0", roots.sys / "class" / "tty" / "ttyUSB0" / "device");
        // A plain adapter without sysfs entries, open to everyone.
        other = (roots.dev / "ttyUSB1").string();
        Write(other, "");
        fs::permissions(other, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                   fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    }
    void TearDown() override { fs::remove_all(root); }

    static void Write(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // A process with a name, holding the given paths open.
    void Process(int pid, const std::string& name, const std::vector<std::string>& open = {})
    {
        const fs::path dir = roots.proc / std::to_string(pid);
        Write(dir / "comm", name + "\n");
        fs::create_directories(dir / "fd");
        int fd = 3;
        for (const std::string& path : open)
            fs::create_symlink(path, dir / "fd" / std::to_string(fd++));
    }
    // The cable owned by a group and readable and writable by owner and group only.
    gid_t OwnCableByGroup(const char* name)
    {
        const group* gr = ::getgrnam(name);
        if (gr == nullptr || ::chown(cable.c_str(), static_cast<uid_t>(-1), gr->gr_gid) != 0)
            return static_cast<gid_t>(-1);
        fs::permissions(
            cable, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write);
        return gr->gr_gid;
    }

    fs::path root;
    SystemRoots roots;
    std::string cable;
    std::string other;
    fs::path byId;
    const UserIdentity stranger{4321, "radio-user", {4321}};
};

TEST_F(FakeSystem, DeniedAccessNamesTheOwningGroupAndTheRule)
{
    const gid_t dialout = OwnCableByGroup("dialout");
    if (dialout == static_cast<gid_t>(-1))
        GTEST_SKIP() << "needs the dialout group and the right to give files to it";
    const PortDiagnosis d = DiagnosePort(cable, roots, stranger);
    EXPECT_TRUE(d.exists);
    EXPECT_FALSE(d.mayOpen);
    EXPECT_EQ(d.ownerGroup, "dialout");
    EXPECT_TRUE(HasHintWith(d, "sudo usermod -aG dialout radio-user")) << DiagnosisText(d);
    EXPECT_TRUE(HasHintWith(d, kUdevRuleName)) << DiagnosisText(d);

    UserIdentity member = stranger;
    member.groups.push_back(dialout);
    EXPECT_TRUE(DiagnosePort(cable, roots, member).mayOpen);
    EXPECT_TRUE(DiagnosePort(cable, roots, UserIdentity{0, "root", {0}}).mayOpen);
    // The owner's own bits count for the owner.
    EXPECT_TRUE(DiagnosePort(cable, roots, UserIdentity{::getuid(), "owner", {}}).mayOpen);
}

TEST_F(FakeSystem, StableNameAdapterAndHolder)
{
    Process(4242, "minicom", {cable});
    Process(4300, "bash", {"/dev/pts/0", "socket:[1234]"});
    const PortDiagnosis d = DiagnosePort(cable, roots, stranger);
    EXPECT_EQ(d.byId, byId.string());
    EXPECT_EQ(d.description, "QinHeng Electronics USB Serial");
    EXPECT_EQ(d.vendorProduct, "1a86:7523");
    ASSERT_EQ(d.holders.size(), 1u);
    EXPECT_EQ(d.holders[0].pid, 4242);
    EXPECT_EQ(d.holders[0].name, "minicom");
    EXPECT_TRUE(HasHintWith(d, "in use by minicom (process 4242)")) << DiagnosisText(d);

    // Named by its stable name, it is the same device.
    const PortDiagnosis viaLink = DiagnosePort(byId.string(), roots, stranger);
    EXPECT_EQ(viaLink.vendorProduct, "1a86:7523");
    EXPECT_EQ(viaLink.holders.size(), 1u);
}

TEST_F(FakeSystem, IdentityNamesTheAdapterBehindAPortWhereTheSystemKnowsIt)
{
    Write(roots.sys / "devices" / "usb1" / "1-1" / "serial", "A50285BI\n");
    const DeviceIdentity id = IdentifyDevice(byId.string(), roots);
    EXPECT_EQ(id.byId, byId.string());
    EXPECT_EQ(id.usb, "1a86:7523");
    EXPECT_EQ(id.serial, "A50285BI");
    const DeviceIdentity plain = IdentifyDevice(other, roots);
    EXPECT_EQ(plain.byId + plain.usb + plain.serial, "");
    EXPECT_EQ(IdentifyDevice((roots.dev / "ttyUSB9").string(), roots).usb, "");
}

TEST_F(FakeSystem, ServicesThatGrabAdaptersAreNamedForUsbAdaptersOnly)
{
    Process(77, "ModemManager");
    Process(88, "brltty");
    const PortDiagnosis cableDiagnosis = DiagnosePort(cable, roots, stranger);
    EXPECT_TRUE(HasHintWith(cableDiagnosis, "ModemManager")) << DiagnosisText(cableDiagnosis);
    EXPECT_TRUE(HasHintWith(cableDiagnosis, "brltty")) << DiagnosisText(cableDiagnosis);

    const PortDiagnosis plain = DiagnosePort(other, roots, stranger);
    EXPECT_TRUE(plain.mayOpen);
    EXPECT_TRUE(plain.hints.empty()) << DiagnosisText(plain);
}

// After a failed open, who holds the device is told only when it was busy: for a device that
// is no port (every process holds /dev/null) nothing is added, and a refused or missing
// device gets its other advice without the holders.
TEST_F(FakeSystem, OpenFailureNamesTheHoldersOnlyWhenThePortWasBusy)
{
    Process(4242, "minicom", {cable});
    Process(77, "ModemManager");
    const std::string busy = OpenFailureDetails(cable, PortFailure::kBusy, roots, stranger);
    EXPECT_NE(busy.find("in use by: minicom (pid 4242)"), std::string::npos) << busy;
    EXPECT_NE(busy.find("close that program first"), std::string::npos) << busy;

    const std::string other = OpenFailureDetails(cable, PortFailure::kOther, roots, stranger);
    EXPECT_EQ(other.find("minicom"), std::string::npos) << other;
    EXPECT_NE(other.find("by-id: " + byId.string()), std::string::npos) << other;
    EXPECT_NE(other.find("ModemManager"), std::string::npos) << other;

    EXPECT_EQ(OpenFailureDetails(cable, PortFailure::kNotSerial, roots, stranger), "");
    EXPECT_EQ(OpenFailureDetails("", PortFailure::kOther, roots, stranger), "");
    EXPECT_NE(OpenFailureDetails((roots.dev / "ttyUSB9").string(), PortFailure::kOther, roots, stranger)
                  .find("does not exist"),
              std::string::npos);
}

TEST_F(FakeSystem, EveryDeviceListedAndMissingOnesSaySo)
{
    const std::vector<PortDiagnosis> all = DiagnosePorts(roots, stranger);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].path, cable);
    EXPECT_EQ(all[1].path, other);
    const std::string json = PortsJson({}, all);
    EXPECT_NE(json.find("\"vendor_product\":\"1a86:7523\""), std::string::npos) << json;
    // A device that is no USB adapter has no ids: null, not an empty text.
    EXPECT_NE(json.find("\"path\":\"" + other + "\",\"exists\":true,\"by_id\":null"), std::string::npos) << json;

    const PortDiagnosis gone = DiagnosePort((roots.dev / "ttyUSB9").string(), roots, stranger);
    EXPECT_FALSE(gone.exists);
    EXPECT_TRUE(HasHintWith(gone, "does not exist"));
}

}  // namespace
}  // namespace mr::test
