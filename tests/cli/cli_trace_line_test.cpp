// quarvo-cli --trace FILE against the simulated unit: the trace holds the
// exchange and the outcome, and a trace that cannot be kept is said once and
// changes nothing else (exit status, output, the file in the way).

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

    const TraceParse trace = ParseTrace(readFile(path("read.trace")));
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
        const TraceParse trace = ParseTrace(readFile(path(name)));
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

}  // namespace
}  // namespace quarvo::cli_test
