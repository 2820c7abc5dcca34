// The bytes the line delivered, taken by count in the order they came,
// whatever bursts an adapter or a late look made of them.

#include "core/link/arrival_buffer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quarvo::test {
namespace {

using namespace std::chrono_literals;
using TimePoint = ArrivalBuffer::TimePoint;

TimePoint at(std::chrono::milliseconds ms) {
    return TimePoint{} + 1h + ms;  // clear of the buffer's start moment
}

struct RecordsCase {
    const char* name;
    std::vector<std::string> bursts;   // as the line handed them over
    std::vector<std::string> records;  // taken 10 at a time while 10 wait
    std::string left;                  // still waiting after that
};

std::ostream& operator<<(std::ostream& os, const RecordsCase& c) {
    return os << c.name;
}

class RecordsByCount : public ::testing::TestWithParam<RecordsCase> {};

TEST_P(RecordsByCount, EachRecordIsTheNextTenCharacters) {
    const RecordsCase& c = GetParam();
    ArrivalBuffer line;
    int ms = 1;
    for (const std::string& burst : c.bursts)
        line.arrive(at(std::chrono::milliseconds(ms++)), burst);

    std::vector<std::string> records;
    while (line.look() >= 10) records.push_back(line.take(10));
    EXPECT_EQ(records, c.records);
    EXPECT_EQ(line.takeAll(), c.left);
}

INSTANTIATE_TEST_SUITE_P(Batches, RecordsByCount,
                         ::testing::Values(
                             // An FTDI chip's 16 ms batch holds the end of one record and the
                             // start of the next.
                             RecordsCase{"adapterBatchesAcrossRecords",
                                         {"Record 1  Rec", "ord 2  ----", "------"},
                                         {"Record 1  ", "Record 2  ", "----------"},
                                         ""},
                             RecordsCase{"twelveWaitingAreARecordAndTheStartOfTheNext",
                                         {"ABCDEFGHIJ\r\n"},
                                         {"ABCDEFGHIJ"},
                                         "\r\n"},
                             RecordsCase{"versionAndTerminatorGlued",
                                         {"VER_ORIR-3----------"},
                                         {"VER_ORIR-3", "----------"},
                                         ""},
                             RecordsCase{"oneCharacterABurst",
                                         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "X"},
                                         {"1234567890"},
                                         "X"},
                             RecordsCase{"nineAreNoRecord", {"123456789"}, {}, "123456789"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArrivalBuffer, AFlushDropsWhatArrivedByThenEvenWhenHandedOverAfterIt) {
    ArrivalBuffer line;
    line.arrive(at(1ms), "seen");
    line.discard(at(10ms));
    line.arrive(at(9ms), "late");    // read before the flush, handed over just after it
    line.arrive(at(11ms), "fresh");  // arrived after it
    EXPECT_EQ(line.look(), 5u);
    EXPECT_EQ(line.takeAll(), "fresh");
}

TEST(ArrivalBuffer, SaysWhenInputNoLookHasReachedFirstArrived) {
    ArrivalBuffer line;
    EXPECT_FALSE(line.firstUnseenArrival());
    line.arrive(at(3ms), "a");
    line.arrive(at(5ms), "b");
    EXPECT_EQ(line.firstUnseenArrival(), at(3ms));
    EXPECT_EQ(line.look(), 2u);
    EXPECT_FALSE(line.firstUnseenArrival());
    line.arrive(at(7ms), "c");
    EXPECT_EQ(line.firstUnseenArrival(), at(7ms));
}

TEST(ArrivalBuffer, KeepsOnlyTheNewestBytesUpToItsCapacity) {
    ArrivalBuffer line(8);
    line.arrive(at(1ms), "12345");
    line.arrive(at(2ms), "67890");
    line.arrive(at(3ms), "AB");
    EXPECT_EQ(line.size(), 8u);
    EXPECT_EQ(line.take(3), "567");
    EXPECT_EQ(line.takeAll(), "890AB");
}

}  // namespace
}  // namespace quarvo::test
