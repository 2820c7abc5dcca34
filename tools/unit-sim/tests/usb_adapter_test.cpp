// The simulated USB adapter: the unit's bytes reach the PC only at the ticks
// of a free-running latency timer, or at once when a packet is full.

#include "usb_adapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Delivery {
    Nanos at;
    std::string bytes;
    bool operator==(const Delivery&) const = default;
};

class UsbAdapterTest : public ::testing::Test {
  protected:
    UsbAdapter adapter(int latencyMs) {
        return UsbAdapter(Nanos(latencyMs) * kMilli, 0, [this](std::string_view bytes) {
            delivered.push_back({now, std::string(bytes)});
        });
    }
    Nanos now = 0;
    std::vector<Delivery> delivered;
};

TEST_F(UsbAdapterTest, WithoutLatencyEveryByteGoesStraightThrough) {
    UsbAdapter line = adapter(0);
    now = 3 * kMilli;
    line.receive("!", now);
    EXPECT_EQ(delivered, (std::vector<Delivery>{{3 * kMilli, "!"}}));
    EXPECT_FALSE(line.nextDeadline());
}

TEST_F(UsbAdapterTest, BytesWaitForTheNextTickAndLeaveTogether) {
    UsbAdapter line = adapter(16);
    line.receive("R", 5 * kMilli);
    line.receive("e", 6 * kMilli);
    ASSERT_EQ(line.nextDeadline(), 16 * kMilli);
    now = 15 * kMilli;
    line.service(now);
    EXPECT_TRUE(delivered.empty());
    now = 16 * kMilli;
    line.service(now);
    line.receive("c", 17 * kMilli);  // the next batch, due at the next tick
    EXPECT_EQ(line.nextDeadline(), 32 * kMilli);
    EXPECT_EQ(delivered, (std::vector<Delivery>{{16 * kMilli, "Re"}}));
}

TEST_F(UsbAdapterTest, AFullPacketLeavesAtOnce) {
    UsbAdapter line = adapter(16);
    now = 1 * kMilli;
    line.receive(std::string(UsbAdapter::kPacketPayload, 'x'), now);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].bytes.size(), UsbAdapter::kPacketPayload);
    EXPECT_FALSE(line.nextDeadline());
}

}  // namespace
