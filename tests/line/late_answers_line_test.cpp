// Answers that come late (a slow unit, a Bluetooth or network serial link)
// behind every kind of adapter, and units that answer in odd ways: READ, and
// STORE with its read-back and Verify, each come out right. The link learns
// how late the answers come as it goes, so each case starts afresh.

#include <ostream>
#include <string>
#include <vector>

#include "sim_fixture.h"

namespace quarvo::line {
namespace {

using Lines = std::vector<std::string>;

struct LateCase {
    std::string name;
    Lines options;  // of the simulated unit
};

std::ostream& operator<<(std::ostream& os, const LateCase& c) {
    return os << c.name;
}

// Reply delay x adapter batch period, then the odd units.
std::vector<LateCase> lateCases() {
    std::vector<LateCase> cases;
    for (const int replyMs : {0, 25, 45, 100, 200})
        for (const int latencyMs : {0, 1, 16, 64, 100})
            cases.push_back(
                {"Reply" + std::to_string(replyMs) + "msLatency" + std::to_string(latencyMs) + "ms",
                 {"--reply-ms", std::to_string(replyMs), "--latency-ms",
                  std::to_string(latencyMs)}});
    // Behind a 16 ms adapter the two characters nearly always share a batch.
    for (const int latencyMs : {0, 1})
        cases.push_back({"PacedBangBangLatency" + std::to_string(latencyMs) + "ms",
                         {"--paced-bang-bang", "--latency-ms", std::to_string(latencyMs)}});
    for (const int latencyMs : {0, 16})
        cases.push_back(
            {"StrayByteBeforeReady20Latency" + std::to_string(latencyMs) + "ms",
             {"--stray-before-ready", "20", "--latency-ms", std::to_string(latencyMs)}});
    cases.push_back({"Reply45msPacedBangBangLatency1ms",
                     {"--reply-ms", "45", "--paced-bang-bang", "--latency-ms", "1"}});
    // Units as they come: never programmed, noise after "!", units that
    // wake only at a later "?", and "!!" split by a batch before a unit
    // that clears its input as it asks.
    cases.push_back({"NeverProgrammed", {"--blank-records"}});
    for (const int latencyMs : {0, 16})
        cases.push_back({"NoiseAfterReadyLatency" + std::to_string(latencyMs) + "ms",
                         {"--noise-after-ready", "3", "--latency-ms", std::to_string(latencyMs)}});
    cases.push_back({"AnswersEverySecondQuestionMark", {"--answer-every", "2"}});
    cases.push_back({"AnswersEveryTwelfthQuestionMark", {"--answer-every", "12"}});
    cases.push_back({"PacedBangBangClearingInputLatency16ms",
                     {"--paced-bang-bang", "--clear-input-on-ask", "--latency-ms", "16"}});
    return cases;
}

class LateAnswersLineTest : public StartedUnitLineTest<LateCase> {};

TEST_P(LateAnswersLineTest, ReadAndStoreComeOutRight) {
    readThenStoreComeOutRight();
}

INSTANTIATE_TEST_SUITE_P(Units, LateAnswersLineTest, ::testing::ValuesIn(lateCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quarvo::line
