/*
 * Drives PacedWriter with a fake clock: the sink stamps every write with the fixture's current
 * time, and runUntilIdle jumps that time straight to each deadline the writer reports. The tests
 * pin down the timing model: a frame's lead time starts when the previous frame's last byte is
 * out, each non-burst byte is written one character time after the previous one, and a burst frame
 * is written whole once all its character times have passed.
 */
#include "paced_writer.h"

#include <gtest/gtest.h>

namespace {

// One character at 9600 baud with 10 bits per character, about 1042 microseconds.
constexpr Nanos kChar = 1042 * kMicro;

struct Write {
    Nanos at;
    std::string bytes;
};

class PacedWriterTest : public ::testing::Test {
  protected:
    std::vector<Write> writes;
    Nanos now = 0;
    PacedWriter writer{kChar, [this](std::string_view b) {
                           writes.push_back({now, std::string(b)});
                       }};

    LineFrame frame(std::string bytes, Nanos lead = 0, bool burst = false) {
        LineFrame f;
        f.bytes = std::move(bytes);
        f.leadTime = lead;
        f.burst = burst;
        return f;
    }

    // Wakes exactly when the writer asks, optionally late, until it is idle.
    std::vector<LineFrame> runUntilIdle(Nanos lateness = 0) {
        std::vector<LineFrame> done;
        // nextDeadline is empty once nothing is queued, which ends the loop.
        while (auto due = writer.nextDeadline()) {
            now = *due + lateness;
            for (auto& f : writer.service(now)) done.push_back(std::move(f));
        }
        return done;
    }
};

TEST_F(PacedWriterTest, OneCharacterPerCharacterTimeAfterTheLeadTime) {
    writer.enqueue(frame("abc", 15 * kMilli), 0);
    // At exactly the lead time no byte is due, since a byte is written only when its character
    // time has elapsed.
    EXPECT_TRUE(writer.service(15 * kMilli).empty());  // nothing before the first is due
    const auto done = runUntilIdle();
    ASSERT_EQ(done.size(), 1u);
    ASSERT_EQ(writes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(writes[i].bytes, std::string(1, "abc"[i]));
        EXPECT_EQ(writes[i].at, 15 * kMilli + (i + 1) * kChar);
    }
    EXPECT_TRUE(writer.idle());
}

TEST_F(PacedWriterTest, LateWakeUpsDoNotStretchAFrame) {
    writer.enqueue(frame("0123456789"), 0);
    now = 5 * kChar;  // woke late: the first five are due together
    writer.service(now);
    EXPECT_EQ(writes.size(), 5u);
    runUntilIdle();
    // The remaining bytes keep their original schedule, so the tenth is still due at 10 character
    // times.
    EXPECT_EQ(writes.back().at, 10 * kChar);
}

TEST_F(PacedWriterTest, GapCountsFromTheLastByteAndBurstsGoInOneWrite) {
    writer.enqueue(frame("ab"), 0);
    writer.enqueue(frame("VER_ORIR-3----------", 15 * kMilli, true), 0);
    const auto done = runUntilIdle();
    ASSERT_EQ(done.size(), 2u);
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[2].bytes, "VER_ORIR-3----------");
    // Trace: "ab" ends at 2 character times, the 15 ms gap starts there, and the 20-byte burst is
    // written after its 20 character times.
    EXPECT_EQ(writes[2].at, 2 * kChar + 15 * kMilli + 20 * kChar);
}

}  // namespace
