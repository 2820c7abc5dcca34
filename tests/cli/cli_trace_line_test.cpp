// quarvo-cli --trace FILE against the simulated unit: the trace holds the
// exchange and the outcome, and a trace that cannot be kept is said once and
// changes nothing else (exit status, output, the file in the way).

#include <regex>
#include <string>

#include "cli_line_fixture.h"
#include "files/trace/trace_format.h"

namespace quarvo::cli_test {
namespace {

using CliTraceLineTest = CliLineTest;

TEST_F(CliTraceLineTest, AReadKeepsItsTraceWithTheOutcome) {
    startUnit(1);
    const CliRun run = cli({"read", "--com", "1", "--trace", path("read.trace")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(linesWith(run.err, "Line trace kept: " + path("read.trace")), 1) << run.err;

    const TraceParse trace = parseTrace(readFile(path("read.trace")));
    ASSERT_TRUE(trace.ok()) << trace.error << " on line " << trace.line;
    EXPECT_EQ(trace.record.field("operation"), "READ");
    EXPECT_EQ(trace.record.field("port"), "COM1");
    EXPECT_EQ(trace.record.field("settings"), "9600,N,8,1");
    std::string sent, received;
    for (const TraceEvent& event : trace.record.events) {
        if (event.kind == TraceEvent::Kind::Sent) sent += event.text;
        if (event.kind == TraceEvent::Kind::Received) received += event.text;
    }
    EXPECT_EQ(sent, "?^?>");
    EXPECT_EQ(received.size(), 1u + 20u + 1u + 600u);  // "!", version, "!", 59 records + terminator
    ASSERT_FALSE(trace.record.events.empty());
    EXPECT_EQ(trace.record.events.back().text, "done");
}

// A command of several operations keeps one trace each, numbered beside FILE.
TEST_F(CliTraceLineTest, DiffOfTwoUnitsKeepsATraceOfEachRead) {
    startUnit(1);
    startUnit(2);
    const CliRun run = cli({"diff", "com:1", "com:2", "--trace", path("units.trace")});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string name : {"units.trace", "units-2.trace"}) {
        SCOPED_TRACE(name);
        const TraceParse trace = parseTrace(readFile(path(name)));
        ASSERT_TRUE(trace.ok()) << trace.error << " on line " << trace.line;
        EXPECT_EQ(trace.record.field("operation"), "READ");
        EXPECT_EQ(trace.record.field("port"), name == "units.trace" ? "COM1" : "COM2");
        EXPECT_EQ(trace.record.events.back().text, "done");
    }
}

TEST_F(CliTraceLineTest, ATraceThatCannotBeKeptIsSaidOnceAndTheReadGoesOn) {
    startUnit(1);
    const std::string files[] = {path("taken.trace"), path("no-such-folder/read.trace")};
    writeFile(path("taken.trace"), "the installer's own file");
    const std::string expected = cli({"read", "--com", "1", "--quiet"}).out;
    for (const std::string& file : files) {
        const CliRun run = cli({"read", "--com", "1", "--quiet", "--trace", file});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, expected);
        EXPECT_EQ(linesWith(run.err, "The line trace could not be kept in " + file), 1) << run.err;
    }
    EXPECT_EQ(readFile(path("taken.trace")), "the installer's own file");
}

// The moment a trace started carries its offset from UTC; quarvo-cli trace
// shows it as written, and the simulated unit replays such a trace.
TEST_F(CliTraceLineTest, ATraceStartsAtALocalTimeWithItsUtcOffset) {
    startUnit(1);
    ASSERT_EQ(cli({"read", "--com", "1", "--quiet", "--trace", path("read.trace")}).status, 0);
    const TraceParse trace = parseTrace(readFile(path("read.trace")));
    ASSERT_TRUE(trace.ok()) << trace.error << " on line " << trace.line;
    const std::string started = trace.record.field("started");
    EXPECT_TRUE(
        std::regex_match(started, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)")))
        << started;

    const CliRun summary = cli({"trace", path("read.trace")});
    EXPECT_EQ(summary.status, 0) << summary.err;
    EXPECT_NE(summary.out.find("READ by " + trace.record.field("program") + ", started " + started +
                               ", on "),
              std::string::npos)
        << summary.out;

    UnitSimProcess replaying(home_, 2, {"--replay", path("read.trace")});
    ASSERT_TRUE(replaying.running());
    EXPECT_EQ(cli({"read", "--com", "2", "--quiet"}).status, 0);
    std::string replayed;
    for (const std::string& line : replaying.lines())
        if (line.rfind("REPLAY", 0) == 0) replayed += line + "\n";
    EXPECT_EQ(linesWith(replayed, "REPLAY DIFFERENCE"), 0) << replayed;
    EXPECT_EQ(linesWith(replayed, "REPLAY COMPLETE"), 1) << replayed;
}

// Traces written before the offset was kept (those in tests/traces, which
// the simulated unit replays in trace_replay_line_test) are summed up as
// they stand.
TEST_F(CliTraceLineTest, ATraceWithoutAnOffsetIsSummedUpAsWritten) {
    const CliRun summary =
        cli({"trace", std::string(QUARVO_SOURCE_DIR) + "/tests/traces/adapter-16ms.trace"});
    EXPECT_EQ(summary.status, 0) << summary.err;
    EXPECT_EQ(summary.out.rfind("READ by quarvo-cli 5.34, started 2026-12-13T18:13:25, on ", 0), 0u)
        << summary.out;
    EXPECT_NE(summary.out.find(": done\n"), std::string::npos) << summary.out;
}

}  // namespace
}  // namespace quarvo::cli_test
