// Replaying a line trace from the unit's side: chunks timed from the PC's
// command before them, the PC's bytes checked as one stream, the first
// difference named with its line in the trace.

#include "replay_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay_script.h"

namespace {

constexpr const char* kTrace =
    "quarvo-trace 1\n"
    "program \"quarvo-cli 5.34\"\n"
    "events\n"
    "       100 open \"/dev/ttyUSB0\"\n"
    "       200 pc \"?\"\n"  // line 5
    "     18200 unit \"!\"\n"
    "     20000 pc \"^\"\n"  // line 7
    "     50000 unit \"VER_ORIR-3---\"\n"
    "     66000 unit \"-------\\r\\x00\"\n"
    "     70000 lost \"the device was removed\"\n"
    "     70100 outcome \"failed (line lost)\"\n";

ReplayScript script() {
    ReplayScriptResult parsed = parseReplayScript(kTrace);
    EXPECT_TRUE(parsed.script) << parsed.error;
    return *parsed.script;
}

std::vector<std::string> written(const std::vector<ReplayPlayer::Action>& actions) {
    std::vector<std::string> bytes;
    for (const auto& a : actions)
        bytes.push_back(a.kind == ReplayPlayer::Action::Kind::Drop ? "<drop>" : a.bytes);
    return bytes;
}

TEST(ReplayScript, TimesEachChunkFromThePcCommandBeforeIt) {
    const ReplayScript s = script();
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[1].line, 7);
    ASSERT_EQ(s.answers.size(), 4u);
    EXPECT_EQ(s.answers[0].delay, 18000 * kMicro);
    EXPECT_EQ(s.answers[2].bytes, std::string("-------\r\0", 9));
    EXPECT_EQ(s.answers[2].afterCommands, 2u);
    EXPECT_EQ(s.answers[3].kind, ReplayScript::Answer::Kind::Drop);
    EXPECT_EQ(s.outcome, "failed (line lost)");
    EXPECT_FALSE(parseReplayScript("palette\n").script);
    EXPECT_FALSE(parseReplayScript("quarvo-trace 1\nevents\n12 unit !\n").script);
}

TEST(ReplayPlayer, AnswersAsLongAfterEachCommandAsInTheTrace) {
    ReplayPlayer player(script(), 0);
    EXPECT_FALSE(player.nextDeadline());  // the unit speaks only after a command
    player.received("?", 5 * kMilli);
    EXPECT_EQ(player.nextDeadline(), 5 * kMilli + 18 * kMilli);
    EXPECT_TRUE(player.due(22 * kMilli).empty());
    EXPECT_EQ(written(player.due(23 * kMilli)), std::vector<std::string>{"!"});

    player.received("^", 40 * kMilli);
    EXPECT_EQ(written(player.due(70 * kMilli)), std::vector<std::string>{"VER_ORIR-3---"});
    // A late wake-up plays what is due in order, never the later one first.
    EXPECT_EQ(written(player.due(200 * kMilli)),
              (std::vector<std::string>{std::string("-------\r\0", 9), "<drop>"}));
    EXPECT_TRUE(player.complete());
    const std::vector<std::string> log = player.takeLog();
    EXPECT_EQ(log.back(), "REPLAY COMPLETE \"failed (line lost)\"");
}

TEST(ReplayPlayer, ChecksThePcsBytesAsOneStream) {
    const struct {
        std::vector<std::string> sent;
        std::string firstDifference;  // empty: none
    } cases[] = {
        {{"?^"}, ""},           // two writes that reached the unit joined
        {{"?", "?", "^"}, ""},  // a handshake resend is let pass
        {{"?", ">"}, "REPLAY DIFFERENCE line 7: the PC sent \">\" where the trace has \"^\""},
        {{"!"}, "REPLAY DIFFERENCE line 5: the PC sent \"!\" where the trace has \"?\""},
        {{"?^?"}, "REPLAY DIFFERENCE after the last command of the trace: the PC sent \"?\""},
    };
    for (const auto& c : cases) {
        ReplayPlayer player(script(), 0);
        for (const std::string& bytes : c.sent) player.received(bytes, kMilli);
        std::string difference;
        for (const std::string& line : player.takeLog())
            if (line.rfind("REPLAY DIFFERENCE", 0) == 0) difference = line;
        EXPECT_EQ(difference, c.firstDifference);
        EXPECT_EQ(player.diverged(), !c.firstDifference.empty());
        if (player.diverged()) {
            EXPECT_TRUE(player.due(kMilli * 1000).empty());  // from then on it only listens
        }
    }
}

}  // namespace
