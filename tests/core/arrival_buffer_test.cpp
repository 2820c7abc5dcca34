// What the link sees of the line when the window's thread looked late: the
// records and answers an unstalled PC would have taken, decided by when the
// bytes arrived.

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
    return TimePoint{} + 1h + ms;  // clear of the buffer's start moments
}

struct Burst {
    int ms;
    std::string bytes;
};

// `text` sent one character a millisecond from `startMs`, as a paced line
// delivers it.
std::vector<Burst> paced(int startMs, const std::string& text) {
    std::vector<Burst> bursts;
    for (std::size_t i = 0; i < text.size(); ++i)
        bursts.push_back({startMs + static_cast<int>(i), std::string(1, text[i])});
    return bursts;
}

std::vector<Burst> operator+(std::vector<Burst> a, const std::vector<Burst>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The link's waits over the buffer, all made at one late moment `nowMs`.
struct LatePc {
    ArrivalBuffer& line;
    TimePoint now;

    // ReceiveRecord: flush, then take everything once 10 or more are in view.
    std::string record() {
        line.discard(now);
        while (line.look(now) < 10)
            if (!line.behind()) return "(none)";
        return line.take();
    }
    // An answer to "?" (or a ready signal): take once anything is in view.
    std::string answer() {
        while (line.look(now) == 0)
            if (!line.behind()) return "(none)";
        return line.take();
    }
};

struct ArrivalCase {
    const char* name;
    std::vector<Burst> bursts;
    int pcLooksAtMs;          // the window's thread was stalled until then
    std::vector<char> waits;  // 'r' a record, 'a' an answer, 'w' a write
    std::vector<std::string> taken;
};

std::ostream& operator<<(std::ostream& os, const ArrivalCase& c) {
    return os << c.name;
}

class ArrivalBufferCases : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(ArrivalBufferCases, TakesWhatAnUnstalledPcWouldHaveTaken) {
    const ArrivalCase& c = GetParam();
    ArrivalBuffer line;
    line.catchUp(at(0ms));  // the PC's command went out at 0
    for (const Burst& b : c.bursts) line.arrive(at(std::chrono::milliseconds(b.ms)), b.bytes);

    LatePc pc{line, at(std::chrono::milliseconds(c.pcLooksAtMs))};
    std::vector<std::string> taken;
    for (char wait : c.waits) {
        if (wait == 'r') taken.push_back(pc.record());
        if (wait == 'a') taken.push_back(pc.answer());
        if (wait == 'w') line.catchUp(pc.now);
    }
    EXPECT_EQ(taken, c.taken);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, ArrivalBufferCases,
    ::testing::Values(
        ArrivalCase{"recordsFifteenMsApartTaken200msLate",
                    paced(5, "Record 1  ") + paced(30, "Record 2  ") + paced(55, "----------"),
                    200,
                    {'r', 'r', 'r', 'r'},
                    {"Record 1  ", "Record 2  ", "----------", "(none)"}},
        ArrivalCase{"twelveInOneBurstAreOneRecord",
                    {{5, "ABCDEFGHIJ\r\n"}, {30, "next one  "}},
                    200,
                    {'r', 'r'},
                    {"ABCDEFGHIJ\r\n", "next one  "}},
        ArrivalCase{"nineAreNoRecord", paced(5, "123456789"), 200, {'r'}, {"(none)"}},
        ArrivalCase{"terminatorGluedToMoreIsNoTerminator",
                    {{5, "----------XY"}},
                    200,
                    {'r'},
                    {"----------XY"}},
        ArrivalCase{"bangBangInOneBurst", {{3, "!!"}}, 100, {'a'}, {"!!"}},
        ArrivalCase{
            "bangThenQuestionMark5msLater", {{3, "!"}, {8, "?"}}, 100, {'a', 'w', 'a'}, {"!", "?"}},
        ArrivalCase{"aRecordCutByTheFlushLosesItsHead",
                    // Ten characters in view before the flush are dropped;
                    // what came after the look that saw them is the record.
                    paced(5, "0123456789ABCDEFGHIJ"),
                    200,
                    {'a', 'r'},
                    {"0", "123456789A"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArrivalBuffer, AFlushWhenCaughtUpDropsEverythingThatHadArrivedByThen) {
    ArrivalBuffer line;
    line.arrive(at(1ms), "seen");
    EXPECT_EQ(line.look(at(2ms)), 4u);  // nothing beyond: the view is the present
    line.discard(at(5ms));
    line.arrive(at(4ms), "late");  // arrived before the flush, handed over after it
    EXPECT_EQ(line.size(), 0u);
    EXPECT_EQ(line.look(at(6ms)), 0u);
}

TEST(ArrivalBuffer, BytesThatArrivedBeforeAFlushButCameLaterAreDropped) {
    ArrivalBuffer line;
    line.discard(at(10ms));
    line.arrive(at(9ms), "late");    // handed over just after the flush
    line.arrive(at(11ms), "fresh");  // arrived after it
    EXPECT_EQ(line.look(at(20ms)), 5u);
    EXPECT_EQ(line.take(), "fresh");
}

TEST(ArrivalBuffer, AWriteBringsEverythingThatArrivedBeforeItIntoView) {
    ArrivalBuffer line;
    line.arrive(at(1ms), "a");
    line.arrive(at(2ms), "b");
    line.catchUp(at(3ms));
    EXPECT_FALSE(line.behind());
    EXPECT_EQ(line.look(at(3ms)), 2u);
}

TEST(ArrivalBuffer, KeepsOnlyTheNewestBytesUpToItsCapacity) {
    ArrivalBuffer line(8);
    line.arrive(at(1ms), "12345");
    line.arrive(at(2ms), "67890");
    line.arrive(at(3ms), "AB");
    EXPECT_EQ(line.size(), 8u);
    line.catchUp(at(4ms));
    EXPECT_EQ(line.take(), "567890AB");
}

}  // namespace
}  // namespace quarvo::test
