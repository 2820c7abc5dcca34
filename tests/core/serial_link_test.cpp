// The link's poll turns, counted exactly (no time floor), on a scripted port.

#include "core/link/serial_link.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "core/link/record_sequence.h"
#include "link_test_world.h"

namespace quarvo::test {
namespace {

using namespace std::chrono_literals;

class SerialLinkTest : public LinkWorld {
  protected:
    void openPort() {
        port.setOpen(true);
        unit.ready.clear();  // silent unless a test scripts input
    }
    int questionMarksSent() const {
        int n = 0;
        for (const auto& w : port.writes) n += (w == "?");
        return n;
    }
};

TEST_F(SerialLinkTest, SilentUnitGetsQuestionMarkAgainAfterEachResendBudgetThenTimesOut) {
    openPort();
    long turnOfSecondQuestion = 0;
    port.onWrite = [&](const std::string&) {
        if (port.writes.size() == 2) turnOfSecondQuestion = pump.turns;
    };

    EXPECT_EQ(Handshake(ctx, kResendTurns), HandshakeOutcome::TimedOut);

    // 1000 turns without input, then "?" again on the next turn.
    EXPECT_EQ(turnOfSecondQuestion, 1001);
    // One "?" at the start, one each 1001 turns within the 400000 counted ones.
    EXPECT_EQ(questionMarksSent(), 1 + 399);
    // It times out on the first turn after the budget, closing the port once.
    EXPECT_EQ(pump.turns, kHandshakeTurns + 1);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.closeCalls, 1);
    EXPECT_EQ(port.flushes, 1);
    EXPECT_TRUE(dialogs.shown.empty());  // the operation shows its own text
}

TEST_F(SerialLinkTest, StoreResendBudgetIsItsOwn) {
    openPort();
    long turnOfSecondQuestion = 0;
    port.onWrite = [&](const std::string&) {
        if (port.writes.size() == 2) turnOfSecondQuestion = pump.turns;
    };
    port.arriveIn(400, "!");
    EXPECT_EQ(Handshake(ctx, kStoreResendTurns), HandshakeOutcome::Connected);
    EXPECT_EQ(turnOfSecondQuestion, 301);
}

TEST_F(SerialLinkTest, OnlyAReplyOfReadySignalsAloneConnects) {
    for (const std::string answer : {"?", "! ", "x!", "!\r"}) {
        SCOPED_TRACE(answer);
        port.writes.clear();
        openPort();
        port.arriveIn(3, answer);
        port.arriveIn(6, "!");
        EXPECT_EQ(Handshake(ctx, kResendTurns), HandshakeOutcome::Connected);
        // refused at once, "?" sent again in the same turn
        EXPECT_EQ(port.writes, (std::vector<std::string>{"?", "?"}));
    }
}

// Behind a USB adapter the answers to a "?" and to the "?" sent again reach
// the PC in one batch: "!!" is the unit's "!", not a wrong answer.
TEST_F(SerialLinkTest, SeveralReadySignalsInOneReplyAreOneReadySignal) {
    for (const std::string answer : {"!!", "!!!"}) {
        SCOPED_TRACE(answer);
        port.writes.clear();
        openPort();
        port.arriveIn(3, answer);
        EXPECT_EQ(Handshake(ctx, kResendTurns), HandshakeOutcome::Connected);
        EXPECT_EQ(port.writes, (std::vector<std::string>{"?"}));
    }
}

TEST_F(SerialLinkTest, HandshakeFlushesOnceAndResendsWithoutFlushing) {
    openPort();
    port.arriveNow("stale");
    port.arriveIn(1, "x!");
    port.arriveIn(2, "!");
    EXPECT_EQ(Handshake(ctx, kResendTurns), HandshakeOutcome::Connected);
    EXPECT_EQ(port.flushes, 1);
}

TEST_F(SerialLinkTest, StoreHandshakeDropsWhatComesInRightAfterItsFlush) {
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop);
        port.writes.clear();
        openPort();
        port.afterFlush = [&] { port.arriveNow("x!"); };
        port.arriveIn(3, "!");
        EXPECT_EQ(Handshake(ctx, kStoreResendTurns, drop), HandshakeOutcome::Connected);
        // Kept, the stray "x!" is taken as a wrong answer and "?" goes again.
        EXPECT_EQ(port.writes.size(), drop ? 1u : 2u);
    }
}

TEST_F(SerialLinkTest, HandshakeEndsWhenThePortIsFoundClosed) {
    openPort();
    pump.at(5, [&] { port.close(); });
    EXPECT_EQ(Handshake(ctx, kResendTurns), HandshakeOutcome::PortClosed);
    EXPECT_EQ(pump.turns, 5);
    EXPECT_EQ(port.closeCalls, 1);
}

struct RecordCase {
    const char* name;
    std::string arriving;
    RecordOutcome outcome;
    std::string text;
    std::string left;  // still waiting: the start of the next record
};

void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class ReceiveRecordTest : public SerialLinkTest,
                          public ::testing::WithParamInterface<RecordCase> {};

TEST_P(ReceiveRecordTest, TakesTheNextTenCharactersAsTheRecord) {
    const RecordCase& c = GetParam();
    openPort();
    port.arriveNow("12");  // came after the command, before the wait began
    port.arriveIn(3, c.arriving);
    TurnBudget budget(50, clock, ctx.turnFloor);
    const RecordResult result = ReceiveRecord(ctx, budget);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.text, c.text);
    EXPECT_EQ(port.isOpen(), c.outcome != RecordOutcome::TimedOut);
    if (c.outcome == RecordOutcome::Received) {
        EXPECT_EQ(port.input, c.left);
    }
    EXPECT_EQ(port.flushes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ReceiveRecordTest,
    ::testing::Values(RecordCase{"nine", "3456789", RecordOutcome::TimedOut, "", ""},
                      RecordCase{"ten", "34567 9 ", RecordOutcome::Received, "1234567 9 ", ""},
                      RecordCase{"twelve", "CDEFGHIJ\r\n", RecordOutcome::Received, "12CDEFGHIJ",
                                 "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SerialLinkTest, RecordBudgetIsSharedAndTestedBeforeThePort) {
    openPort();
    TurnBudget budget(10, clock, ctx.turnFloor);
    port.arriveIn(4, "0123456789");
    ASSERT_EQ(ReceiveRecord(ctx, budget).outcome, RecordOutcome::Received);
    EXPECT_EQ(budget.turnsLeft(), 6);

    // Budget spent and port gone on the same turn: the budget speaks first.
    pump.at(pump.turns + 7, [&] { port.close(); });
    EXPECT_EQ(ReceiveRecord(ctx, budget).outcome, RecordOutcome::TimedOut);
    EXPECT_EQ(pump.turns, 4 + 7);
}

TEST_F(SerialLinkTest, RecordWaitEndsWhenThePortIsFoundClosed) {
    openPort();
    pump.at(3, [&] { port.close(); });
    TurnBudget budget(100, clock, ctx.turnFloor);
    EXPECT_EQ(ReceiveRecord(ctx, budget).outcome, RecordOutcome::PortClosed);
    EXPECT_EQ(pump.turns, 3);
}

struct SequenceCase {
    const char* name;
    std::vector<std::string> records;
    SequenceOutcome outcome;
    int position;
    bool portOpen;
    std::vector<std::string> slots = {};  // as stored, where they differ from `records`
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordSequenceTest : public SerialLinkTest,
                           public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(RecordSequenceTest, EndsByTheTerminatorAtItsPosition) {
    const SequenceCase& c = GetParam();
    openPort();
    unit.send(port, c.records);
    std::vector<int> stored;
    const SequenceResult result =
        receiveRecordSequence(ctx, 1, 4, 1000, [&](int position) { stored.push_back(position); });
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.position, c.position);
    EXPECT_EQ(port.isOpen(), c.portOpen);
    const std::vector<std::string>& slots = c.slots.empty() ? c.records : c.slots;
    for (int position : stored) EXPECT_EQ(state.Slots[position], slots[position - 1]);
    EXPECT_EQ(static_cast<int>(stored.size()), std::min(c.position - 1, 3));
}

const std::string T = kTerminatorRecord;
INSTANTIATE_TEST_SUITE_P(
    Rule, RecordSequenceTest,
    ::testing::Values(SequenceCase{"complete",
                                   {"A         ", "B         ", "C         ", T},
                                   SequenceOutcome::Complete,
                                   4,
                                   true},
                      SequenceCase{
                          "early", {"A         ", T}, SequenceOutcome::TerminatorTooEarly, 2, true},
                      SequenceCase{"missing",
                                   {"A         ", "B         ", "C         ", "D         "},
                                   SequenceOutcome::TerminatorMissing,
                                   4,
                                   true},
                      // Characters behind the terminator: the reply does not fit.
                      SequenceCase{"terminatorWithMore",
                                   {"A         ", "B         ", "C         ", T + "X"},
                                   SequenceOutcome::TerminatorMissing,
                                   4,
                                   true},
                      // One character too many shifts every record after it:
                      // the terminator no longer falls on its position.
                      SequenceCase{"shifted",
                                   {"A          ", "B         ", "C         ", T},
                                   SequenceOutcome::TerminatorMissing,
                                   4,
                                   true,
                                   {"A         ", " B        ", " C        "}},
                      // Glued batches split where the records do.
                      SequenceCase{"batched",
                                   {"A         B   ", "      C         ", T},
                                   SequenceOutcome::Complete,
                                   4,
                                   true,
                                   {"A         ", "B         ", "C         "}},
                      SequenceCase{"silent", {"A         "}, SequenceOutcome::TimedOut, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SerialLinkTest, OpenPortSetsUpAClosedPortAndTriesTwice) {
    struct Case {
        int failures;
        OpenAttempts attempts;
        int opens;
        bool open;
    };
    for (const Case c :
         {Case{0, OpenAttempts::UpToTwo, 1, true}, Case{1, OpenAttempts::UpToTwo, 2, true},
          Case{2, OpenAttempts::UpToTwo, 2, false}, Case{1, OpenAttempts::Once, 1, false}}) {
        port.setOpen(false);
        port.openCalls = 0;
        port.failOpens = c.failures;
        state.PortNumber = 3;
        OpenPort(ctx, c.attempts);
        EXPECT_EQ(port.openCalls, c.opens);
        EXPECT_EQ(port.isOpen(), c.open);
        EXPECT_EQ(port.portNumber, 3);
        EXPECT_EQ(port.settings, "9600,N,8,1");
    }
}

TEST_F(SerialLinkTest, OpenPortLeavesAnOpenPortAsItIs) {
    state.PortNumber = 1;
    OpenPort(ctx);
    state.PortNumber = 2;
    OpenPort(ctx);
    EXPECT_EQ(port.openCalls, 1);
    EXPECT_EQ(port.setUpCalls, 1);
    EXPECT_EQ(port.openedPortNumber, 1);
    // The new number takes effect once the port has been closed.
    ClosePort(ctx);
    ClosePort(ctx);
    EXPECT_EQ(port.closeCalls, 1);
    OpenPort(ctx);
    EXPECT_EQ(port.openedPortNumber, 2);
}

// A stray byte on the line can share a look with the unit's "!".
TEST_F(SerialLinkTest, WaitForReadyTakesAnyInputThatHoldsAReadySignal) {
    for (const std::string& ready :
         {std::string("!"), std::string("\0!", 2), std::string("!x"), std::string("!!")}) {
        SCOPED_TRACE(ready);
        openPort();
        port.writes.clear();
        port.flushes = 0;
        state.ReadyReceived = false;
        state.ReadyTimedOut = true;
        const long before = pump.turns;
        port.arriveIn(2, "?");
        port.arriveIn(4, std::string(1, '\0'));
        port.arriveIn(6, ready);
        WaitForReady(ctx);
        EXPECT_TRUE(state.ReadyReceived);
        EXPECT_FALSE(state.ReadyTimedOut);
        EXPECT_EQ(pump.turns - before, 6);
        EXPECT_TRUE(port.writes.empty());
        EXPECT_EQ(port.flushes, 0);
    }
}

// No record starts with "!": those ahead of a reply's first record answered
// the handshake late, in whatever pieces they come.
TEST_F(SerialLinkTest, ReadySignalsAheadOfAReplysFirstRecordAreDropped) {
    openPort();
    port.arriveIn(1, "!");
    port.arriveIn(3, "!VER");
    port.arriveIn(5, "_ORIR-3!");
    TurnBudget budget(kVersionTurns, clock, ctx.turnFloor);
    const RecordResult first = ReceiveRecord(ctx, budget, /*firstOfReply=*/true);
    EXPECT_EQ(first.outcome, RecordOutcome::Received);
    EXPECT_EQ(first.text, "VER_ORIR-3");
    // Later records are taken as they come.
    port.arriveIn(1, "---------");
    const RecordResult second = ReceiveRecord(ctx, budget);
    EXPECT_EQ(second.text, "!---------");
}

TEST_F(SerialLinkTest, WaitForReadyTimesOutWithoutTouchingThePortOrReadyReceived) {
    openPort();
    state.ReadyReceived = true;  // the caller clears it, never the wait
    pump.at(10, [&] { port.close(); });
    WaitForReady(ctx);
    EXPECT_TRUE(state.ReadyTimedOut);
    EXPECT_TRUE(state.ReadyReceived);
    EXPECT_EQ(pump.turns, kReadyTurns + 1);
    EXPECT_EQ(port.closeCalls, 1);  // only the test's own close
}

TEST_F(SerialLinkTest, WaitForReadyCanEndOnALostLine) {
    openPort();
    state.ReadyTimedOut = true;
    pump.at(10, [&] { port.close(); });
    WaitForReady(ctx, true);
    EXPECT_FALSE(state.ReadyTimedOut);
    EXPECT_FALSE(state.ReadyReceived);
    EXPECT_EQ(pump.turns, 10);
}

// With a floor of 25 us per turn, instant turns cannot use up a budget early.
class TurnFloorTest : public SerialLinkTest {
  protected:
    void SetUp() override {
        SerialLinkTest::SetUp();
        ctx.turnFloor = 25us;
    }
};

TEST_F(TurnFloorTest, BudgetLastsAtLeastItsTurnsTimesTheFloor) {
    TurnBudget budget(1000, clock, ctx.turnFloor);
    for (int i = 0; i < 5000; ++i) ASSERT_TRUE(budget.take());  // no time has passed
    clock.advance(25ms - 1ns);
    EXPECT_TRUE(budget.take());
    clock.advance(1ns);
    EXPECT_FALSE(budget.take());
}

TEST_F(TurnFloorTest, SilentHandshakeLastsTenSecondsAndResendsEvery25ms) {
    openPort();
    const auto start = clock.now();
    std::vector<std::chrono::nanoseconds> sentAt;
    port.onWrite = [&](const std::string&) { sentAt.push_back(clock.now() - start); };

    EXPECT_EQ(Handshake(ctx, kResendTurns), HandshakeOutcome::TimedOut);

    const auto elapsed = clock.now() - start;
    EXPECT_GE(elapsed, 10s);
    EXPECT_LT(elapsed, 10s + 50ms);
    ASSERT_GE(sentAt.size(), 2u);
    EXPECT_GE(sentAt[1], 25ms);
    EXPECT_LT(sentAt[1], 25ms + 5ms);
    // Waits stood in for the turns: far fewer turns than counted ones.
    EXPECT_LT(pump.turns, 20000);
}

// A message box opened by a key press inside a wait runs its own event loop;
// while it is open no poll turn is made. The answer arrives meanwhile and is
// taken on the next turn, however long the box stayed open.
struct BoxDuringWaitCase {
    const char* name;
    std::string answer;
    std::function<bool(Context&)> waitEndsWithTheAnswer;
};

std::ostream& operator<<(std::ostream& os, const BoxDuringWaitCase& c) {
    return os << c.name;
}

class BoxDuringWaitTest : public TurnFloorTest,
                          public ::testing::WithParamInterface<BoxDuringWaitCase> {};

TEST_P(BoxDuringWaitTest, ABoxOpenFor15sDoesNotUseUpTheWait) {
    const BoxDuringWaitCase& c = GetParam();
    openPort();
    pump.nestedLoopInWait(3, 15s, [&] { port.arriveNow(c.answer); });
    EXPECT_TRUE(c.waitEndsWithTheAnswer(ctx));
    EXPECT_TRUE(port.isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Waits, BoxDuringWaitTest,
    ::testing::Values(BoxDuringWaitCase{"handshake", "!",
                                        [](Context& ctx) {
                                            return Handshake(ctx, kResendTurns) ==
                                                   HandshakeOutcome::Connected;
                                        }},
                      BoxDuringWaitCase{"record", "0123456789",
                                        [](Context& ctx) {
                                            TurnBudget budget(kReadTurns, ctx.clock, ctx.turnFloor);
                                            const RecordResult r = ReceiveRecord(ctx, budget);
                                            return r.outcome == RecordOutcome::Received &&
                                                   r.text == "0123456789";
                                        }},
                      BoxDuringWaitCase{"ready", "!",
                                        [](Context& ctx) {
                                            ctx.state.ReadyReceived = false;
                                            WaitForReady(ctx);
                                            return ctx.state.ReadyReceived &&
                                                   !ctx.state.ReadyTimedOut;
                                        }}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's thread stalls for 100 ms inside a wait of the store's
// handshake; the unit's "!" came 2 ms into it. A PC that never stalled would
// have taken it long before the 7.5 ms resend budget ran out: no second "?".
TEST_F(TurnFloorTest, AStallAfterTheAnswerArrivedDoesNotRunOutTheResendBudget) {
    openPort();
    pump.nestedLoopInWait(1, 100ms, [&] {
        port.arriveNow("!");
        port.unseenSince = clock.now() + 2ms;
    });
    EXPECT_EQ(Handshake(ctx, kStoreResendTurns), HandshakeOutcome::Connected);
    EXPECT_EQ(port.writes, (std::vector<std::string>{"?"}));
}

// The unit's "!" came 1 ms after "?", but nothing woke the wait: the reader
// thread was kept from a processor, or the whole machine stood still. The
// wait ran as long as the store's 7.5 ms resend budget; the turn after it
// still looks at the line first, so no second "?" goes out (its second "!"
// would be taken for the unit's request for slot 1).
struct UnwokenWaitCase {
    const char* name;
    std::chrono::nanoseconds waitLasted;
};

std::ostream& operator<<(std::ostream& os, const UnwokenWaitCase& c) {
    return os << c.name;
}

class UnwokenWaitTest : public TurnFloorTest,
                        public ::testing::WithParamInterface<UnwokenWaitCase> {};

TEST_P(UnwokenWaitTest, TheAnswerIsTakenBeforeTheResendBudgetRunsOut) {
    openPort();
    pump.nestedLoopInWait(1, GetParam().waitLasted, [&] { port.arriveNow("!"); });
    EXPECT_EQ(Handshake(ctx, kStoreResendTurns), HandshakeOutcome::Connected);
    EXPECT_EQ(port.writes, (std::vector<std::string>{"?"}));
}

INSTANTIATE_TEST_SUITE_P(Waits, UnwokenWaitTest,
                         ::testing::Values(UnwokenWaitCase{"ReaderLate", 7500us},
                                           UnwokenWaitCase{"MachineStoodStill", 30ms}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TurnFloorTest, TurnsSlowerThanTheFloorCountAsWritten) {
    TurnBudget budget(50, clock, ctx.turnFloor);
    int taken = 0;
    while (budget.take()) {
        ++taken;
        clock.advance(100us);
    }
    EXPECT_EQ(taken, 50);
}

}  // namespace
}  // namespace quarvo::test
