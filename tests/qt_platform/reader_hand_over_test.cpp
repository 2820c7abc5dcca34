// The hand-over between a driver's window's thread and its reader thread:
// an open whose reader lost the line at once ends, a reader that never comes
// ends the wait at its limit, and a driver that ends wakes whoever waits.

#include "qt_platform/reader_hand_over.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace quarvo::qt_platform {
namespace {

using namespace std::chrono_literals;
using Outcome = ReaderHandOver::Outcome;
using Clock = std::chrono::steady_clock;

class ReaderHandOverTest : public ::testing::Test {
  protected:
    std::mutex mutex;
    ReaderHandOver handOver;
};

// The reader took up the open, read, failed and published the loss before the
// opener looked again: the opener sees a later generation and ends, and can
// tell that its device is gone.
TEST_F(ReaderHandOverTest, AReaderThatLostTheLineBeforeTheOpenerLookedEndsTheWait) {
    std::unique_lock lock(mutex);
    const auto opened = handOver.publish();
    std::thread reader([&] {
        {
            std::lock_guard readerLock(mutex);
            handOver.takeUp(opened);
            handOver.publish();  // the first read failed: a loss
            handOver.takeUp(handOver.published());
        }
        handOver.notifyReaderMoved();
    });
    const auto start = Clock::now();
    EXPECT_EQ(handOver.waitForReader(lock, opened, 10s), Outcome::TakenUp);
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_NE(handOver.published(), opened);
    lock.unlock();
    reader.join();
}

// A reader held up in the system (a cancelled read completing late) never
// takes the device up: the wait ends at its limit, said.
TEST_F(ReaderHandOverTest, AReaderThatNeverComesEndsTheWaitAtItsLimit) {
    std::unique_lock lock(mutex);
    const auto generation = handOver.publish();
    const auto start = Clock::now();
    EXPECT_EQ(handOver.waitForReader(lock, generation, 150ms), Outcome::TimedOut);
    const auto took = Clock::now() - start;
    EXPECT_GE(took, 150ms);
    EXPECT_LT(took, 3s);
}

TEST_F(ReaderHandOverTest, AnEarlierGenerationDoesNotEndTheWaitButAStopDoes) {
    std::unique_lock lock(mutex);
    const auto earlier = handOver.publish();
    const auto wanted = handOver.publish();
    std::thread reader([&] {
        {
            std::lock_guard readerLock(mutex);
            handOver.takeUp(earlier);
        }
        handOver.notifyReaderMoved();
        std::this_thread::sleep_for(50ms);
        {
            std::lock_guard readerLock(mutex);
            handOver.stop();
        }
        handOver.notifyReaderMoved();
    });
    EXPECT_EQ(handOver.waitForReader(lock, wanted, 10s), Outcome::ReaderStopped);
    lock.unlock();
    reader.join();
}

}  // namespace
}  // namespace quarvo::qt_platform
