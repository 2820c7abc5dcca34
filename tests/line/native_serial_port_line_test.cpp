// The serial port on a raw pseudo-terminal whose other end the test holds,
// through the system's driver: a device another program has locked, a line
// that floods an idle open port, a close that follows a large write at once,
// and a line hung up at the other end.

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "qt_platform/native_serial_port.h"
#include "sim_fixture.h"

namespace quarvo::line {
namespace {

using namespace std::chrono_literals;

// A pseudo-terminal linked as ~/.quarvo/com1; the test writes and reads its
// master side.
class RawPty {
  public:
    explicit RawPty(const std::string& home) {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
        path_ = ::ptsname(master_);
        std::filesystem::create_directories(home + "/.quarvo");
        std::filesystem::create_symlink(path_, home + "/.quarvo/com1");
    }
    ~RawPty() {
        if (master_ >= 0) ::close(master_);
    }
    int master() const { return master_; }
    const std::string& path() const { return path_; }

    // Everything the PC sent, until nothing came for `quiet`.
    std::string drain(std::chrono::milliseconds quiet) {
        std::string got;
        pollfd p{master_, POLLIN, 0};
        char buffer[4096];
        while (::poll(&p, 1, static_cast<int>(quiet.count())) > 0) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }

  private:
    int master_ = -1;
    std::string path_;
};

long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

class NativeSerialPortLineTest : public SimLineTest {
  protected:
    qt_platform::NativeSerialPort line;
};

TEST_F(NativeSerialPortLineTest, ADeviceAnotherProgramHasLockedIsRefusedAsBusy) {
    RawPty pty(home());
    const int held = ::open(pty.path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    line.setPortNumber(1);
    line.open();
    EXPECT_FALSE(line.isOpen());
    EXPECT_EQ(line.lastOpenError().kind, PortOpenError::Kind::Busy);
    EXPECT_EQ(line.lastOpenError().device, pty.path());

    ::close(held);  // released: now it opens
    line.open();
    EXPECT_TRUE(line.isOpen());
}

TEST_F(NativeSerialPortLineTest, AnIdleOpenPortKeepsOnlyABoundedTailOfAFlood) {
    RawPty pty(home());
    line.setPortNumber(1);
    line.open();
    ASSERT_TRUE(line.isOpen());

    // About 2 MB/s, for 3 s (QUARVO_FLOOD_SECONDS for a longer run).
    const char* wanted = std::getenv("QUARVO_FLOOD_SECONDS");
    const auto lasting = std::chrono::seconds(wanted ? std::max(1, std::atoi(wanted)) : 3);
    std::atomic<bool> flooding{true};
    std::atomic<long long> written{0};
    std::thread flood([&] {
        const std::string chunk(2048, 'x');
        while (flooding) {
            const ssize_t n = ::write(pty.master(), chunk.data(), chunk.size());
            if (n > 0) written += n;
            std::this_thread::sleep_for(1ms);
        }
    });
    const long before = residentKb();
    const auto end = std::chrono::steady_clock::now() + lasting;
    while (std::chrono::steady_clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const long after = residentKb();
    flooding = false;
    flood.join();
    std::printf("flood: %.1f MB/s for %lld s, %zu bytes kept, resident %ld -> %ld kB\n",
                static_cast<double>(written) / 1e6 / static_cast<double>(lasting.count()),
                static_cast<long long>(lasting.count()), line.bytesKept(), before, after);

    EXPECT_LE(line.bytesKept(), ArrivalBuffer::kDefaultCapacity);
#ifndef __SANITIZE_ADDRESS__  // its quarantine keeps freed memory resident on purpose
    EXPECT_LT(after - before, 8 * 1024) << "kB grown: " << after - before;
#endif
}

// 590 bytes are a whole store. 100000 are more than the driver takes at once,
// so the rest leaves as it makes room.
TEST_F(NativeSerialPortLineTest, ACloseRightAfterALargeWriteLetsEveryByteLeave) {
    RawPty pty(home());
    line.setPortNumber(1);
    line.setSettings("9600,N,8,1");
    line.open();
    ASSERT_TRUE(line.isOpen());

    for (const std::size_t size : {590u, 100000u}) {
        std::string sent;
        for (std::size_t i = 0; i < size; ++i) sent += static_cast<char>('A' + i % 26);
        line.open();  // before the test reads: with no device open the other end reads a hang-up
        std::string received;
        std::thread reader([&] { received = pty.drain(500ms); });
        line.write(sent);
        line.close();
        reader.join();
        EXPECT_EQ(received.size(), sent.size()) << size;
        EXPECT_TRUE(received == sent) << size << " bytes";
    }
}

TEST_F(NativeSerialPortLineTest, ALineHungUpAtTheOtherEndClosesAndSaysWhy) {
    auto pty = std::make_unique<RawPty>(home());
    const std::string device = pty->path();
    line.setPortNumber(1);
    line.open();
    ASSERT_TRUE(line.isOpen());

    pty.reset();  // the other end goes away
    const auto end = std::chrono::steady_clock::now() + 2s;
    while (line.isOpen() && std::chrono::steady_clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    EXPECT_FALSE(line.isOpen());
    const std::optional<LineLoss> loss = line.takeLineLoss();
    ASSERT_TRUE(loss.has_value());
    EXPECT_EQ(loss->device, device);
    EXPECT_EQ(loss->reason, "the line was hung up or the device stopped answering");
    EXPECT_FALSE(line.takeLineLoss().has_value());  // said once
}

}  // namespace
}  // namespace quarvo::line
