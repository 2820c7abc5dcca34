// The wait between poll turns on Windows: it lasts about as long as asked
// (the turn budgets count the time waited), and a message posted from
// another thread, or one already waiting, ends it at once.

#include "qt_platform/windows/message_wait.h"

#define WIN32_LEAN_AND_MEAN
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace quarvo::qt_platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

void dropMessages() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

class MessageWaitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MSG message;
        ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue
        dropMessages();
        ASSERT_TRUE(wait.usable());
    }
    std::chrono::nanoseconds timed(std::chrono::nanoseconds longest) {
        const auto start = Clock::now();
        wait.waitAtMost(longest);
        return Clock::now() - start;
    }
    MessageWait wait;
};

// Never short; and not rounded up to the system's 16 ms tick, judged by the
// median, since any single wait can be held up on a loaded machine.
TEST_F(MessageWaitTest, AQuietQueueWaitsAboutAsLongAsAsked) {
    for (const auto asked : {1ms, 2ms, 10ms}) {
        SCOPED_TRACE(asked.count());
        std::vector<std::chrono::nanoseconds> waits;
        for (int i = 0; i < 11; ++i) waits.push_back(timed(asked));
        std::sort(waits.begin(), waits.end());
        EXPECT_GE(waits.front(), asked - 100us);
        EXPECT_LT(waits[waits.size() / 2], asked + 10ms);
    }
}

TEST_F(MessageWaitTest, AMessagePostedFromAnotherThreadEndsTheWait) {
    const DWORD waiter = ::GetCurrentThreadId();
    std::thread poster([waiter] {
        std::this_thread::sleep_for(20ms);
        ::PostThreadMessageW(waiter, WM_USER, 0, 0);
    });
    const auto waited = timed(5s);
    poster.join();
    EXPECT_LT(waited, 2s);
    dropMessages();
}

TEST_F(MessageWaitTest, AMessageAlreadyWaitingEndsTheWaitAtOnce) {
    ::PostThreadMessageW(::GetCurrentThreadId(), WM_USER, 0, 0);
    EXPECT_LT(timed(5s), 1s);
    // Seen but not taken still counts: Qt peeks before it waits.
    EXPECT_LT(timed(5s), 1s);
    dropMessages();
    EXPECT_GE(timed(30ms), 29ms);
}

}  // namespace
}  // namespace quarvo::qt_platform
