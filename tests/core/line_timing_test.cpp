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
    EXPECT_EQ(ctx.lineTiming.settleQuiet(), 300ms);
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
    EXPECT_EQ(ctx.lineTiming.replyDelay(), LineTiming::kAssumedReplyDelay);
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
    EXPECT_EQ(Handshake(ctx, kStoreResendTurns), HandshakeOutcome::Connected);
    const auto settled = clock.now() - start - sentAt[1];
    const auto quiet = ctx.lineTiming.resendAfter() + LineTiming::kReadyAloneQuiet;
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
