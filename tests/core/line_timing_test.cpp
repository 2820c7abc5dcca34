// The handshake behind a USB adapter that hands the unit's answers over a
// batch late: "?" is sent again only after two reply delays, and the "!"s
// that answer resent "?"s are gone before the next command.

#include "core/link/line_timing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/link/serial_link.h"
#include "link_test_world.h"

namespace quarvo::test {
namespace {

using namespace std::chrono_literals;

class LineTimingTest : public LinkWorld {
  protected:
    void SetUp() override {
        LinkWorld::SetUp();
        ctx.turnFloor = 25us;
        ctx.lineTiming = LineTiming{};
        port.setOpen(true);
        unit.ready.clear();  // the tests script the answers
        port.onWrite = [this](const std::string&) { sentAt.push_back(clock.now() - start); };
    }

    // `bytes` arrive in the first turn at least `after` past the start.
    void arriveAt(std::chrono::nanoseconds after, std::string bytes) {
        pump.everyTurn = [this, after, bytes, delivered = false,
                          earlier = pump.everyTurn](long turn) mutable {
            earlier(turn);
            if (!delivered && clock.now() - start >= after) {
                port.arriveNow(bytes);
                port.unseenSince = clock.now();
                delivered = true;
            }
        };
    }

    std::chrono::steady_clock::time_point start = clock.now();
    std::vector<std::chrono::nanoseconds> sentAt;
};

TEST_F(LineTimingTest, QuestionMarkGoesAgainOnlyAfterTwoReplyDelays) {
    EXPECT_EQ(Handshake(ctx, kStoreResendTurns), HandshakeOutcome::TimedOut);
    ASSERT_GE(sentAt.size(), 2u);
    const auto resend = 2 * LineTiming::kAssumedReplyDelay + 1ms;
    EXPECT_GE(sentAt[1] - sentAt[0], resend);
    EXPECT_LT(sentAt[1] - sentAt[0], resend + 2ms);
}

TEST_F(LineTimingTest, ASlowAnswerToALoneQuestionMarkLengthensTheWaits) {
    // A Bluetooth link: the "!" arrives 150 ms after "?".
    pump.nestedLoopInWait(1, 150ms, [&] {
        port.arriveNow("!");
        port.unseenSince = clock.now() + 150ms;
    });
    EXPECT_EQ(Handshake(ctx, kResendTurns), HandshakeOutcome::Connected);
    EXPECT_EQ(ctx.lineTiming.replyDelay(), 150ms);
    EXPECT_EQ(ctx.lineTiming.resendAfter(), 301ms);
    EXPECT_EQ(ctx.lineTiming.lateAnswersQuiet(/*forStore=*/false), 301ms);
    EXPECT_EQ(ctx.lineTiming.lateAnswersQuiet(/*forStore=*/true), 301ms);
}

// A unit that ignored the first "?" and answered the second at once: its
// silence is no delay of the line, and what was learned before falls again.
TEST_F(LineTimingTest, AnIgnoredQuestionMarkIsNoReplyDelay) {
    ctx.lineTiming.replySeen(300ms);
    port.onWrite = [&](const std::string&) {
        sentAt.push_back(clock.now() - start);
        if (sentAt.size() == 2) pump.at(pump.turns + 6, [&] { port.arriveNow("!"); });
    };
    EXPECT_EQ(Handshake(ctx, kResendTurns), HandshakeOutcome::Connected);
    ASSERT_EQ(sentAt.size(), 2u);
    EXPECT_LT(ctx.lineTiming.replyDelay(), 60ms);
}

// A unit that answers only every second "?", as a store meets it: four
// handshakes ahead of "^" or ">" and the one ahead of "<". Once its answers
// have shown how quick they are, "?" goes out again after that time, not
// after the adapters' allowance, and only the store's own handshake waits
// out late answers in full.
TEST_F(LineTimingTest, AUnitThatAnswersEverySecondQuestionMarkIsAskedAgainAsSoonAsItsAnswersAllow) {
    port.onWrite = [&](const std::string&) {
        sentAt.push_back(clock.now() - start);
        if (sentAt.size() % 2 == 0) port.arriveIn(2, "!");
    };
    struct Step {
        long resendTurns;
        bool store;
        std::chrono::nanoseconds longest;
    };
    const std::vector<Step> store = {
        {kResendTurns, false, 2 * LineTiming::kLateAnswersWaitedOut + 40ms},
        {kResendTurns, false, 80ms},
        {kStoreResendTurns, true, LineTiming::kLateAnswersWaitedOut + 80ms},
        {kResendTurns, false, 80ms},
        {kResendTurns, false, 80ms},
    };
    for (std::size_t step = 0; step < store.size(); ++step) {
        const auto begun = clock.now();
        const std::size_t sentBefore = sentAt.size();
        EXPECT_EQ(Handshake(ctx, store[step].resendTurns, store[step].store),
                  HandshakeOutcome::Connected)
            << step;
        EXPECT_EQ(sentAt.size() - sentBefore, 2u) << step;
        EXPECT_LT(clock.now() - begun, store[step].longest) << step;
        EXPECT_TRUE(port.input.empty()) << step;
    }
    EXPECT_LT(ctx.lineTiming.replyDelay(), 30ms);
}

// Before the store's "<" the learned delay counts for nothing: the answer to
// the first "?" came through an adapter after "?" went again, and the answer
// to the second follows it a batch and the unit's time later.
TEST_F(LineTimingTest, BeforeTheStoreALateAnswerIsWaitedOutWhateverWasLearned) {
    ctx.lineTiming.replySeen(2ms);
    arriveAt(20ms, "!");
    arriveAt(170ms, "!");
    EXPECT_EQ(Handshake(ctx, kStoreResendTurns, /*dropInputAfterFlush=*/true),
              HandshakeOutcome::Connected);
    EXPECT_GE(sentAt.size(), 2u);
    EXPECT_TRUE(port.input.empty());
    EXPECT_GE(clock.now() - start,
              170ms + LineTiming::kLateAnswersWaitedOut + LineTiming::kStoreReadyQuiet);
    SendText(ctx, kParametersFollow);
    EXPECT_EQ(WaitForReady(ctx), ReadyOutcome::TimedOut);  // nothing left of the handshake
}

// Ahead of "^" the handshake does not wait so long: the late "!" comes ahead
// of the reply and is dropped there, and the record is whole.
TEST_F(LineTimingTest, AheadOfAReplyALateAnswerIsDroppedByItsFirstRecord) {
    ctx.lineTiming.replySeen(2ms);
    arriveAt(30ms, "!");
    arriveAt(180ms, "!");
    arriveAt(200ms, "VER_ORIR-3");
    EXPECT_EQ(Handshake(ctx, kResendTurns), HandshakeOutcome::Connected);
    EXPECT_EQ(sentAt.size(), 2u);
    EXPECT_LT(clock.now() - start, 100ms);
    SendText(ctx, kVersionRequest);
    TurnBudget budget(kVersionTurns, clock, ctx.turnFloor);
    const RecordResult record = ReceiveRecord(ctx, budget, /*firstOfReply=*/true);
    EXPECT_EQ(record.outcome, RecordOutcome::Received);
    EXPECT_EQ(record.text, "VER_ORIR-3");
}

// A handshake that did not wait out every late answer cannot tell that its
// "!" answered the latest "?": what it saw may lengthen the delay, never
// shorten it.
TEST_F(LineTimingTest, AShortWaitTeachesOnlyALongerDelay) {
    struct Case {
        std::chrono::nanoseconds answerAfterSecond;
        std::chrono::nanoseconds learned;
    };
    for (const Case& c : {Case{0ms, 20ms}, Case{35ms, 35ms}}) {
        ctx.lineTiming = LineTiming{};
        ctx.lineTiming.replySeen(20ms);
        sentAt.clear();
        start = clock.now();
        port.onWrite = [&](const std::string&) {
            sentAt.push_back(clock.now() - start);
            if (sentAt.size() == 2) arriveAt(sentAt[1] + c.answerAfterSecond, "!");
        };
        EXPECT_EQ(Handshake(ctx, kResendTurns), HandshakeOutcome::Connected);
        ASSERT_EQ(sentAt.size(), 2u);
        EXPECT_GE(ctx.lineTiming.replyDelay(), c.learned) << c.answerAfterSecond.count();
        EXPECT_LT(ctx.lineTiming.replyDelay(), c.learned + 10ms) << c.answerAfterSecond.count();
    }
}

// Units that wake late: only the 12th or the 30th "?" of a handshake is
// answered. Each handshake connects within the system's 10 s, and the next
// one as well.
TEST_F(LineTimingTest, AUnitThatAnswersOnlyALateQuestionMarkConnectsEveryTime) {
    for (const std::size_t answered : {std::size_t{12}, std::size_t{30}}) {
        for (int handshake = 0; handshake < 2; ++handshake) {
            sentAt.clear();
            start = clock.now();
            port.onWrite = [&, answered](const std::string&) {
                sentAt.push_back(clock.now() - start);
                if (sentAt.size() == answered) port.arriveIn(2, "!");
            };
            EXPECT_EQ(Handshake(ctx, kResendTurns), HandshakeOutcome::Connected) << answered;
            EXPECT_EQ(sentAt.size(), answered);
            EXPECT_LT(clock.now() - start, 9s) << answered;
        }
    }
}

// The answer came just as the resend budget ran out: it is taken, and no
// second "?" goes out to be answered after the next command.
TEST_F(LineTimingTest, TheLineIsLookedAtBeforeAResend) {
    ctx.lineTiming = LineTiming::bare();
    ctx.turnFloor = {};
    port.arriveIn(kResendTurns + 1, "!");
    EXPECT_EQ(Handshake(ctx, kResendTurns), HandshakeOutcome::Connected);
    EXPECT_EQ(sentAt.size(), 1u);
}

// "!!" as two characters a character time apart: the store does not take
// the second for the unit's first request.
TEST_F(LineTimingTest, TheStoreWaitsOutTheSecondCharacterOfATwinAnswer) {
    port.arriveIn(2, "!");
    port.arriveIn(4, "!");
    EXPECT_EQ(Handshake(ctx, kStoreResendTurns, /*dropInputAfterFlush=*/true),
              HandshakeOutcome::Connected);
    EXPECT_EQ(sentAt.size(), 1u);
    EXPECT_TRUE(port.input.empty());
    EXPECT_GE(clock.now() - start, LineTiming::kStoreReadyQuiet);
    EXPECT_LT(clock.now() - start, LineTiming::kStoreReadyQuiet + 25ms);
}

// "!" stands alone: noise a character later is no part of a connection.
TEST_F(LineTimingTest, NoiseAfterTheAnswerMeansAskingAgain) {
    port.onWrite = [&](const std::string&) {
        sentAt.push_back(clock.now() - start);
        port.arriveIn(2, "!");
        if (sentAt.size() == 1) port.arriveIn(4, "x#");
    };
    EXPECT_EQ(Handshake(ctx, kResendTurns), HandshakeOutcome::Connected);
    EXPECT_EQ(sentAt.size(), 2u);
    EXPECT_TRUE(port.input.empty());
}

// A NUL during a handshake with a slow unit: the "?" it answers late stays
// counted, so its "!" is waited out before the command.
TEST_F(LineTimingTest, NoiseNeverMakesTheHandshakeForgetItsQuestionMarks) {
    port.onWrite = [&](const std::string&) {
        sentAt.push_back(clock.now() - start);
        if (sentAt.size() == 1) {
            port.arriveIn(2, std::string(1, '\0'));
            port.arriveIn(6, "!");
            port.arriveIn(9, "!");  // the answer to the second "?"
        }
    };
    EXPECT_EQ(Handshake(ctx, kStoreResendTurns, /*dropInputAfterFlush=*/true),
              HandshakeOutcome::Connected);
    EXPECT_EQ(sentAt.size(), 2u);
    EXPECT_TRUE(port.input.empty());
}

TEST_F(LineTimingTest, AStallIsNoReplyDelay) {
    ctx.lineTiming.replySeen(2s);
    EXPECT_EQ(ctx.lineTiming.replyDelay(), LineTiming::kLongestReplyDelay);
}

TEST_F(LineTimingTest, AnAnswerToTheOnlyQuestionMarkCostsNoSettling) {
    port.arriveIn(3, "!");
    EXPECT_EQ(Handshake(ctx, kResendTurns), HandshakeOutcome::Connected);
    EXPECT_EQ(sentAt.size(), 1u);
}

// The first "!" came after "?" had gone out again: the second "!" is still
// on its way, and must not be taken for the store's first request.
TEST_F(LineTimingTest, TheLateAnswerToAResentQuestionMarkIsDroppedBeforeTheCommand) {
    port.onWrite = [&](const std::string&) {
        sentAt.push_back(clock.now() - start);
        if (sentAt.size() == 2) {
            port.arriveIn(2, "!");
            port.arriveIn(5, "!");
        }
    };
    EXPECT_EQ(Handshake(ctx, kStoreResendTurns), HandshakeOutcome::Connected);
    EXPECT_EQ(sentAt.size(), 2u);
    EXPECT_TRUE(port.input.empty());
    SendText(ctx, kParametersFollow);
    port.arriveIn(1, "x");  // nothing left from the handshake: only what comes now
    EXPECT_EQ(WaitForReady(ctx), ReadyOutcome::TimedOut);
}

// A unit that answers each "?" with "!!": counting "!"s would call the line
// settled after the first reply, with the second still on its way.
TEST_F(LineTimingTest, AUnitThatAnswersTwiceIsWaitedOutToo) {
    port.onWrite = [&](const std::string&) {
        sentAt.push_back(clock.now() - start);
        if (sentAt.size() == 2) {
            port.arriveIn(2, "!!");
            port.arriveIn(5, "!!");
        }
    };
    EXPECT_EQ(Handshake(ctx, kStoreResendTurns), HandshakeOutcome::Connected);
    EXPECT_GE(pump.turns, 5);
    EXPECT_TRUE(port.input.empty());
}

TEST_F(LineTimingTest, ALateAnswerThatNeverComesIsWaitedForAResendInterval) {
    port.onWrite = [&](const std::string&) {
        sentAt.push_back(clock.now() - start);
        if (sentAt.size() == 2) port.arriveIn(2, "!");
    };
    const auto quiet = ctx.lineTiming.resendAfter() + LineTiming::kReadyAloneQuiet;
    EXPECT_EQ(Handshake(ctx, kStoreResendTurns), HandshakeOutcome::Connected);
    const auto settled = clock.now() - start - sentAt[1];
    EXPECT_GE(settled, quiet);
    EXPECT_LT(settled, quiet + 15ms);
}

TEST_F(LineTimingTest, ALineThatKeepsSendingIsGivenUpOnAfterFourQuietTimes) {
    long answeredOnTurn = 0;
    port.onWrite = [&](const std::string&) {
        sentAt.push_back(clock.now() - start);
        if (sentAt.size() == 2) {
            port.arriveIn(2, "!");
            answeredOnTurn = pump.turns + 2;
        }
    };
    // The "!"s start once the answer to the second "?" has come.
    pump.everyTurn = [&, deliver = pump.everyTurn](long turn) {
        deliver(turn);
        if (answeredOnTurn > 0 && turn > answeredOnTurn && turn % 2 == 0) port.arriveNow("!");
    };
    EXPECT_EQ(Handshake(ctx, kStoreResendTurns), HandshakeOutcome::Connected);
    const auto quiet = ctx.lineTiming.resendAfter() + LineTiming::kStoreReadyQuiet;
    EXPECT_LE(clock.now() - start - sentAt[1], 4 * quiet + 11ms);
}

}  // namespace
}  // namespace quarvo::test
