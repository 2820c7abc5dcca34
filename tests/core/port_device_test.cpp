// Which device COMn stands for: COMn itself on Windows, whatever HOME holds
// (or when it is not set at all); elsewhere the ~/.quarvo/comN link, else the
// n-th built-in serial port.

#include "link/port_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace quarvo {
namespace {

namespace fs = std::filesystem;

// Sets (or, with nothing, removes) HOME for one test and puts it back after.
class HomeFolder {
  public:
    explicit HomeFolder(const std::optional<std::string>& value) {
        if (const char* old = std::getenv("HOME")) old_ = old;
        set(value);
    }
    ~HomeFolder() { set(old_); }

  private:
    static void set(const std::optional<std::string>& value) {
#ifdef _WIN32
        ::_putenv_s("HOME", value ? value->c_str() : "");  // "" removes it
#else
        if (value)
            ::setenv("HOME", value->c_str(), 1);
        else
            ::unsetenv("HOME");
#endif
    }
    std::optional<std::string> old_;
};

class PortDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() / "quarvo_port_device_home";
        fs::remove_all(home_);
        fs::create_directories(home_ / ".quarvo");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(home_, ignored);
    }
    fs::path home_;
};

#ifdef _WIN32

TEST_F(PortDeviceTest, ComNIsComNWithOrWithoutHome) {
    std::ofstream(home_ / ".quarvo" / "com1") << "not a port";
    for (const std::optional<std::string>& home :
         {std::optional<std::string>(), std::optional<std::string>(home_.string())}) {
        const HomeFolder folder(home);
        for (int n = 1; n <= 3; ++n) {
            const PortDevice port = portDevice(n);
            EXPECT_EQ(port.device, "COM" + std::to_string(n));
            EXPECT_FALSE(port.linked);
        }
    }
}

#else

TEST_F(PortDeviceTest, LinkInTheHomeFolderNamesTheDevice) {
    fs::create_symlink("/dev/ttyUSB0", home_ / ".quarvo" / "com1");
    fs::create_symlink("../pts/7", home_ / ".quarvo" / "com3");
    const HomeFolder folder(home_.string());

    EXPECT_EQ(portDevice(1).device, "/dev/ttyUSB0");
    EXPECT_TRUE(portDevice(1).linked);
    EXPECT_EQ(portDevice(2).device, "/dev/ttyS1");
    EXPECT_FALSE(portDevice(2).linked);
    EXPECT_EQ(fs::path(portDevice(3).device), home_ / ".quarvo" / "../pts/7");
}

TEST_F(PortDeviceTest, WithoutHomeComNIsTheBuiltInPort) {
    const HomeFolder folder(std::nullopt);
    EXPECT_EQ(portLinkFolder(), "");
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(portDevice(n).device, "/dev/ttyS" + std::to_string(n - 1));
        EXPECT_FALSE(portDevice(n).linked);
    }
}

#endif

}  // namespace
}  // namespace quarvo
