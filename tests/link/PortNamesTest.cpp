// COM names to devices, on a fake /dev and /sys tree.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "link/PortNames.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

// Builds a throwaway tree under the temp directory, named by process id so that two runs of this
// binary at once never share it; dev holds empty files as device nodes and sys holds the
// per-device entries the listing reads.
class FakeTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("mr415dk-ports-" + std::to_string(::getpid()));
        // Clears whatever an earlier run with the same process id left behind, so each test starts
        // from exactly the nodes created below.
        fs::remove_all(root);
        // The names mix kinds on purpose: ttyUSBx carries no number and tty0 is a console name,
        // and the listing test expects neither of them to appear.
        for (const char* name : {"ttyS0", "ttyS1", "ttyS10", "ttyUSB10", "ttyUSB2", "ttyACM0", "ttyUSBx", "tty0"})
            Touch(root / "dev" / name);
        // ttyS0 has a UART (type 4), ttyS1 none (type 0); ttyS10 has no device at all.
        Touch(root / "sys" / "ttyS0" / "type", "4\n");
        fs::create_directories(root / "sys" / "ttyS0" / "device");
        Touch(root / "sys" / "ttyS1" / "type", "0\n");
        fs::create_directories(root / "sys" / "ttyS1" / "device");
        fs::create_directories(root / "sys" / "ttyS10");
        // ttyUSB2 sits on an interface below a USB device with its strings.
        const fs::path usb = root / "devices" / "usb1" / "1-1";
        fs::create_directories(usb / "1-1:1.0" / "ttyUSB2");
        Touch(usb / "manufacturer", "FTDI\n");
        Touch(usb / "product", "FT232R USB UART\n");
        fs::create_directories(root / "sys" / "ttyUSB2");
        // The device link leads into the USB interface directory, one level below the directory
        // holding manufacturer and product; the listing test expects "FTDI FT232R USB UART" as the
        // description.
        fs::create_directory_symlink(usb / "1-1:1.0" / "ttyUSB2", root / "sys" / "ttyUSB2" / "device");
        ::unsetenv("MR415DK_COM2");
    }
    void TearDown() override
    {
        ::unsetenv("MR415DK_COM2");
        fs::remove_all(root);
    }
    static void Touch(const fs::path& file, const std::string& text = {})
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    fs::path root;
};

TEST_F(FakeTree, DevicesInStableOrderUsbFirst)
{
    // Both roots are passed in, so the listing reads only this fake tree and never the real
    // system.
    const auto devices = ListSerialDevices(root / "dev", root / "sys");
    std::vector<std::string> names;
    for (const auto& d : devices)
        names.push_back(fs::path(d.path).filename().string());
    // USB adapters come first in numeric order (2 before 10), then ACM, then ttyS. ttyS1 (type 0),
    // ttyS10 (no device directory), ttyUSBx and tty0 are left out.
    EXPECT_EQ(names, (std::vector<std::string>{"ttyUSB2", "ttyUSB10", "ttyACM0", "ttyS0"}));
    EXPECT_EQ(devices[0].description, "FTDI FT232R USB UART");
    // ttyUSB10 has no sys entry, so its description is empty rather than missing.
    EXPECT_EQ(devices[1].description, "");
}

TEST_F(FakeTree, ComNamesResolveToTheNthDeviceUnlessOverridden)
{
    const auto devices = ListSerialDevices(root / "dev", root / "sys");
    Message whyNot;
    // COMn is the nth listed device, counting from one: COM1 gives ttyUSB2 and COM4 gives ttyS0.
    EXPECT_EQ(ResolvePortName("COM1", devices, whyNot), (root / "dev" / "ttyUSB2").string());
    EXPECT_EQ(ResolvePortName("COM4", devices, whyNot), (root / "dev" / "ttyS0").string());
    EXPECT_EQ(ResolvePortName("COM2", devices, whyNot), (root / "dev" / "ttyUSB10").string());
    ::setenv("MR415DK_COM2", "/dev/pts/77", 1);
    // Once MR415DK_COM2 is set, its value wins over the list and is returned without checking that
    // it exists.
    EXPECT_EQ(ResolvePortName("COM2", devices, whyNot), "/dev/pts/77");

    const std::vector<SerialDeviceInfo> none;
    // With no devices, COM3 resolves to nothing, and the reason names the variable that would map
    // it.
    EXPECT_EQ(ResolvePortName("COM3", none, whyNot), "");
    EXPECT_NE(CanonicalText(whyNot).find("MR415DK_COM3"), std::string::npos);
    // The port menu gives the same reason, in the interface's language.
    const PortMeaning meaning = DescribePort("COM3", none);
    EXPECT_STREQ(meaning.whyNot.context, "Ports");
    EXPECT_EQ(meaning.whyNot, whyNot);
    // A full path passes through unchanged, even with an empty device list.
    EXPECT_EQ(ResolvePortName("/dev/ttyACM3", none, whyNot), "/dev/ttyACM3");
    // COM5 lies past the four devices. Lower case, COM0, an empty name and a bare name without a
    // directory are all refused, and each refusal gives a reason.
    for (const char* bad : {"COM5", "com1", "COM0", "", "ttyS0"}) {
        EXPECT_EQ(ResolvePortName(bad, devices, whyNot), "") << bad;
        EXPECT_FALSE(whyNot.empty()) << bad;
    }
}

}  // namespace
}  // namespace mr::test
