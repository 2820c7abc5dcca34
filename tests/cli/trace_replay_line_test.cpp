// The traces kept in tests/traces, each recorded from quarvo-cli through the
// simulated unit, replayed by the simulator to quarvo-cli: the PC must send
// exactly what the trace says (the simulator reports the first difference)
// and its READ must end as it ended when the trace was taken.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli_line_fixture.h"
#include "files/trace/trace_format.h"

namespace quarvo::cli_test {
namespace {

struct ReplayCase {
    const char* trace;
    int exitStatus;
};

std::ostream& operator<<(std::ostream& os, const ReplayCase& c) {
    return os << c.trace;
}

std::string tracePath(const std::string& name) {
    return std::string(QUARVO_SOURCE_DIR) + "/tests/traces/" + name + ".trace";
}

TraceRecord parsedTrace(const std::string& file) {
    const TraceParse parse = parseTrace(readFile(file));
    EXPECT_TRUE(parse.ok()) << file << ": " << parse.error << " on line " << parse.line;
    return parse.record;
}

// How the operation ended, with the port's device (a pseudo-terminal whose
// number changes from run to run) replaced by a mark.
std::string outcomeOf(const TraceRecord& trace) {
    if (trace.events.empty() || trace.events.back().kind != TraceEvent::Kind::Outcome) return {};
    std::string text = trace.events.back().text;
    const std::string device = trace.field("device");
    for (std::size_t at; !device.empty() && (at = text.find(device)) != std::string::npos;)
        text.replace(at, device.size(), "<device>");
    return text;
}

class TraceReplayLineTest : public CliLineTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(TraceReplayLineTest, ThePcSendsWhatTheTraceSaysAndEndsAlike) {
    const std::string original = tracePath(GetParam().trace);
    UnitSimProcess unit(home_, 1, {"--replay", original});
    ASSERT_TRUE(unit.running());
    const CliRun run = cli({"read", "--com", "1", "--quiet", "--trace", path("again.trace")});
    EXPECT_EQ(run.status, GetParam().exitStatus) << run.err;

    const std::vector<std::string> lines = unit.lines();
    std::string replayed;
    for (const std::string& line : lines)
        if (line.rfind("REPLAY", 0) == 0) replayed += line + "\n";
    EXPECT_EQ(linesWith(replayed, "REPLAY DIFFERENCE"), 0) << replayed;
    EXPECT_EQ(linesWith(replayed, "REPLAY COMPLETE"), 1) << replayed;

    const std::string ended = outcomeOf(parsedTrace(original));
    ASSERT_FALSE(ended.empty());
    EXPECT_EQ(outcomeOf(parsedTrace(path("again.trace"))), ended);
}

INSTANTIATE_TEST_SUITE_P(Traces, TraceReplayLineTest,
                         ::testing::Values(ReplayCase{"adapter-16ms", 0},
                                           ReplayCase{"adapter-32ms", 0},
                                           ReplayCase{"stalled-pc", 0},
                                           ReplayCase{"glued-version", 0},
                                           ReplayCase{"dropped-after-30", 1}),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.trace))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
}  // namespace quarvo::cli_test
