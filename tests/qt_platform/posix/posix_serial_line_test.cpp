// The POSIX driver never holds the window's thread without a limit: an open
// whose first read fails at once ends with the line's reason, said once; a
// reader held up in the system delays a close or an open no longer than the
// hand-over's limit, and what it read late reaches no open line. Each case
// ends with the same driver opening and reading again.

#include "qt_platform/posix/posix_serial_line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "qt_platform/posix/serial_latency.h"
#include "scripted_tty_calls.h"

namespace quarvo::qt_platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const char* const kHungUp = "the line was hung up or the device stopped answering";

// A pseudo-terminal: the driver opens its terminal end, the test holds the other.
class Pty {
  public:
    Pty() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0)
            path_ = ::ptsname(master_);
    }
    ~Pty() {
        if (master_ >= 0) ::close(master_);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    const std::string& path() const { return path_; }
    void send(const std::string& bytes) const {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

  private:
    int master_ = -1;
    std::string path_;
};

class PosixSerialLineTest : public ::testing::Test {
  protected:
    // Everything that reaches the inbox within `within`, once `expected`
    // bytes are there or the time is up.
    std::string received(std::size_t expected, std::chrono::milliseconds within = 2s) {
        std::string got;
        const auto end = Clock::now() + within;
        while (got.size() < expected && Clock::now() < end) {
            if (inbox.look() > 0) got += inbox.takeAll();
            std::this_thread::sleep_for(1ms);
        }
        return got;
    }

    LineInbox inbox{[] {}};
    test::ScriptedTtyCalls calls;
    LineSettings settings;
    Pty pty;
};

// The reader takes a device up only after its first look at it, so the open
// itself learns that the line failed and says it; the inbox does not say it again.
TEST_F(PosixSerialLineTest, AFirstReadThatFailsAtOnceEndsTheOpenWithTheLinesReasonSaidOnce) {
    PosixSerialLine line(inbox, calls);
    for (int attempt = 0; attempt < 20; ++attempt) {
        calls.readsToFail = 1;
        const auto start = Clock::now();
        const PortOpenError error = line.open(pty.path(), settings);
        EXPECT_LT(Clock::now() - start, 1s);
        EXPECT_EQ(error.kind, PortOpenError::Kind::NotFound);
        EXPECT_EQ(error.device, pty.path());
        EXPECT_EQ(error.reason, kHungUp);
        EXPECT_FALSE(inbox.isOpen());
        EXPECT_FALSE(inbox.takeLoss().has_value()) << "said twice";
    }

    // The adapter plugged in again: the same driver opens and reads.
    EXPECT_EQ(line.open(pty.path(), settings).kind, PortOpenError::Kind::None);
    pty.send("!");
    EXPECT_EQ(received(1), "!");
}

TEST_F(PosixSerialLineTest, AReaderHeldUpInTheSystemDelaysACloseAndAnOpenOnlyUpToTheLimit) {
    constexpr auto kLimit = 100ms;
    PosixSerialLine line(inbox, calls, kLimit);
    ASSERT_EQ(line.open(pty.path(), settings).kind, PortOpenError::Kind::None);
    calls.holdUp = 800ms;
    calls.readsToHoldUp = 1;
    pty.send("late");
    while (!calls.holding) std::this_thread::sleep_for(1ms);

    auto start = Clock::now();
    line.close();
    EXPECT_LT(Clock::now() - start, kLimit + 500ms);
    EXPECT_FALSE(inbox.isOpen());

    // Another device while the reader is still held up: the open ends at the
    // limit and says why.
    Pty other;
    start = Clock::now();
    const PortOpenError error = line.open(other.path(), settings);
    const auto took = Clock::now() - start;
    EXPECT_GE(took, kLimit);
    EXPECT_LT(took, kLimit + 500ms);
    EXPECT_EQ(error.kind, PortOpenError::Kind::Other);
    EXPECT_EQ(error.reason, "the program's reader of the line did not start within 100 ms");
    EXPECT_FALSE(inbox.isOpen());

    // Once the reader is back it has closed both devices; the first opens
    // again, and what the held-up read brought reached no open line.
    while (calls.holding) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(50ms);
    ASSERT_EQ(line.open(pty.path(), settings).kind, PortOpenError::Kind::None);
    pty.send("next");
    EXPECT_EQ(received(4), "next");
    line.close();
    ASSERT_EQ(line.open(other.path(), settings).kind, PortOpenError::Kind::None);
}

// A pseudo-terminal refuses low latency; the refusal changes nothing, not even errno.
TEST_F(PosixSerialLineTest, LowLatencyRefusedByAPseudoTerminalIsSilent) {
    const int fd = ::open(pty.path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    errno = 0;
    EXPECT_FALSE(askForLowLatency(fd).has_value());
    EXPECT_EQ(errno, 0);
    ::close(fd);

    PosixSerialLine line(inbox);
    EXPECT_EQ(line.open(pty.path(), settings).kind, PortOpenError::Kind::None);
    pty.send("?");
    EXPECT_EQ(received(1), "?");
}

}  // namespace
}  // namespace quarvo::qt_platform
