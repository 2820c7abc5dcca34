// Line traces as files: what is written is parsed back to the same trace,
// every byte value included; a trace is bounded; a trace never replaces a
// file and a trace that cannot be kept says why.

#include "files/trace/trace_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/trace/line_trace.h"
#include "files/trace/trace_format.h"
#include "scratch_folder.h"

namespace quarvo {
namespace {

using Clock = LineRecorder::Clock;
using std::chrono::microseconds;

// Builds a 256-byte string holding each value 0 to 255 once, in order, so the round trip has to
// escape and restore NUL, control bytes and bytes above 0x7E.
std::string everyByte() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

// One finished record with a header and events of several kinds, stamped 10, 20, 18500, 40000,
// 50000 and 60000 microseconds after the start, ending in a failed outcome.
TraceRecord sampleTrace() {
    TraceRecord header;
    // The device value holds blanks, double quotes and a literal backslash followed by x, so
    // quoting must escape them and parsing must not take that backslash-x as an escape.
    header.header = {{"program", "quarvo-cli 5.34"}, {"device", "/dev/serial/by-id/usb \"FT\"\\x"}};
    const Clock::time_point start = Clock::now();
    LineTrace trace(start);
    trace.record(TraceEvent::Kind::Opened, start + microseconds(10), "/dev/ttyUSB0");
    trace.record(TraceEvent::Kind::Sent, start + microseconds(20), "?");
    trace.record(TraceEvent::Kind::Received, start + microseconds(18'500), "!");
    trace.record(TraceEvent::Kind::Received, start + microseconds(40'000), everyByte());
    // A trailing CR LF and blank are part of the text and must come back unchanged.
    trace.record(TraceEvent::Kind::Received, start + microseconds(50'000), "Release\r\n ");
    trace.record(TraceEvent::Kind::Lost, start + microseconds(60'000), "the device was removed");
    // The outcome is stamped at 61000 microseconds, after the last event at 60000.
    return trace.finished(
        header, OperationOutcome::failed(FailureCause::LineLost, "Check Serial Connection"),
        start + microseconds(61'000));
}

// Format, parse, then format again: the parsed record must equal the written one, and the second
// text must equal the first byte for byte, so no step loses or reorders anything.
TEST(TraceFormat, RoundTripKeepsEveryEventAndByte) {
    const TraceRecord written = sampleTrace();
    const std::string text = formatTrace(written);
    const TraceParse parsed = parseTrace(text);
    // A failed parse reports its error and the line it stopped on.
    ASSERT_TRUE(parsed.ok()) << parsed.error << " on line " << parsed.line;
    EXPECT_EQ(parsed.record, written);
    EXPECT_EQ(formatTrace(parsed.record), text);

    // One line an event, readable: no raw control byte reaches the file.
    for (char c : text) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E)) << int(c);
    // Times are written as microseconds since the trace start, padded with leading blanks, and a
    // Received event is written as "unit" followed by its quoted text.
    EXPECT_NE(text.find("     18500 unit \"!\"\n"), std::string::npos) << text;
    // The outcome line spells out the failure cause in words before the message.
    EXPECT_NE(text.find(" outcome \"failed (line lost): Check Serial Connection\"\n"),
              std::string::npos);
}

// The receive is recorded after the send but stamped 100 microseconds earlier, so the finished
// record must order events by time, not by recording order.
TEST(TraceFormat, EventsAreInTheOrderOfTheirTimes) {
    const Clock::time_point start = Clock::now();
    LineTrace trace(start);
    trace.record(TraceEvent::Kind::Sent, start + microseconds(300), ">");
    // Stamped by the reader thread before the command, recorded after it.
    trace.record(TraceEvent::Kind::Received, start + microseconds(200), "!");
    // The end time passed is the start itself, earlier than both events, so the outcome's time
    // comes from the events instead.
    const TraceRecord done = trace.finished({}, OperationOutcome::done(), start);
    ASSERT_EQ(done.events.size(), 3u);
    EXPECT_EQ(done.events[0].text, "!");
    EXPECT_EQ(done.events[1].text, ">");
    EXPECT_EQ(done.events[2].kind, TraceEvent::Kind::Outcome);
    EXPECT_EQ(done.events[2].atUs, 300);  // never before the last event
}

// With a 25-byte limit and 10-byte chunks, the first two chunks keep 20 bytes; the third would
// reach 30, so recording stops there and a Truncated event takes its place. The later chunks and
// the Lost event are dropped, but the outcome is still added.
TEST(TraceFormat, StopsRecordingAtTheLimitAndSaysSo) {
    const Clock::time_point start = Clock::now();
    LineTrace trace(start, /*byteLimit=*/25);
    for (int i = 0; i < 5; ++i)
        trace.record(TraceEvent::Kind::Received, start + microseconds(i), "0123456789");
    trace.record(TraceEvent::Kind::Lost, start + microseconds(9), "gone");
    const TraceRecord done = trace.finished({}, OperationOutcome::done(), start + microseconds(10));
    ASSERT_EQ(done.events.size(), 4u);  // two chunks, the stop, the outcome
    EXPECT_EQ(done.events[2].kind, TraceEvent::Kind::Truncated);
    EXPECT_EQ(done.events[2].text, "recording stopped after 20 bytes (limit 25)");
    EXPECT_EQ(done.events[3].text, "done");
    // The limit is also written into the header as a field.
    EXPECT_EQ(done.field("limit"), "25 bytes");
}

// Each malformed text must be refused with the line it failed on: 0 for empty text, 1 when the
// first line is not the trace header, and otherwise the line holding the fault. The last two cases
// are escapes with a non-hex digit and with a single hex digit.
TEST(TraceFormat, RefusesWhatIsNotATraceWithTheLine) {
    const struct {
        const char* text;
        std::size_t line;
    } cases[] = {
        {"", 0},
        {"palette\n", 1},
        {"quarvo-trace 1\nprogram \"x\"\n", 2},           // no events line
        {"quarvo-trace 1\nprogram x\nevents\n", 2},       // value not quoted
        {"quarvo-trace 1\nevents\n12 unit \"!\n", 3},     // quote not closed
        {"quarvo-trace 1\nevents\nabc unit \"!\"\n", 3},  // no time
        {"quarvo-trace 1\nevents\n1 shout \"!\"\n", 3},   // unknown event
        {"quarvo-trace 1\nevents\n1 unit \"\\xG0\"\n", 3},
        {"quarvo-trace 1\nevents\n1 unit \"\\x4\"\n", 3},
    };
    for (const auto& c : cases) {
        const TraceParse parse = parseTrace(c.text);
        EXPECT_FALSE(parse.ok()) << c.text;
        EXPECT_EQ(parse.line, c.line) << c.text;
    }
    // Line ends a mailer turned into CR LF still read.
    EXPECT_TRUE(parseTrace("quarvo-trace 1\r\nevents\r\n 5 pc \"?\"\r\n").ok());
}

using TraceFile = test::ScratchFolder;

// An existing file is never overwritten, and two keeps into the same folder get distinct file
// names.
TEST_F(TraceFile, NeverReplacesAFile) {
    const TraceRecord record = sampleTrace();
    test::writeBytes(dir_ / "taken.trace", "the installer's own file");
    const TraceFileResult refused = keepTraceAs(record, dir_ / "taken.trace");
    EXPECT_FALSE(refused.result.ok());
    EXPECT_EQ(test::readBytes(dir_ / "taken.trace"), "the installer's own file");

    // Both keeps use the same kind and the same time, so the second must still get a file name of
    // its own.
    const auto when = std::chrono::system_clock::now();
    const TraceFileResult first = keepTraceIn(record, dir_ / "traces", "READ", when);
    const TraceFileResult second = keepTraceIn(record, dir_ / "traces", "READ", when);
    ASSERT_TRUE(first.result.ok() && second.result.ok()) << first.result.reason();
    EXPECT_NE(first.file, second.file);
    EXPECT_EQ(first.file.extension(), ".trace");
    // The second file parses back to the record, so it was written in full.
    EXPECT_EQ(parseTrace(test::readBytes(second.file)).record, record);
}

// A plain file sitting where the traces folder should be makes the keep fail.
TEST_F(TraceFile, ATraceThatCannotBeKeptSaysWhy) {
    test::writeBytes(dir_ / "traces", "a file in the way");
    const TraceFileResult kept = keepTraceIn(sampleTrace(), dir_ / "traces", "STORE");
    EXPECT_FALSE(kept.result.ok());
    // The message must say where the trace could not be kept and that the operation itself went on
    // unharmed; the file in the way is left as it was.
    const std::string message = traceFailureMessage(dir_ / "traces", kept.result);
    EXPECT_NE(message.find("could not be kept in"), std::string::npos);
    EXPECT_NE(message.find("The operation itself is not affected."), std::string::npos);
    EXPECT_EQ(test::readBytes(dir_ / "traces"), "a file in the way");
    // Keeping a trace in a folder that does not exist fails as well.
    EXPECT_FALSE(keepTraceAs(sampleTrace(), dir_ / "missing" / "x.trace").result.ok());
}

}  // namespace
}  // namespace quarvo
