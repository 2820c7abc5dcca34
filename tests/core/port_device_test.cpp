// Which device COMn stands for: the rule on given facts, and on this system.

#include "core/link/port_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

namespace quarvo {
namespace {

namespace fs = std::filesystem;

// The home folder for the rule cases; relative links are resolved from its .quarvo folder, so
// ../sim/tty becomes sim/tty under this home.
const std::string kHome = "/home/ann";
// A by-id path that is not a ttyUSB or ttyACM name, to show that a link keeps its target exactly
// as written.
const std::string kFtdi = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1ABC-if00-port0";

// A named set of facts, the COM number asked for, and the device and source expected.
struct MappingCase {
    const char* name;
    PortFacts facts;
    int portNumber;
    std::string device;
    PortSource source;
};

void PrintTo(const MappingCase& c, std::ostream* os) {
    *os << c.name;
}

// Facts of a POSIX system: per-number links, the adapters found, and a home that may be absent or
// empty. The Windows settings stay empty.
PortFacts posix(std::map<int, std::string> links, std::vector<std::string> adapters,
                std::optional<std::string> home = kHome) {
    return {false, home, std::move(links), {}, std::move(adapters)};
}

// Only the settings map counts on Windows; the COM1 link and the adapter are there to show they
// are not consulted.
PortFacts windows(std::map<int, std::string> settings) {
    // Links and adapters of a POSIX system mean nothing there.
    return {true, kHome, {{1, "/dev/pts/3"}}, std::move(settings), {"/dev/ttyUSB0"}};
}

using Source = PortSource;

class PortMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(PortMapping, NamesTheDevice) {
    const MappingCase& c = GetParam();
    const PortDevice device = portDeviceFor(c.portNumber, c.facts);
    EXPECT_EQ(device.device, c.device);
    EXPECT_EQ(device.source, c.source);
}

// On POSIX, a non-empty link for the number wins. Next comes the nth adapter, with ttyUSB names
// sorted by number ahead of ttyACM. Otherwise the result is ttyS numbered one below the COM
// number. On Windows a non-empty setting wins, else COMn. With no home or an empty one, links are
// not read. A number below one gives an empty device.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortMapping,
    ::testing::Values(
        MappingCase{"noAdapterCom1", posix({}, {}), 1, "/dev/ttyS0", Source::Standard},
        MappingCase{"noAdapterCom3", posix({}, {}), 3, "/dev/ttyS2", Source::Standard},
        MappingCase{"oneAdapterCom1", posix({}, {"/dev/ttyUSB0"}), 1, "/dev/ttyUSB0",
                    Source::Adapter},
        MappingCase{"oneAdapterCom2", posix({}, {"/dev/ttyUSB0"}), 2, "/dev/ttyS1",
                    Source::Standard},
        // Listed in any order, counted USB first, by number (2 before 10).
        MappingCase{"twoAdaptersCom1", posix({}, {"/dev/ttyUSB10", "/dev/ttyACM0", "/dev/ttyUSB2"}),
                    1, "/dev/ttyUSB2", Source::Adapter},
        MappingCase{"twoAdaptersCom2", posix({}, {"/dev/ttyUSB10", "/dev/ttyACM0", "/dev/ttyUSB2"}),
                    2, "/dev/ttyUSB10", Source::Adapter},
        MappingCase{"acmAfterUsb", posix({}, {"/dev/ttyUSB10", "/dev/ttyACM0", "/dev/ttyUSB2"}), 3,
                    "/dev/ttyACM0", Source::Adapter},
        MappingCase{"otherNamesAreNoAdapters",
                    posix({}, {"/dev/ttyS0", "/dev/ttyUSB", "/dev/ttyUSBx1", "/dev/ttyACM0"}), 1,
                    "/dev/ttyACM0", Source::Adapter},
        MappingCase{"linkBeatsAdapter", posix({{1, "/dev/pts/7"}}, {"/dev/ttyUSB0"}), 1,
                    "/dev/pts/7", Source::Assigned},
        MappingCase{"linkOfAnotherNumber", posix({{2, "/dev/pts/7"}}, {"/dev/ttyUSB0"}), 1,
                    "/dev/ttyUSB0", Source::Adapter},
        MappingCase{"byIdLinkKeepsItsName", posix({{2, kFtdi}}, {}), 2, kFtdi, Source::Assigned},
        // The adapter it named is unplugged and another is present: the link
        // still rules, so COM2 is reported missing instead of reaching a
        // device (maybe another unit) nobody chose.
        MappingCase{"danglingLinkStays", posix({{2, kFtdi}}, {"/dev/ttyUSB0", "/dev/ttyUSB1"}), 2,
                    kFtdi, Source::Assigned},
        MappingCase{"relativeLinkFromItsFolder", posix({{1, "../sim/tty"}}, {}), 1,
                    "/home/ann/sim/tty", Source::Assigned},
        MappingCase{"emptyLinkIgnored", posix({{1, ""}}, {}), 1, "/dev/ttyS0", Source::Standard},
        MappingCase{"noHome", posix({{1, "/dev/pts/7"}}, {"/dev/ttyUSB0"}, std::nullopt), 1,
                    "/dev/ttyUSB0", Source::Adapter},
        MappingCase{"emptyHome", posix({{1, "/dev/pts/7"}}, {}, ""), 1, "/dev/ttyS0",
                    Source::Standard},
        MappingCase{"windowsDefault", windows({}), 2, "COM2", Source::Standard},
        MappingCase{"windowsAssigned", windows({{2, "COM12"}}), 2, "COM12", Source::Assigned},
        MappingCase{"windowsOtherNumber", windows({{2, "COM12"}}), 1, "COM1", Source::Standard},
        MappingCase{"windowsEmptySetting", windows({{3, ""}}), 3, "COM3", Source::Standard},
        MappingCase{"numberBelowOne", posix({}, {"/dev/ttyUSB0"}), 0, "", Source::Standard}),
    [](const auto& info) { return std::string(info.param.name); });

#ifdef _WIN32

// The live facts on Windows: COMn is COMn with HOME set or not, and a file
// named like a link in it changes nothing.
TEST(LivePortDevice, ComNIsComNWithOrWithoutHome) {
    // A file named like a link is placed under the temporary home to show that Windows ignores it.
    const fs::path home = fs::temp_directory_path() / "quarvo-port-home";
    fs::create_directories(home / ".quarvo");
    std::ofstream(home / ".quarvo" / "com1") << "not a port";
    // Runs once with HOME removed and once with it set to the temporary home; both must give COMn
    // with the standard source.
    for (const std::string& value : {std::string(), home.string()}) {
        ::_putenv_s("HOME", value.c_str());  // "" removes it
        for (int n = 1; n <= 3; ++n) {
            const PortDevice port = portDevice(n);
            EXPECT_EQ(port.device, "COM" + std::to_string(n));
            EXPECT_EQ(port.source, PortSource::Standard);
        }
    }
    ::_putenv_s("HOME", "");
    fs::remove_all(home);
}

#else

// The live facts: links under HOME, none without it.
class LivePortDevice : public ::testing::Test {
  protected:
    // Saves any existing HOME, then points HOME at a fresh mkdtemp folder so only the links this
    // test makes are seen. mkdtemp fills the XXXXXX suffix in place, which is why the string's own
    // buffer is passed.
    void SetUp() override {
        if (const char* home = std::getenv("HOME")) saved_ = home;
        std::string pattern = (fs::temp_directory_path() / "quarvo-port-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home_ = pattern;
        setenv("HOME", home_.c_str(), 1);
    }
    // Puts HOME back as it was, unsetting it if there was none, then deletes the folder with its
    // links.
    void TearDown() override {
        if (saved_)
            setenv("HOME", saved_->c_str(), 1);
        else
            unsetenv("HOME");
        fs::remove_all(home_);
    }
    std::string home_;
    // Empty when HOME was unset at the start.
    std::optional<std::string> saved_;
};

TEST_F(LivePortDevice, ReadsTheLinksUnderHomeEvenWhenTheyDangle) {
    fs::create_directories(fs::path(home_) / ".quarvo");
    // The link names a device that does not exist; it must still be read as the assignment.
    fs::create_symlink("/dev/nonexistent-adapter", fs::path(home_) / ".quarvo" / "com2");

    // The link path is .quarvo/comN under HOME.
    EXPECT_EQ(portLinkPath(2), home_ + "/.quarvo/com2");
    const PortDevice com2 = portDevice(2);
    EXPECT_EQ(com2.device, "/dev/nonexistent-adapter");
    EXPECT_EQ(com2.source, PortSource::Assigned);
    // COM1 has no link, so it falls to an adapter or a standard device, depending on the machine.
    EXPECT_NE(portDevice(1).source, PortSource::Assigned);

    // Without HOME there is no link path, so the same link no longer assigns COM2.
    unsetenv("HOME");
    EXPECT_EQ(portLinkPath(2), "");
    EXPECT_NE(portDevice(2).source, PortSource::Assigned);
}

#endif

}  // namespace
}  // namespace quarvo
