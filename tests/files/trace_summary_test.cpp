// The summary of a line trace for support, on the traces kept in
// tests/traces: what a support person must see at once in each.

#include "files/trace/trace_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/trace/trace_format.h"
#include "scratch_folder.h"

namespace quarvo {
namespace {

// Reads a stored trace from tests/traces under the source folder. The parse check does not stop
// the test, so the summary of whatever was parsed is still returned and checked.
std::string summaryOf(const std::string& name) {
    const TraceParse parse = parseTrace(
        test::readBytes(std::string(QUARVO_SOURCE_DIR) + "/tests/traces/" + name + ".trace"));
    EXPECT_TRUE(parse.ok()) << name << ": " << parse.error;
    return summarizeTrace(parse.record);
}

// Each stored trace is listed with fragments its summary must contain. Matching by substring
// leaves the wording around each fragment free.
TEST(TraceSummary, SaysHowTheBytesCameAndWhereTheOperationEnded) {
    const struct {
        const char* trace;
        std::vector<const char*> says;
    } cases[] = {
        {"adapter-16ms", {"in batches about every 1", "59 records", "Ended at", ": done\n"}},
        {"adapter-32ms", {"in batches about every 3", "59 records", ": done\n"}},
        {"stalled-pc", {"the longest wait", ": done\n"}},
        {"glued-version", {"as they crossed the line", "\"VER_ORIR-3\" at", "the terminator at"}},
        {"dropped-after-30",
         {"30 records", "no terminator: the unit stopped after record 30", "The line was lost at",
          "failed (line lost)"}},
    };
    for (const auto& c : cases) {
        const std::string summary = summaryOf(c.trace);
        for (const char* part : c.says)
            EXPECT_NE(summary.find(part), std::string::npos) << c.trace << " lacks " << part << "\n"
                                                             << summary;
    }
}

TEST(TraceSummary, NamesAResendThatCameJustBeforeTheAnswer) {
    const TraceParse parse = parseTrace(
        "quarvo-trace 1\nevents\n"
        "0 pc \"?\"\n37800 pc \"?\"\n37840 unit \"!\"\n40000 outcome \"done\"\n");
    ASSERT_TRUE(parse.ok());
    const std::string summary = summarizeTrace(parse.record);
    EXPECT_NE(summary.find("the PC resent too early"), std::string::npos) << summary;
    EXPECT_NE(summary.find("answered \"!\" after 0.04 ms"), std::string::npos) << summary;
}

// A trace holding a single send and nothing after it must say both that no reply came and that the
// outcome is missing.
TEST(TraceSummary, ATraceWithoutItsEndSaysSo) {
    const TraceParse parse = parseTrace("quarvo-trace 1\nevents\n0 pc \">\"\n");
    ASSERT_TRUE(parse.ok());
    EXPECT_NE(summarizeTrace(parse.record).find("nothing came"), std::string::npos);
    EXPECT_NE(summarizeTrace(parse.record).find("has no outcome"), std::string::npos);
}

}  // namespace
}  // namespace quarvo
